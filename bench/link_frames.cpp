// Cost of one exchange on the link: building a command frame and spreading a
// reply into the reply fields, alone and through the programmer simulator.
#include "link/hid_link.h"
#include "sim/sim.h"

#include "bench/bench_main.h"

namespace {

// Each iteration builds a command frame from file_buf at addr. It then copies a fixed reply, made
// for 0x12, into rbuf and parses it into the working state.
void BM_FrameBuildAndReplyParse(benchmark::State& state) {
    reset_working_state();
    WorkingState& s = ws();
    for (size_t i = 0; i < s.file_buf.size(); ++i) s.file_buf[i] = static_cast<uint8_t>(i);
    const sim::Report reply = sim::make_reply(0x12);
    uint8_t report[kReportLength];
    int32_t addr = 0;
    for (auto _ : state) {
        int sum = build_command_frame(report, 0x13, addr, 0x11, s.file_buf);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(report);
        std::copy(reply.begin(), reply.end(), s.rbuf.begin());
        parse_reply(s);
        benchmark::DoNotOptimize(s.command);
        // The address steps 16 and wraps through the mask: 0xFFF0 + 16 = 0x10000, and 0x10000 &
        // 0xFFFF = 0.
        addr = (addr + 16) & 0xFFFF;
    }
}
BENCHMARK(BM_FrameBuildAndReplyParse);

// A full send and acknowledge goes through a simulated programmer set as the link's current
// device.
void BM_RowExchangeThroughSimulator(benchmark::State& state) {
    reset_working_state();
    sim::Bus bus;
    auto p = std::make_shared<sim::Programmer>();
    bus.plug(p);
    hid_link().CurrentDevice = p;
    p->open();
    int32_t addr = 0;
    for (auto _ : state) {
        send_command(0x13, addr, 0x11);
        receive_ack();
        // The loop treats a clear WriteorRead_ERR_Flag as no reply and stops.
        if (!ws().WriteorRead_ERR_Flag) {
            state.SkipWithError("the simulator did not reply");
            break;
        }
        benchmark::DoNotOptimize(ws().command);
        addr = (addr + 16) & 0xFFFF;
        // The simulator's logs are cleared past 4096 entries, so memory stays bounded however many
        // iterations run.
        if (p->frames.size() > 4096) p->frames.clear();
        if (p->written.size() > 4096) p->written.clear();
    }
    // Clears the device so later benchmarks do not reach this programmer.
    hid_link().CurrentDevice.reset();
}
BENCHMARK(BM_RowExchangeThroughSimulator);

} // namespace

int main(int argc, char** argv) { return bench_support::run_benchmarks(argc, argv); }
