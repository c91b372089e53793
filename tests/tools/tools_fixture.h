#pragma once
// A simulated programmer in its boot loader on a bus of its own, scripted
// message boxes, and pauses that return at once but let events run.
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "tests/sim/bootloader_programmer.h"
#include "tools/common/SerialPorts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tools_test {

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

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        prev_msg_ = msg::backend();
        prev_pause_ = delay::backend();
        msg::set_backend(&boxes);
        delay::set_backend(&pauses);
        bus = std::make_shared<sim::BootHidBus>();
        bus->install();
        tools::set_serial_lister([this] {
            std::vector<tools::SerialPortEntry> out;
            if (programmer)
                for (const auto& s : programmer->serial_ports())
                    out.push_back({s.name, s.path, true, s.vendor_id, s.product_id, true});
            return out;
        });
    }
    void TearDown() override {
        programmer.reset();
        QCoreApplication::processEvents();
        tools::set_serial_lister(nullptr);
        hid::set_controller_factory(nullptr);
        msg::set_backend(prev_msg_);
        delay::set_backend(prev_pause_);
    }

    sim::BootProgrammer& plug(sim::BootProgrammer::Road road) {
        programmer = std::make_unique<sim::BootProgrammer>(bus, road);
        return *programmer;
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
    std::shared_ptr<sim::BootHidBus> bus;
    std::unique_ptr<sim::BootProgrammer> programmer;

private:
    msg::Backend* prev_msg_ = nullptr;
    delay::Backend* prev_pause_ = nullptr;
};

inline std::vector<uint8_t> bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v) out.push_back(static_cast<uint8_t>(b));
    return out;
}

} // namespace tools_test
