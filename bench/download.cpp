// A whole download of a 32 KiB program image against the simulator with no
// latency and the fixed pauses set to zero: the program's own cost per frame.
#include "app/UnitFunction.h"
#include "files/UnitFirmware.h"
#include "link/UnitDownloadCmd.h"
#include "link/UnitLink.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "tests/sim/sim.h"
#include "tests/sim/sim_firmware.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

class NoPause : public delay::Backend {
public:
    void wait_ms(int) override {}
};

class YesToAll : public msg::Backend {
public:
    msg::Answer show(msg::Kind, const std::string&, const std::string&) override { return msg::Answer::Yes; }
};

void BM_Download32K(benchmark::State& state) {
    NoPause pause;
    YesToAll boxes;
    delay::ScopedBackend p(&pause);
    msg::ScopedBackend m(&boxes);

    reset_working_state();
    auto& s = ws();
    for (int i = 0; i < kModelCount; ++i) s.chip_names[i] = std::string(kModelNames[i]);
    s.file_path = std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()).parent_path().string() + "/";
    s.chip_message = slot(Model::QX63F0573);
    s.pin_message = "20";
    s.file_buf.fill(0xFF);
    calc_addr();
    // ROM 0..0x7FFF (32 KiB), program end small enough for the capacity check.
    s.file_buf[0xF007] = 0x00; s.file_buf[0xF008] = 0x00;
    s.file_buf[0xF009] = 0x7F; s.file_buf[0xF00A] = 0xFF;
    s.file_buf[0xF900] = 0x00; s.file_buf[0xF901] = 0x00;
    calc_addr();
    for (int a = 0; a <= 0x7FFF; ++a) s.file_buf[a] = static_cast<uint8_t>(a * 31);

    sim::Bus bus;
    hid::set_controller_factory([&bus] { return bus.make_controller(); });
    auto programmer = std::make_shared<sim::Programmer>();
    sim::install_firmware(*programmer, bus);
    bus.plug(programmer);
    link_start();
    GetSrec_tmp();
    int a = 0, b = 0, y = 0, mo = 0, d = 0;
    std::sscanf(firmware_version_of(s.str.at(1)).c_str(), "v%d.%d_20%d.%d.%d", &a, &b, &y, &mo, &d);
    programmer->version = {uint8_t(a), uint8_t(b), uint8_t(y), uint8_t(mo), uint8_t(d)};

    size_t frames = 0;
    for (auto _ : state) {
        programmer->frames.clear();
        programmer->written.clear();
        download_program();
        frames += programmer->frames.size();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(programmer->frames.size()));
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    link_stop();
    hid::set_controller_factory({});
}

BENCHMARK(BM_Download32K)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
