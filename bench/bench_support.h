#pragma once
// Shared set-up of the benchmarks that drive the simulated programmer: no pauses,
// every box answered Yes (and kept), a fresh working state for one chip, and the
// simulated bus with one programmer plugged in.
#include "bench/bench_main.h"
#include "core/working_state.h"
#include "link/hid_link.h"
#include "platform/hid/hid.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "sim/sim.h"
#include "tests/support/memory_map.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bench_support {

class NoPause : public delay::Backend {
public:
    void wait_ms(int) override {}
};

// Yes to every box; the boxes since the last clear.
class YesToAll : public msg::Backend {
public:
    struct Box {
        msg::Kind kind;
        std::string text;
    };
    msg::Answer show(msg::Kind kind, const std::string& text, const std::string&, msg::Buttons) override {
        shown.push_back({kind, text});
        return msg::Answer::Yes;
    }
    // The text of the first error box, empty when there was none.
    std::string first_error() const {
        for (const Box& b : shown)
            if (b.kind == msg::Kind::Error) return b.text.empty() ? "(an empty error box)" : b.text;
        return {};
    }
    std::vector<Box> shown;
};

// No pauses and Yes to every box for the lifetime of the guard.
struct Quiet {
    NoPause pause;
    YesToAll boxes;
    delay::ScopedBackend p{&pause};
    msg::ScopedBackend m{&boxes};
};

// Fresh working state with the slots named, the data folder beside the program,
// the given chip selected on a 20-pin socket and an erased image.
inline void prepare_state(Model model) {
    reset_working_state();
    auto& s = ws();
    for (int i = 0; i < kModelCount; ++i) s.chip_names[i] = std::string(kModelNames[i]);
    s.file_path = std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()).parent_path().string() + "/";
    s.chip_message = slot(model);
    s.pin_message = "20";
    s.file_buf.fill(0xFF);
    testing_support::lay_out_memory_map();
}

// The simulated bus with one programmer; start() plugs it in and opens the link,
// the destructor closes the link and restores the real controller.
class SimLink {
public:
    SimLink() { hid::set_controller_factory([this] { return bus.make_controller(); }); }
    ~SimLink() {
        link_stop();
        hid::set_controller_factory({});
    }
    SimLink(const SimLink&) = delete;
    SimLink& operator=(const SimLink&) = delete;

    void start() {
        bus.plug(programmer);
        link_start();
    }

    sim::Bus bus;
    std::shared_ptr<sim::Programmer> programmer = std::make_shared<sim::Programmer>();
};

// Frames of the last run and the time per frame over all runs.
inline void count_frames(benchmark::State& state, size_t last_run, size_t all_runs) {
    state.counters["frames"] = benchmark::Counter(static_cast<double>(last_run));
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(all_runs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// main() for a benchmark program that needs a QCoreApplication.
inline int run(int argc, char** argv) {
    use_private_temp();
    QCoreApplication app(argc, argv);
    return run_benchmarks(argc, argv);
}

} // namespace bench_support
