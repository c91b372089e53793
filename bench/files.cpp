// Reading and writing a full 64 KiB image in each file format, and the check
// values of the largest ROM of each CRC variant.
#include "chip/chip.h"
#include "files/image_files.h"
#include "core/check_values.h"

#include "bench/bench_main.h"
#include "bench/temp_folder.h"
#include "tests/support/memory_map.h"

#include <cstdio>
#include <random>

namespace {

void setup(Model m) {
    reset_working_state();
    for (int i = 0; i < kModelCount; ++i) ws().chip_names[i] = std::string(kModelNames[i]);
    ws().chip_message = slot(m);
    std::mt19937 rng(42);
    for (auto& b : ws().file_buf) b = static_cast<uint8_t>(rng());
    testing_support::lay_out_memory_map();
}

// The first byte model with the usual blank byte and no MTP window: the readers'
// plain road.
Model plain_model() {
    for (const Chip& c : chip_table())
        if (!c.files.word_records && !c.files.zero_blank && !c.memory.has_mtp_area()) return c.model;
    return Model{};
}

std::string temp_path(const char* name) { return bench_support::temp_folder() + name; }

enum Format { S19, HEX, BIN };

std::string text_of(Format f) {
    const auto& buf = ws().file_buf;
    switch (f) {
    case S19: return imagefile::format_s19(buf, 0, 0xFFFF, 0xFF);
    case HEX: return imagefile::format_hex(buf, 0, 0xFFFF, 0xFF);
    case BIN: return imagefile::format_bin(buf, 0, 0xFFFF, 0xFF);
    }
    return {};
}

void BM_Parse(benchmark::State& state) {
    const auto f = static_cast<Format>(state.range(0));
    setup(plain_model());
    const std::string text = text_of(f);
    S1Spans records;  // listed as the open lists them, for the program end
    for (auto _ : state) {
        FileResult r;
        if (f == S19) r = imagefile::parse_s19(0, 0xFFFF, text, "bench", nullptr, &records);
        else if (f == HEX) r = imagefile::parse_hex(0, 0xFFFF, text, "bench");
        else imagefile::parse_bin(ws().file_buf, 0x10000, text);
        if (!r) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Parse)->Arg(S19)->Arg(HEX)->Arg(BIN)->Unit(benchmark::kMicrosecond);

void BM_Format(benchmark::State& state) {
    const auto f = static_cast<Format>(state.range(0));
    setup(plain_model());
    for (auto _ : state) benchmark::DoNotOptimize(text_of(f));
}
BENCHMARK(BM_Format)->Arg(S19)->Arg(HEX)->Arg(BIN)->Unit(benchmark::kMicrosecond);

// The whole road through a file: write it, read it back.
void BM_ReadFile(benchmark::State& state) {
    const auto f = static_cast<Format>(state.range(0));
    setup(plain_model());
    const char* names[] = {"r.s19", "r.hex", "r.bin"};
    const std::string path = temp_path(names[f]);
    const FileResult written =
        f == S19 ? write_s19(0, 0xFFFF, path) : f == HEX ? write_hex(0, 0xFFFF, path) : write_bin(0, 0xFFFF, path);
    if (!written) state.SkipWithError(written.message.c_str());
    S1Spans records;
    for (auto _ : state) {
        FileResult r = f == S19 ? read_s19(0, 0xFFFF, path, 1, nullptr, &records) : f == HEX ? read_hex(0, 0xFFFF, path) : read_bin(0, 0xFFFF, path);
        if (!r) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadFile)->Arg(S19)->Arg(HEX)->Arg(BIN)->Unit(benchmark::kMicrosecond);

void BM_WriteFile(benchmark::State& state) {
    const auto f = static_cast<Format>(state.range(0));
    setup(plain_model());
    const char* names[] = {"w.s19", "w.hex", "w.bin"};
    const std::string path = temp_path(names[f]);
    for (auto _ : state) {
        FileResult r = f == S19 ? write_s19(0, 0xFFFF, path) : f == HEX ? write_hex(0, 0xFFFF, path) : write_bin(0, 0xFFFF, path);
        if (!r) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteFile)->Arg(S19)->Arg(HEX)->Arg(BIN)->Unit(benchmark::kMicrosecond);

// The image of model m with the option bytes of variant 0: the large ROM.
void setup_large_rom(Model m) {
    setup(m);
    ws().file_buf[ws().config_pwaddr_start] = 0x00;
    ws().file_buf[ws().config_addr_start + 6] = 0x00;
}

// The model of a check form with the largest ROM of variant 0, among the models
// whose ROM range the table gives (not the parameter page); the first in model
// order of equals.
Model largest_rom(CheckForm form) {
    Model best{};
    int64_t best_end = -1;
    for (const Chip& c : chip_table()) {
        if (c.checks.form != form || c.checks.range == RangeRule::FromPage) continue;
        setup_large_rom(c.model);
        acount_checksum();
        if (ws().rom_addr_end > best_end) {
            best_end = ws().rom_addr_end;
            best = c.model;
        }
    }
    return best;
}

// Largest ROM of each check kind: CRC high byte first, CRC high byte masked, CRC
// low byte first, and the byte sums (not stored and stored).
void BM_AcountChecksum(benchmark::State& state) {
    const CheckForm forms[] = {CheckForm::CrcHighFirst, CheckForm::CrcHighMasked, CheckForm::CrcLowFirst,
                               CheckForm::ByteSum, CheckForm::ByteSumStored};
    const Model m = largest_rom(forms[state.range(0)]);
    setup_large_rom(m);
    for (auto _ : state) {
        acount_checksum();
        benchmark::DoNotOptimize(ws().crc_value);
    }
    state.SetLabel(std::string(model_name(m)) + " end " + std::to_string(ws().rom_addr_end));
}
BENCHMARK(BM_AcountChecksum)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench_support::run_benchmarks(argc, argv); }
