/*
 * Gives each test its own simulated setup and undoes it afterwards. ToolsTest::SetUp saves the
 * current message and pause backends, then installs the scripted boxes and EventPause. It creates
 * a fresh simulated bus, points the HID controller factory at that bus, and sets a serial lister
 * that reports the serial ports of whichever programmer is plugged. TearDown undoes all of this in
 * reverse order. plug() creates the boot-loader programmer on a chosen road; other_device and
 * real_looking_boot_loader add further devices. FormTest adds a main window that is destroyed
 * before the base tear-down, and settle() lets events run until a condition holds.
 */
#pragma once
// A simulated programmer in its boot loader on a bus of its own, scripted
// message boxes, and pauses that return at once but let events run.
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "sim/bootloader_programmer.h"
#include "sim/sim.h"
#include "tests/support/real_looking.h"
#include "tools/common/serial_ports.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tools_test {

// Never sleeps: it records each requested wait in durations. Both calls run pending Qt events, so
// queued signals still arrive. between_frames counts the process_events calls, and on_events lets
// a test act at exactly those points.
class EventPause : public delay::Backend {
public:
    void wait_ms(int ms) override {
        durations.push_back(ms);
        QCoreApplication::processEvents();
    }
    void process_events() override {
        ++between_frames;
        if (on_events) on_events();
        QCoreApplication::processEvents();
    }
    std::vector<int> durations;
    int between_frames = 0;
    std::function<void()> on_events;
};

using testing_support::RealLooking;

// A controller that lists a fixed set of devices.
class FixedController : public hid::HidController {
public:
    explicit FixedController(std::vector<hid::DevicePtr> devices) : devices_(std::move(devices)) {}
    std::vector<hid::DevicePtr> enumerate() override { return devices_; }
    void start_monitoring() override {}
    void stop_monitoring() override {}

private:
    std::vector<hid::DevicePtr> devices_;
};

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backends in force before the test are kept so that TearDown can put them back
        // exactly.
        prev_msg_ = msg::backend();
        prev_pause_ = delay::backend();
        msg::set_backend(&boxes);
        delay::set_backend(&pauses);
        bus = std::make_unique<sim::Bus>();
        // The lambda captures this rather than the bus, so each controller made comes from
        // whatever bus the fixture holds at that moment.
        hid::set_controller_factory([this] { return bus->make_controller(); });
        // Reports nothing while no programmer is plugged. Each of the programmer's serial ports
        // becomes one entry, with both boolean fields set to true.
        tools::set_serial_lister([this] {
            std::vector<tools::SerialPortEntry> out;
            if (programmer)
                for (const auto& s : programmer->serial_ports())
                    out.push_back({s.name, s.path, true, s.vendor_id, s.product_id, true});
            return out;
        });
    }
    void TearDown() override {
        // The programmer is released first and events are run before the bus goes, because the
        // programmer was built on *bus. The lister and the factory, which both capture this, are
        // cleared before the backends are restored.
        programmer.reset();
        QCoreApplication::processEvents();
        bus.reset();
        tools::set_serial_lister(nullptr);
        hid::set_controller_factory(nullptr);
        msg::set_backend(prev_msg_);
        delay::set_backend(prev_pause_);
    }

    sim::BootProgrammer& plug(sim::BootProgrammer::Road road) {
        // Constructs the new programmer on the current bus before the old one, if any, is
        // destroyed by the reassignment, so at most one programmer remains afterwards.
        programmer = std::make_unique<sim::BootProgrammer>(*bus, road);
        return *programmer;
    }

    // A HID device that is not the programmer's boot loader.
    std::shared_ptr<sim::Device> other_device(uint16_t vid, uint16_t pid, std::string product, std::string serial,
                                              int output_length = 65) {
        auto d = std::make_shared<sim::Device>(vid, pid, std::move(product), std::move(serial));
        // 65 is used unless the caller gives another output report length.
        d->output_length = output_length;
        bus->plug(d);
        return d;
    }

    // Lists only a boot loader that looks like a real programmer; returns its loader.
    std::shared_ptr<sim::BootLoader> real_looking_boot_loader() {
        auto loader = std::make_shared<sim::BootLoader>();
        auto inner = std::make_shared<sim::BootLoaderHidDevice>(loader);
        bus->plug(inner);
        hid::DevicePtr real = std::make_shared<RealLooking>(inner);
        // Replaces SetUp's factory for the rest of the test: enumeration now lists only the
        // wrapped device, so anything plugged on the bus earlier no longer shows up.
        hid::set_controller_factory([real] { return std::make_unique<FixedController>(std::vector<hid::DevicePtr>{real}); });
        return loader;
    }

    // Lets events run until `done` holds (at most two seconds).
    static bool settle(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > 2000) return false;
            QTest::qWait(5);
        }
        return true;
    }

    msg::ScriptedMsg boxes;
    EventPause pauses;
    std::unique_ptr<sim::Bus> bus;
    std::unique_ptr<sim::BootProgrammer> programmer;

private:
    msg::Backend* prev_msg_ = nullptr;
    delay::Backend* prev_pause_ = nullptr;
};

// A tool's main window on that set-up, its controls found by object name.
template <class Form>
class FormTest : public ToolsTest {
protected:
    void open_window() {
        form = std::make_unique<Form>();
        form->show();
        QCoreApplication::processEvents();
    }
    template <class T> T* child(const char* name) {
        // The template keyword is needed because Form is a dependent type. A missing name is
        // reported but does not stop the test; the caller gets nullptr.
        auto* w = form->template findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void TearDown() override {
        // The window goes before the base TearDown removes the bus, factory and backends it was
        // made with.
        form.reset();
        ToolsTest::TearDown();
    }
    std::unique_ptr<Form> form;
};

// Each int is narrowed to uint8_t, so only its low byte is kept: 0x1FF becomes 0xFF and 256
// becomes 0.
inline std::vector<uint8_t> bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v) out.push_back(static_cast<uint8_t>(b));
    return out;
}

} // namespace tools_test
