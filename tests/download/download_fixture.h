#pragma once
// Fixture for the firmware update and the download command: a programmer with
// its firmware side on a private simulated bus, the link started on it, the
// status panel and the download notice recorded.
#include "app/MainHooks.h"
#include "link/UnitLink.h"
#include "link/UnitNotice.h"
#include "tests/sim/sim.h"
#include "tests/sim/sim_firmware.h"
#include "tests/support/test_support.h"

#include <map>
#include <string>
#include <vector>

class DeviceTest : public testing_support::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        link_stop();
        hid_link() = HidLink{};
        download_notice() = DownloadNotice{};
        hid::set_controller_factory([this] { return bus.make_controller(); });
        main_hooks().set_status = [this](int panel, const std::string& text) { panels[panel] = text; };
        programmer = std::make_shared<sim::Programmer>();
        firmware = &sim::install_firmware(*programmer, bus);
        bus.plug(programmer);
        link_start();
    }
    void TearDown() override {
        link_stop();
        hid_link() = HidLink{};
        download_notice() = DownloadNotice{};
        hid::set_controller_factory({});
        main_hooks().set_status = nullptr;
        StateTest::TearDown();
    }

    // IAP frames of one command that the boot loader received.
    int iap_count(uint8_t command) const {
        int n = 0;
        for (const auto& f : firmware->boot_loader->frames) n += f.command == command;
        return n;
    }

    sim::Bus bus;
    std::shared_ptr<sim::Programmer> programmer;
    sim::FirmwareSim* firmware = nullptr;
    std::map<int, std::string> panels;
};
