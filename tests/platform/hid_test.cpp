/*
 * Tests for the HID layer: the hidapi backend, report descriptor parsing, the simulated bus and
 * its controller, programmer modes, and selecting the simulator. Descriptor cases check the input
 * and output lengths and report numbering that the parser returns, or that it fails on truncated
 * bytes. The simulator tests record controller callbacks as strings. Plugging and unplugging
 * report at once, but a removal during a frame and a delayed replug are reported only when the Qt
 * event loop runs. Installing the simulator sets global state, so each test that installs it also
 * uninstalls it.
 */
#include "platform/hid/hid.h"
#include "platform/hid/report_descriptor.h"
#include "sim/sim.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Expects no programmer to be attached. Any enumerated device must not carry the programmer's
// vendor and product ID pair. Monitoring is then started, given one event pass, and stopped.
TEST(HidapiBackend, FindsNoProgrammerWithoutOne) {
    auto ctl = hid::make_hidapi_controller();
    for (const auto& d : ctl->enumerate()) {
        EXPECT_FALSE(d->vendor_id() == hid::kProgrammerVendorId && d->product_id() == hid::kProgrammerProductId)
            << d->path();
    }
    ctl->start_monitoring();
    QCoreApplication::processEvents();
    ctl->stop_monitoring();
}

// ---- report descriptors

struct DescriptorCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool parses;
    int input, output;
    bool numbered;
};

class DescriptorTest : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(DescriptorTest, Lengths) {
    const auto& c = GetParam();
    // Returns an empty optional when the bytes do not parse. Otherwise it returns the input and
    // output lengths and whether the reports are numbered.
    auto r = hid::parse_report_descriptor(c.bytes.data(), c.bytes.size());
    ASSERT_EQ(r.has_value(), c.parses);
    if (!r) return;
    EXPECT_EQ(r->input, c.input);
    EXPECT_EQ(r->output, c.output);
    EXPECT_EQ(r->numbered, c.numbered);
}

// Vendor page, 64-byte input and output reports, no report IDs (the programmer's shape).
const std::vector<uint8_t> kVendor64 = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF,
                                        0x00, 0x75, 0x08, 0x95, 0x40, 0x09, 0x01, 0x81, 0x02, 0x95, 0x40,
                                        0x09, 0x01, 0x91, 0x02, 0xC0};
// Two numbered reports: ID 1 with 8 input bytes, ID 2 with 4 input and 16 output bytes.
const std::vector<uint8_t> kNumbered = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x85, 0x01, 0x95,
                                        0x08, 0x81, 0x02, 0x85, 0x02, 0x95, 0x04, 0x81, 0x02, 0x95, 0x10, 0x91,
                                        0x02, 0xC0};
// Push and pop around a 1-bit field, then a long item.
const std::vector<uint8_t> kPushPop = {0x75, 0x08, 0x95, 0x02, 0xA4, 0x75, 0x01, 0x95, 0x03,
                                       0x81, 0x02, 0xB4, 0x81, 0x02, 0xFE, 0x01, 0x10, 0x00};

// Each expected length is one more than the largest report the comments give: 64 becomes 65; input
// reports of 8 and 4 bytes give 9; 16 output bytes give 17. An empty descriptor parses with zero
// lengths.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, DescriptorTest,
    ::testing::Values(DescriptorCase{"Vendor64", kVendor64, true, 65, 65, false},
                      DescriptorCase{"Numbered", kNumbered, true, 9, 17, true},
                      DescriptorCase{"PushPopLongItem", kPushPop, true, 4, 0, false},
                      DescriptorCase{"Empty", {}, true, 0, 0, false},
                      DescriptorCase{"Truncated", {0x06, 0x00}, false, 0, 0, false},
                      DescriptorCase{"TruncatedLong", {0xFE, 0x05, 0x00, 0x01}, false, 0, 0, false}),
    [](const ::testing::TestParamInfo<DescriptorCase>& i) { return std::string(i.param.name); });

// ---- the simulated controller

class SimControllerTest : public ::testing::Test {
protected:
    // The change callback records the size of enumerate() at the moment it fires. The test thereby
    // sees whether the bus was already updated when the callback ran.
    void SetUp() override {
        ctl = bus.make_controller();
        ctl->on_arrival = [this](const hid::DevicePtr& d) { events.push_back("arrival " + d->product_name()); };
        ctl->on_removal = [this](const hid::DevicePtr& d) { events.push_back("removal " + d->product_name()); };
        ctl->on_device_change = [this] { events.push_back("change " + std::to_string(ctl->enumerate().size())); };
        ctl->start_monitoring();
    }
    sim::Bus bus;
    std::unique_ptr<hid::HidController> ctl;
    std::vector<std::string> events;
};

TEST_F(SimControllerTest, ReportsArrivalAndRemoval) {
    auto p = std::make_shared<sim::Programmer>("W1");
    auto k = std::make_shared<sim::Device>(0x1234, 0x0001, "KB");
    bus.plug(p);
    bus.plug(k);
    bus.unplug(p);
    // Each arrival or removal comes before a change event carrying the new device count, and all
    // of them arrive without running the event loop.
    EXPECT_EQ(events, (std::vector<std::string>{"arrival W1", "change 1", "arrival KB", "change 2", "removal W1",
                                                "change 1"}));
    EXPECT_FALSE(p->plugged());
    EXPECT_FALSE(p->open());
    uint8_t buf[65] = {};
    // Once unplugged, the programmer cannot be opened, a write fails, and a read returns -1.
    EXPECT_FALSE(p->write(buf, sizeof buf));
    EXPECT_EQ(p->read(buf, sizeof buf, 0), -1);
}

TEST_F(SimControllerTest, RemovalDuringAFrameIsReportedFromTheEventLoop) {
    auto p = std::make_shared<sim::Programmer>("W1");
    bus.plug(p);
    events.clear();
    // The programmer disconnects after one frame. The write still succeeds, but the removal and
    // change are reported only on the next event-loop pass, when the count is already 0.
    p->faults.unplug_after_frames = 1;
    uint8_t frame[65] = {0x00, 0x68, 0x01, 0xE1, 0xE2, 0x16};
    EXPECT_TRUE(p->write(frame, sizeof frame));
    EXPECT_FALSE(p->plugged());
    EXPECT_TRUE(events.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"removal W1", "change 0"}));
}

TEST_F(SimControllerTest, ChangesBetweenEnumerationsAreReportedByPath) {
    ctl->stop_monitoring();
    auto a = std::make_shared<sim::Programmer>("A");
    auto b = std::make_shared<sim::Device>(0x1234, 1, "B");
    auto c = std::make_shared<sim::Programmer>("C");
    bus.plug(a);
    bus.plug(b);
    auto before = bus.devices();
    // report_changes compares two device lists by path and calls the callbacks even while
    // monitoring is stopped. Identical lists give false and report nothing.
    EXPECT_FALSE(hid::report_changes(*ctl, before, bus.devices()));
    bus.unplug(a);
    bus.plug(c);
    EXPECT_TRUE(hid::report_changes(*ctl, before, bus.devices()));
    // Arrivals are reported before removals, then one change event with the final count: B and C,
    // so 2.
    EXPECT_EQ(events, (std::vector<std::string>{"arrival C", "removal A", "change 2"}));
}

TEST_F(SimControllerTest, StoppedControllerHearsNothing) {
    ctl->stop_monitoring();
    bus.plug(std::make_shared<sim::Programmer>());
    EXPECT_TRUE(events.empty());
    // While monitoring is stopped, plugging reports nothing, but enumerate still lists the device.
    EXPECT_EQ(ctl->enumerate().size(), 1u);
}

TEST_F(SimControllerTest, RestartReEnumeratesFromTheEventLoop) {
    auto p = std::make_shared<sim::Programmer>("W1");
    bus.plug(p);
    events.clear();
    std::string before = p->path();
    // The path changes and the device stays plugged straight away, while every event waits for the
    // event loop. Both change events count 1 because the new path is already present when they
    // fire.
    bus.replug_later(p);
    EXPECT_NE(p->path(), before);
    EXPECT_TRUE(p->plugged());
    EXPECT_TRUE(events.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"removal W1", "change 1", "arrival W1", "change 1"}));
}

// A mode that answers every report with 0xAA in byte 2, as a boot loader might.
class EchoMode : public sim::Mode {
public:
    // Replies to each report with byte 2 set to 0xAA and byte 3 copied from the report's byte 1.
    void on_report(sim::Programmer& p, const sim::Report& r) override {
        sim::Report a{};
        a[2] = 0xAA;
        a[3] = r[1];
        p.queue_report(a);
    }
};

TEST(SimProgrammer, ModeTakesOverReports) {
    sim::Bus bus;
    auto p = std::make_shared<sim::Programmer>();
    bus.plug(p);
    p->set_mode(std::make_shared<EchoMode>());
    uint8_t frame[65] = {0x00, 0x69, 0x07, 0x02, 0x00, 0xFD};
    ASSERT_TRUE(p->write(frame, sizeof frame));
    uint8_t in[65] = {};
    ASSERT_EQ(p->read(in, sizeof in, 0), 65);
    EXPECT_EQ(in[2], 0xAA);
    EXPECT_EQ(in[3], 0x69);
    // While a mode is set, it takes the report instead of the programmer recording it in frames.
    EXPECT_TRUE(p->frames.empty());
    // Clearing the mode returns to the programmer's own handling. Once the queued reply has been
    // read, a read with a zero timeout returns 0.
    p->set_mode(nullptr);
    uint8_t link[65] = {0x00, 0x68, 0x01, 0xE1, 0xE2, 0x16};
    ASSERT_TRUE(p->write(link, sizeof link));
    ASSERT_EQ(p->read(in, sizeof in, 0), 65);
    EXPECT_EQ(in[3], 0xE2);
    EXPECT_EQ(p->read(in, sizeof in, 0), 0);
}

// Only the value "sim" in QUILLON_HID installs the simulator. The variable is removed again at
// once so it cannot affect later tests, and uninstall resets the global simulator.
TEST(SimInstall, EnvironmentSelectsTheSimulator) {
    unsetenv("QUILLON_HID");
    sim::install_from_env();
    EXPECT_EQ(sim::programmer(), nullptr);
    setenv("QUILLON_HID", "sim", 1);
    sim::install_from_env();
    unsetenv("QUILLON_HID");
    EXPECT_NE(sim::programmer(), nullptr);
    sim::uninstall();
}

// Once the simulator is installed, the general controller factory lists exactly the simulated
// programmer. uninstall clears both that programmer and the bus.
TEST(SimInstall, FactorySelectsTheSimulator) {
    sim::install();
    auto ctl = hid::make_controller();
    auto list = ctl->enumerate();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], sim::programmer());
    sim::uninstall();
    EXPECT_EQ(sim::programmer(), nullptr);
    EXPECT_TRUE(sim::bus().devices().empty());
}

} // namespace
