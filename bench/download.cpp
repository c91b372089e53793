// A whole download of a 32 KiB program image against the simulator with no
// latency and the fixed pauses set to zero: the program's own cost per frame.
#include "bench/download_support.h"
#include "link/download_command.h"

namespace {

void BM_Download32K(benchmark::State& state) {
    bench_support::Quiet quiet;
    bench_support::prepare_32k_image();

    bench_support::SimLink sim;
    auto& programmer = sim.programmer;
    bench_support::start_with_current_firmware(sim);

    size_t frames = 0;
    for (auto _ : state) {
        programmer->frames.clear();
        programmer->written.clear();
        quiet.boxes.shown.clear();
        download_program();
        if (const std::string why = bench_support::download_failure(quiet.boxes); !why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
        frames += programmer->frames.size();
    }
    bench_support::count_frames(state, programmer->frames.size(), frames);
}

BENCHMARK(BM_Download32K)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench_support::run(argc, argv); }
