// A download of a 32 KiB program image against a simulated programmer that takes
// 1 ms over every report, with the program's real pauses. Reported beside the
// time: the bound frames x round trip + prescribed pauses and the ratio of the
// two, which should stay at most 1.02 (the program adds no idle time of its
// own). The round trip is the time the programmer spent on each report (its
// 1 ms, measured as it ran, so that sleeping late on a busy machine is not put
// on the program) plus a bare link exchange without latency.
#include "bench/download_support.h"
#include "link/download_command.h"

#include <chrono>

namespace {

constexpr int64_t kReportDelayUs = 1000;

// The program's own pauses, taken for real, and the sum of those asked for.
class CountingPause : public delay::QtPause {
public:
    void wait_ms(int ms) override {
        total_ms += ms;
        QtPause::wait_ms(ms);
    }
    int64_t total_ms = 0;
};

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Download32KAt1msPerReport(benchmark::State& state) {
    bench_support::Quiet quiet;
    CountingPause pause;
    delay::ScopedBackend real_pauses(&pause);
    bench_support::prepare_32k_image();

    bench_support::SimLink sim;
    auto& programmer = sim.programmer;
    bench_support::start_with_current_firmware(sim);

    // A bare exchange (link command and reply) without latency.
    constexpr int kProbe = 2000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kProbe; ++i) {
        send_command(cmd::LenBare, 0, cmd::Link);
        receive_ack();
    }
    const double bare = seconds_since(t0) / kProbe;
    programmer->report_delay_us = kReportDelayUs;

    double measured = 0, bound = 0, delayed = 0;
    size_t frames = 0;
    for (auto _ : state) {
        programmer->frames.clear();
        programmer->delayed = {};
        pause.total_ms = 0;
        quiet.boxes.shown.clear();
        t0 = std::chrono::steady_clock::now();
        download_program();
        measured += seconds_since(t0);
        if (const std::string why = bench_support::download_failure(quiet.boxes); !why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
        frames = programmer->frames.size();
        const double spent = std::chrono::duration<double>(programmer->delayed).count();
        delayed += spent;
        bound += spent + double(frames) * bare + double(pause.total_ms) / 1000.0;
    }
    const double n = double(state.iterations());
    state.counters["frames"] = double(frames);
    state.counters["round_trip_ms"] = (delayed / n / double(frames) + bare) * 1000.0;
    state.counters["bound_s"] = bound / n;
    state.counters["ratio"] = measured / bound;
}

BENCHMARK(BM_Download32KAt1msPerReport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench_support::iterations(3))
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench_support::run(argc, argv); }
