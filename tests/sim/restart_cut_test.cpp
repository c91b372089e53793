// A programmer pulled out while it restarts (into its boot loader, or from
// there into new firmware) stays out until it is plugged in again: the
// re-enumeration that the restart started does not bring it back.
#include "sim/bootloader.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

sim::Report report_of(const std::vector<uint8_t>& frame) {
    sim::Report r{};
    std::copy(frame.begin(), frame.end(), r.begin() + 1);
    return r;
}

// The frames of an update up to its restart: the switch into the boot loader
// (command 0x08), then the boot loader's erase and restart.
const std::vector<std::vector<uint8_t>> kUpdate = {
    {0x68, 0x01, 0x08, 0x09, 0x16},  // restart as the boot loader
    {0x69, 0x07, 0x02, 0x00, 0xFD},  // erase
    {0x69, 0x08, 0x02, 0x00, 0xFD},  // restart into the firmware
};

struct Cut {
    const char* name;
    int frame;  // 1-based frame of kUpdate after which the cable is pulled
};

class RestartCut : public ::testing::TestWithParam<Cut> {
protected:
    void SetUp() override {
        sim::install_firmware(*programmer, bus);
        bus.plug(programmer);
        programmer->open();
    }
    sim::Bus bus;
    std::shared_ptr<sim::Programmer> programmer = std::make_shared<sim::Programmer>();
};

TEST_P(RestartCut, PulledOutProgrammerStaysOutUntilPluggedIn) {
    const int cut = GetParam().frame;
    programmer->faults.unplug_after_frames = cut;
    for (int i = 0; i < cut; ++i) {
        const sim::Report r = report_of(kUpdate[size_t(i)]);
        ASSERT_TRUE(programmer->write(r.data(), r.size())) << "frame " << i + 1;
    }
    // Everything the restart left waiting in the event loop has run.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(programmer->plugged());
    EXPECT_TRUE(bus.devices().empty());
    const sim::Report link = report_of({0x68, 0x01, 0xE1, 0xE2, 0x16});
    EXPECT_FALSE(programmer->write(link.data(), link.size()));

    bus.plug(programmer);
    QCoreApplication::processEvents();
    EXPECT_TRUE(programmer->plugged());
    EXPECT_EQ(bus.devices().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Frames, RestartCut,
                         ::testing::Values(Cut{"IntoTheBootLoader", 1}, Cut{"IntoTheFirmware", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
