// The download, the read and the blank check as a user runs them: the real main
// window on the xcb platform of an X server (bench/x_server.h: DISPLAY, or an
// Xvfb of its own), its buttons clicked, its progress window and read box drawn,
// its own pauses (Timer1) taken for real, against a simulated programmer that
// takes 1 or 2 ms over every report.
//
// The floor of a command is what it cannot go below: the time the programmer
// actually slept over its reports (measured as it ran, so that oversleeping on a
// busy machine is not put on the program) plus the pauses the command asks for.
// Counters, over all iterations:
//   ratio        measured time / floor (the target is at most 1.02)
//   floor_s      floor of one command
//   reports      reports the programmer took in one command
//   added_us     (measured - floor) per report, in microseconds
// The time of an iteration runs from the click to the end of the event
// processing that follows it (the last drawing included).
#include "bench/bench_support.h"
#include "bench/download_support.h"
#include "bench/temp_folder.h"
#include "bench/x_server.h"
#include "core/check_values.h"
#include "core/main_hooks.h"
#include "gui/main_window.h"
#include "gui/small_dialogs.h"
#include "link/hid_link.h"
#include "link/read_command.h"
#include "options/option_dispatch.h"
#include "sim/sim_read.h"
#include "tests/support/memory_map.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr Model kModel = Model::QX63F0573;

// The main window's own pauses, and the sum of those asked for.
class CountingTimerPause : public TimerPause {
public:
    void wait_ms(int ms) override {
        asked_ms += ms;
        TimerPause::wait_ms(ms);
    }
    int64_t asked_ms = 0;
};

// The settings file of the program folder: the chip, and options its dialog
// takes (internal HIRC and LIRC, 32 MHz, FHOSC/2, LVR 3.2 V, flash only). At
// its first use the dialog stores the 455K crystal with LVR 1.8 V, which it
// refuses, and the download with it.
std::string settings_file() {
    const std::string chip(kModelNames[int(kModel)]);
    std::string text = "[CHIP]\r\nCHIP_NAME=" + chip + "\r\n[OPTION_" + chip + "]\r\n";
    for (int i = 6; i <= 15; ++i) text += "LOCK" + std::to_string(i) + "=1\r\n";
    return text + "oFreq=1\r\nFreq=1\r\n";
}

// A program folder of its own (the data files beside this program and the
// settings file), the simulated programmer plugged in, and the main window
// started on it with a 32 KiB program image loaded.
class Session {
public:
    Session() {
        const fs::path bin = QCoreApplication::applicationDirPath().toStdString();
        dir_ = fs::path(bench_support::temp_folder()) / "program";
        fs::create_directories(dir_);
        for (const char* f : {"About.txt", "device.name", "firmware.name"})
            if (fs::exists(bin / f)) fs::copy_file(bin / f, dir_ / f, fs::copy_options::overwrite_existing);
        for (const char* sub : {"image", "info", "Update"})
            if (fs::exists(bin / sub))
                fs::copy(bin / sub, dir_ / sub, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::ofstream(dir_ / "Udate_CM.ini", std::ios::binary) << settings_file();

        sim::install_firmware(*sim.programmer, sim.bus);
        sim::install_read(*sim.programmer);
        sim.bus.plug(sim.programmer);
        msg::set_backend(&boxes);
        delay::set_backend(&pause);

        window = new TfrmMain;
        window->setProgramFile(QString::fromStdString((dir_ / "quillon").string()));
        window->terminateApplication = [] {};
        frmDownload = new TfrmDownload;
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!(window->windowHandle() && window->windowHandle()->isExposed()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        // A 32 KiB program, as a file open leaves it, and a programmer that runs
        // the model's firmware (no update).
        auto& s = ws();
        if (!hid_link().CurrentDevice) error = "start-up found no programmer";
        if (s.chip_message != slot(kModel)) error = "start-up did not select " + std::string(kModelNames[int(kModel)]);
        if (std::string why = boxes.first_error(); !why.empty()) error = "start-up: " + why;
        s.file_buf[0xF007] = 0x00;
        s.file_buf[0xF008] = 0x00;
        s.file_buf[0xF009] = 0x7F;
        s.file_buf[0xF00A] = 0xFF;
        s.file_buf[0xF900] = 0x00;
        s.file_buf[0xF901] = 0x00;
        for (int a = 0; a <= 0x7FFF; ++a) s.file_buf[size_t(a)] = static_cast<uint8_t>(a * 31);
        testing_support::lay_out_memory_map();
        acount_checksum();
        show_config();
        refresh_hexeditor();
        GetSrec_tmp();
        int v[5] = {};
        std::sscanf(firmware_version_of(s.str.at(1)).c_str(), "v%d.%d_20%d.%d.%d", &v[0], &v[1], &v[2], &v[3], &v[4]);
        sim.programmer->version = {uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]), uint8_t(v[4])};
        QCoreApplication::processEvents();
    }
    ~Session() {
        window->terminateApplication = nullptr;
        window->hide();
        delete frmDownload;
        frmDownload = nullptr;
        delete window;
        frmMain = nullptr;
        delay::set_backend(nullptr);
        msg::set_backend(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Yes to every box; the boxes of the start-up, then of the last command.
    bench_support::YesToAll boxes;
    CountingTimerPause pause;
    bench_support::SimLink sim;
    TfrmMain* window = nullptr;
    std::string error;

private:
    fs::path dir_;
};

// Made by the first benchmark that runs, ended in main() while the application lives.
std::unique_ptr<Session> g_session;

Session& session() {
    if (!g_session) g_session = std::make_unique<Session>();
    return *g_session;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Clicks the button once unmeasured (caches, the server; not in a smoke run)
// and then once per iteration, and reports the measured time against the
// floor. A command that did not end well (failure gives why) ends the
// benchmark with an error.
void run_road(benchmark::State& state, const std::function<void(TfrmMain*)>& press,
              const std::function<std::string(const Session&)>& failure) {
    Session& s = session();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    auto& programmer = *s.sim.programmer;
    programmer.report_delay_us = state.range(0) * 1000;

    auto run_once = [&] {
        programmer.frames.clear();
        programmer.delayed = {};
        s.pause.asked_ms = 0;
        s.boxes.shown.clear();
        const auto t0 = std::chrono::steady_clock::now();
        press(s.window);
        QCoreApplication::processEvents();
        const double took = seconds(std::chrono::steady_clock::now() - t0);
        // A programmer that restarts after a download is found again as the
        // window finds it, before the next command (not timed).
        QElapsedTimer waited;
        waited.start();
        while (!hid_link().CurrentDevice && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return took;
    };
    auto failed = [&] {
        const std::string why = failure(s);
        if (why.empty()) return false;
        state.SkipWithError(("the command failed: " + why).c_str());
        return true;
    };
    if (!bench_support::smoke()) {
        run_once();
        if (failed()) return;
    }

    double measured = 0, floor = 0;
    size_t reports = 0;
    for (auto _ : state) {
        const double took = run_once();
        if (failed()) return;
        state.SetIterationTime(took);
        measured += took;
        floor += seconds(programmer.delayed) + double(s.pause.asked_ms) / 1000.0;
        reports = programmer.frames.size();
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = measured / floor;
    state.counters["floor_s"] = floor / n;
    state.counters["reports"] = double(reports);
    state.counters["added_us"] = (measured - floor) / n / double(reports) * 1e6;
}

void BM_GuiDownload(benchmark::State& state) {
    // The question before it and the programmer's answer after the last frame.
    run_road(state, [](TfrmMain* w) { w->btnMakeMC->click(); },
             [](const Session& s) { return bench_support::download_failure(s.boxes); });
}
void BM_GuiRead(benchmark::State& state) {
    run_road(state, [](TfrmMain* w) { w->btnRead->click(); }, [](const Session& s) {
        if (std::string why = s.boxes.first_error(); !why.empty()) return why;
        return last_read_outcome() == ReadOutcome::Done ? std::string() : std::string("the read did not end");
    });
}
// The blank-check button stays disabled (its tool button hidden): its handler
// is run as they would run it. It ends with the box of a blank or of a
// programmed chip.
void BM_GuiBlankCheck(benchmark::State& state) {
    run_road(state, [](TfrmMain* w) { w->btnBlkChkClick(); }, [](const Session& s) {
        if (std::string why = s.boxes.first_error(); !why.empty()) return why;
        const auto& shown = s.boxes.shown;
        if (!shown.empty() && shown.back().kind == msg::Kind::Info &&
            (shown.back().text == "芯片为空!" || shown.back().text.rfind("Chip not blank!", 0) == 0))
            return std::string();
        std::string why = "the blank check ended without its answer box";
        return shown.empty() ? why : why + ": " + shown.back().text;
    });
}

// 1 and 2 ms a report; 1 ms only in a smoke run.
void per_report(benchmark::internal::Benchmark* b) {
    b->ArgName("ms_per_report")->Arg(1);
    if (!bench_support::smoke()) b->Arg(2);
}

using bench_support::iterations;
BENCHMARK(BM_GuiDownload)->Apply(per_report)->Iterations(iterations(3))->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_GuiRead)->Apply(per_report)->Iterations(iterations(3))->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_GuiBlankCheck)->Apply(per_report)->Iterations(iterations(2))->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // Before the X server and Qt, which leave their files in the temporary folder.
    bench_support::use_private_temp();
    bench_support::XServer x;
    if (x.display().empty()) {
        std::fprintf(stderr, "no X server: DISPLAY is not set and Xvfb could not be started\n");
        return 1;
    }
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int rc = 0;
    {
        QApplication app(argc, argv);
        rc = bench_support::run_benchmarks(argc, argv);
        g_session.reset();
    }
    return rc;
}
