#pragma once
// Fixture pieces for tests that talk to the simulated programmer: a fresh
// working state with a private simulated bus whose controllers the link uses,
// choosing a chip as chip selection does, and reading what the programmer got.
#include "core/working_state.h"
#include "files/image_files.h"
#include "link/download_notice.h"
#include "link/hid_link.h"
#include "link/read_command.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace testing_support {

// The link stopped and forgotten before and after each test, and hid
// controllers made on `bus` in between.
class SimBusTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory([this] { return bus.make_controller(); });
    }
    void TearDown() override {
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory({});
        StateTest::TearDown();
    }

    // Plugs a programmer into the bus and starts the link on it.
    void plug_and_start(const std::shared_ptr<sim::Device>& device) {
        bus.plug(device);
        link_start();
    }

    sim::Bus bus;
};

// A simulated programmer running its firmware and answering reads, plugged in
// and linked; the read window clears the ROM part of the image as it does when
// it shows, and the download notice is a fresh one.
class SimProgrammerTest : public SimBusTest {
protected:
    void SetUp() override {
        SimBusTest::SetUp();
        download_notice() = DownloadNotice{};
        read_hooks().open_read_window = [] {
            std::fill(ws().file_buf.begin(), ws().file_buf.begin() + 0x7D00, uint8_t(0xFF));
        };
        programmer = std::make_shared<sim::Programmer>();
        sim::install_firmware(*programmer, bus);
        sim::install_read(*programmer);
        plug_and_start(programmer);
    }
    void TearDown() override {
        download_notice() = DownloadNotice{};
        read_hooks() = ReadCommandHooks{};
        SimBusTest::TearDown();
    }

    std::shared_ptr<sim::Programmer> programmer;
};

// Selects a model as chip selection does: blank image, parameter file, memory map.
inline void load_model(Model m) {
    auto& s = ws();
    s.file_buf.fill(0xFF);
    select_model(m);
    set_pages_of_family();
    read_s19(s.pin_addr_start, s.chip_addr_end, s.file_path + "info/" + s.chip_message + "_20.S19", 0);
    calc_addr_from_page();
}

// Command codes of the frames a programmer received, in order.
inline std::vector<uint8_t> commands_of(const sim::Programmer& programmer) {
    std::vector<uint8_t> out;
    for (const auto& f : programmer.frames) out.push_back(f.command);
    return out;
}

} // namespace testing_support
