// Start-up with the simulated programmer: the main window created (device list
// filled) and shown, so that its show handler runs every step.
#include "gui/small_dialogs.h"
#include "gui/main_window.h"
#include "link/hid_link.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "sim/sim.h"

#include <QApplication>
#include "bench/bench_main.h"
#include <cstdlib>

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_startup";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication a(argc, argv);
    return a;
}

// Only creating and showing the main window is timed. Hiding and deleting it happen with timing
// paused.
void BM_StartupToEndOfFormShow(benchmark::State& state) {
    app();
    sim::install();
    msg::ScriptedMsg boxes;
    // Boxes go to a scripted backend and pauses are only recorded. The show handler therefore
    // neither blocks nor sleeps.
    msg::ScopedBackend quiet(&boxes);
    delay::RecordingPause pauses;
    delay::ScopedBackend instant(&pauses);
    for (auto _ : state) {
        auto* w = new TfrmMain;
        frmDownload = new TfrmDownload;
        w->terminateApplication = nullptr;
        w->show();
        state.PauseTiming();
        w->hide();
        delete frmDownload;
        frmDownload = nullptr;
        delete w;
        state.ResumeTiming();
    }
    // Any box shown during start-up counts as a failure. The first box's text is reported.
    if (!boxes.shown.empty()) state.SkipWithError(boxes.shown.front().text.c_str());
    sim::uninstall();
}
BENCHMARK(BM_StartupToEndOfFormShow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::run_benchmarks(argc, argv); }
