// A whole read of a 32 KiB flash chip (1,024 ROM requests and its EEPROM)
// against the simulator with no latency: the program's own cost per request,
// and the rebuild with check values, option decoding and panel.
#include "bench/bench_support.h"
#include "chip/chip.h"
#include "link/read_command.h"
#include "sim/sim_read.h"

namespace {

// The first 8051-type flash model with a fixed ROM of 32 KiB (0..0x7FFF, byte-addressed).
Model flash_32k_model() {
    for (const Chip& c : chip_table())
        if (c.memory.flash_8051 && c.checks.range == RangeRule::Fixed && c.checks.ends[0] == 0x7FFF) return c.model;
    return Model{};
}

void BM_ReadBack32K(benchmark::State& state) {
    bench_support::Quiet quiet;
    bench_support::prepare_state(flash_32k_model());

    bench_support::SimLink sim;
    auto& programmer = sim.programmer;
    auto reader = sim::install_read(*programmer);
    for (int a = 0; a <= 0x7FFF; ++a) programmer->rom[size_t(a)] = static_cast<uint8_t>(a * 31);
    programmer->faults.reply_code_for[0x45] = 0x47;  // version not compared
    sim.start();

    size_t frames = 0;
    for (auto _ : state) {
        programmer->frames.clear();
        programmer->written.clear();
        read_command();
        if (last_read_outcome() != ReadOutcome::Done) state.SkipWithError("read failed");
        frames += programmer->frames.size();
    }
    bench_support::count_frames(state, programmer->frames.size(), frames);
}

BENCHMARK(BM_ReadBack32K)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench_support::run(argc, argv); }
