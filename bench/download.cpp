// A whole download of a 32 KiB program image against the simulator with no
// latency and the fixed pauses set to zero: the program's own cost per frame.
#include "bench/bench_support.h"
#include "files/UnitFirmware.h"
#include "link/UnitDownloadCmd.h"
#include "sim/sim_firmware.h"

#include <cstdio>

namespace {

void BM_Download32K(benchmark::State& state) {
    bench_support::Quiet quiet;
    bench_support::prepare_state(Model::QX63F0573);
    auto& s = ws();
    // ROM 0..0x7FFF (32 KiB), program end small enough for the capacity check.
    s.file_buf[0xF007] = 0x00; s.file_buf[0xF008] = 0x00;
    s.file_buf[0xF009] = 0x7F; s.file_buf[0xF00A] = 0xFF;
    s.file_buf[0xF900] = 0x00; s.file_buf[0xF901] = 0x00;
    calc_addr();
    for (int a = 0; a <= 0x7FFF; ++a) s.file_buf[a] = static_cast<uint8_t>(a * 31);

    bench_support::SimLink sim;
    auto& programmer = sim.programmer;
    sim::install_firmware(*programmer, sim.bus);
    sim.start();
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
    bench_support::count_frames(state, programmer->frames.size(), frames);
}

BENCHMARK(BM_Download32K)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench_support::run(argc, argv); }
