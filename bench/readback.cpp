// A whole read of a 32 KiB flash chip (1,024 ROM requests and its EEPROM)
// against the simulator with no latency: the program's own cost per request,
// and the rebuild with check values, option decoding and panel.
#include "bench/bench_support.h"
#include "link/read_command.h"
#include "sim/sim_read.h"

namespace {

void BM_ReadBack32K(benchmark::State& state) {
    bench_support::Quiet quiet;
    bench_support::prepare_state(Model::QX28F0542);  // ROM 0..0x7FFF byte-addressed, EEPROM 0x7FF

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
