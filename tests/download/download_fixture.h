#pragma once
// Fixture for the firmware update and the download command: a programmer with
// its firmware side on a private simulated bus, the link started on it, the
// status panel and the download notice recorded.
#include "core/check_values.h"
#include "core/main_hooks.h"
#include "files/firmware_list.h"
#include "files/image_files.h"
#include "link/download_command.h"
#include "link/hid_link.h"
#include "link/download_notice.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "tests/support/sim_fixture.h"

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class DeviceTest : public testing_support::SimBusTest {
protected:
    void SetUp() override {
        SimBusTest::SetUp();
        download_notice() = DownloadNotice{};
        main_hooks().set_status = [this](int panel, const std::string& text) { panels[panel] = text; };
        programmer = std::make_shared<sim::Programmer>();
        firmware = &sim::install_firmware(*programmer, bus);
        plug_and_start(programmer);
    }
    void TearDown() override {
        download_notice() = DownloadNotice{};
        main_hooks().set_status = nullptr;
        SimBusTest::TearDown();
    }

    // IAP frames of one command that the boot loader received.
    int iap_count(uint8_t command) const {
        int n = 0;
        for (const auto& f : firmware->boot_loader->frames) n += f.size() > 1 && f[1] == command;
        return n;
    }

    // Selects a model as chip selection does (blank image, parameter file, memory
    // map) and gives the programmer the firmware that the model needs.
    void prepare(Model m) {
        testing_support::load_model(m);
        auto& s = ws();
        // A small program: the program end that loading a file records.
        s.file_buf[s.pin_addr_start + 0x80] = s.file_buf[s.pin_addr_start + 0x81] = 0x00;
        s.file_buf[(s.spec_cfg_start + 0) & 0xFFFF] = s.file_buf[(s.spec_cfg_start + 1) & 0xFFFF] = 0x00;
        programmer->version = expected_version();
    }

    // The version bytes that the selected model's firmware file name stands for.
    static std::array<uint8_t, 5> expected_version() {
        GetSrec_tmp();
        std::string v = firmware_version_of(ws().str.at(1));
        int a = 0, b = 0, y = 0, mo = 0, d = 0;
        std::sscanf(v.c_str(), "v%d.%d_20%d.%d.%d", &a, &b, &y, &mo, &d);
        return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(y), static_cast<uint8_t>(mo),
                static_cast<uint8_t>(d)};
    }

    // A download of QX63P0688 whose firmware update loses the programmer right
    // after it took update frame `frame`: 1 the switch into the boot loader, 2
    // the erase, 3 to 18 the write frames, 19 the restart into the new firmware,
    // 20 the download's link command after the restart. The removal has reached
    // the device list on return.
    void download_cut_at_update_frame(int frame) {
        prepare(Model::QX63P0688);
        acount_checksum();
        programmer->version = {1, 0, 20, 1, 1};
        programmer->faults.unplug_after_frames = 1 + frame;  // the version query goes first
        download_program();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Command codes of the frames the programmer received, in order.
    std::vector<uint8_t> commands() const { return testing_support::commands_of(*programmer); }

    std::shared_ptr<sim::Programmer> programmer;
    sim::FirmwareSim* firmware = nullptr;
    std::map<int, std::string> panels;
};
