// A whole read of a 32 KiB flash chip (1,024 ROM requests and its EEPROM)
// against the simulator with no latency: the program's own cost per request,
// and the rebuild with check values, option decoding and panel.
#include "app/UnitFunction.h"
#include "files/UnitFirmware.h"
#include "link/UnitLink.h"
#include "link/UnitReadCmd.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "tests/sim/sim.h"
#include "tests/sim/sim_read.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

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

void BM_ReadBack32K(benchmark::State& state) {
    NoPause pause;
    YesToAll boxes;
    delay::ScopedBackend p(&pause);
    msg::ScopedBackend m(&boxes);

    reset_working_state();
    auto& s = ws();
    for (int i = 0; i < kModelCount; ++i) s.chip_names[i] = std::string(kModelNames[i]);
    s.file_path = std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()).parent_path().string() + "/";
    s.chip_message = slot(Model::QX28F0542);  // ROM 0..0x7FFF byte-addressed, EEPROM 0x7FF
    s.pin_message = "20";
    s.file_buf.fill(0xFF);
    calc_addr();

    sim::Bus bus;
    hid::set_controller_factory([&bus] { return bus.make_controller(); });
    auto programmer = std::make_shared<sim::Programmer>();
    auto reader = sim::install_read(*programmer);
    for (int a = 0; a <= 0x7FFF; ++a) programmer->rom[size_t(a)] = static_cast<uint8_t>(a * 31);
    programmer->faults.reply_code_for[0x45] = 0x47;  // version not compared
    bus.plug(programmer);
    link_start();

    size_t frames = 0;
    for (auto _ : state) {
        programmer->frames.clear();
        programmer->written.clear();
        read_command();
        if (last_read_outcome() != ReadOutcome::Done) state.SkipWithError("read failed");
        frames += programmer->frames.size();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(programmer->frames.size()));
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    link_stop();
    hid::set_controller_factory({});
}

BENCHMARK(BM_ReadBack32K)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
