// Option placement, check values and the information panel for every model.
#include "chip/chip.h"
#include "core/working_state.h"
#include "core/check_values.h"
#include "options/option_dispatch.h"

#include "bench/bench_main.h"
#include "tests/support/memory_map.h"

namespace {

void prepare(Model m) {
    for (int i = 0; i < kModelCount; ++i) ws().chip_names[i] = std::string(kModelNames[i]);
    ws().chip_message = ws().chip_names[static_cast<size_t>(m)];
    ws().file_buf.fill(0xFF);
    testing_support::lay_out_memory_map();
}

// One iteration: every model, each encoded, summed and shown.
void BM_AllModels(benchmark::State& state) {
    reset_working_state();
    for (auto _ : state) {
        for (int i = 0; i < kModelCount; ++i) {
            prepare(static_cast<Model>(i));
            show_config_byte();
            acount_checksum();
            show_config();
        }
        benchmark::DoNotOptimize(info_panel_lines().data());
    }
    state.counters["per_model_us"] =
        benchmark::Counter(static_cast<double>(kModelCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_AllModels)->Unit(benchmark::kMillisecond);

// The first model with an EEPROM and a boot-loader page: every CRC (option,
// EEPROM, boot loader).
Model boot_loader_model() {
    for (const Chip& c : chip_table())
        if (c.memory.eeprom_page && c.memory.bootloader_page) return c.model;
    return Model{};
}

// show_config alone for a model with every CRC (option, EEPROM, boot loader).
void BM_ShowConfigBootLoaderModel(benchmark::State& state) {
    reset_working_state();
    prepare(boot_loader_model());
    for (auto _ : state) {
        show_config();
        benchmark::DoNotOptimize(ws().crc_value_bootloader);
    }
}
BENCHMARK(BM_ShowConfigBootLoaderModel)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench_support::run_benchmarks(argc, argv); }
