// The memory that reading a firmware file takes, in Quillon's update (read,
// check and group into write frames) and in Fwpatch (read, check and pack),
// for files close to the 16 MiB bound: empty lines, records of 16 bytes as the
// shipped files have them, and records of one byte apart from each other (the
// most records a file of that size can hold).
//
// Counters:
//   file_MiB      the size of the file
//   peak_MiB      the most heap memory the reader held at once (allocations
//                 through operator new, the usable size of each block)
//   peak_per_file peak_MiB / file_MiB
#include "link/firmware_file.h"
#include "tools/fwpatch/srec_file.h"

#include "bench/bench_main.h"
#include "bench/temp_folder.h"
#include "tests/support/records.h"
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace {

std::atomic<size_t> g_current{0};
std::atomic<size_t> g_peak{0};

void* counted(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const size_t now = g_current += malloc_usable_size(p);
    size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p) {
    if (!p) return;
    g_current -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(size_t n) { return counted(n); }
void* operator new[](size_t n) { return counted(n); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }

namespace {

// An S3 record of n bytes at address, with its CR LF.
std::string record(uint32_t address, size_t n) {
    std::vector<uint8_t> data;
    for (size_t i = 0; i < n; ++i) data.push_back(static_cast<uint8_t>(i * 37 + address));
    return testing_support::srecord('3', address, data) + "\r\n";
}

enum Shape { EmptyLines, Records16, ScatteredBytes };

// A sound firmware file of the shape, one byte short of the bound.
std::string file_of(Shape shape) {
    const size_t size = kMaxFirmwareFileBytes - 1;
    const std::string end = "S70508004000B2\r\n";  // the end record after the last data record
    std::string text;
    text.reserve(size);
    if (shape == EmptyLines) {
        text = record(0x08004000, 16);
    } else {
        for (uint32_t a = 0x08004000;; a += shape == Records16 ? 16 : 2) {
            const std::string r = record(a, shape == Records16 ? 16 : 1);
            if (text.size() + r.size() + end.size() > size) break;
            text += r;
        }
    }
    text += end;
    text.append(size - text.size(), '\n');
    return text;
}

std::string write_file(Shape shape) {
    const std::string path = bench_support::temp_folder() + "fw_" + std::to_string(shape) + ".srec";
    const std::string text = file_of(shape);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return path;
}

// Runs one read of the file; reports the most it held above what was held before.
template <class Read>
void measure(benchmark::State& state, const std::string& path, Read read) {
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = g_current.load();
        g_peak = before;
        if (!read()) {
            state.SkipWithError("the file was not taken");
            break;
        }
        peak = std::max(peak, g_peak.load() - before);
    }
    const double mib = 1024.0 * 1024.0;
    const double file = static_cast<double>(std::filesystem::file_size(path)) / mib;
    state.counters["file_MiB"] = file;
    state.counters["peak_MiB"] = static_cast<double>(peak) / mib;
    state.counters["peak_per_file"] = static_cast<double>(peak) / mib / file;
}

void BM_UpdateReader(benchmark::State& state) {
    const std::string path = write_file(static_cast<Shape>(state.range(0)));
    measure(state, path, [&] {
        const FirmwareFile file = read_firmware_file(path);
        const std::vector<IapWrite> frames = group_firmware(file);
        benchmark::DoNotOptimize(frames.data());
        return file.error.empty() && !frames.empty();
    });
    std::filesystem::remove(path);
}

void BM_FwpatchReader(benchmark::State& state) {
    const std::string path = write_file(static_cast<Shape>(state.range(0)));
    measure(state, path, [&] {
        fwpatch::SrecData data;
        {
            std::string text, error;
            if (!read_firmware_text(path, text, error) || !fwpatch::parse_srec(text, data, error)) return false;
        }
        const auto frames = fwpatch::pack_frames(data);
        benchmark::DoNotOptimize(frames.data());
        return !frames.empty();
    });
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(BM_UpdateReader)->ArgName("shape")->Arg(EmptyLines)->Arg(Records16)->Arg(ScatteredBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwpatchReader)->ArgName("shape")->Arg(EmptyLines)->Arg(Records16)->Arg(ScatteredBytes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench_support::run_benchmarks(argc, argv); }
