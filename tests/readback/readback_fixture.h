#pragma once
// Fixture for the read-back, read command and blank check: a programmer with its
// read side on a private simulated bus, the link started on it, status panel,
// information panel lines and view loads recorded.
#include "core/main_hooks.h"
#include "files/image_files.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "link/read_back.h"
#include "link/read_command.h"
#include "sim/sim.h"
#include "sim/sim_read.h"
#include "tests/support/sim_fixture.h"

#include <map>
#include <string>
#include <vector>

class ReadTest : public testing_support::SimBusTest {
protected:
    void SetUp() override {
        SimBusTest::SetUp();
        auto& h = main_hooks();
        h.set_status = [this](int panel, const std::string& text) { panels[panel] = text; };
        h.set_info_panel = [this](const std::vector<std::string>& lines) { info = lines; };
        h.load_eeprom_view = [this](const uint8_t*, size_t n) { eeprom_view = int(n); };
        h.load_bootloader_view = [this](const uint8_t*, size_t n) { boot_view = int(n); };
        auto& r = read_hooks();
        r.open_read_window = [this] {
            ++windows_opened;
            window_open = true;
            // What the read window does when it shows.
            std::fill(ws().file_buf.begin(), ws().file_buf.begin() + 0x7D00, uint8_t(0xFF));
        };
        r.close_read_window = [this] { window_open = false; };
        r.set_goto_text = [this](const std::string& t) { goto_text = t; };
        r.position_rom_view = [this](int row, int top) { rom_rows = {row, top}; };
        r.add_info_line = [this](const std::string& line) { info_lines.push_back(line); };
        programmer = std::make_shared<sim::Programmer>();
        reader = sim::install_read(*programmer);
        plug_and_start(programmer);
    }
    void TearDown() override {
        main_hooks() = MainWindowHooks{};
        read_hooks() = ReadCommandHooks{};
        SimBusTest::TearDown();
    }

    // Selects a model as chip selection does: blank image, parameter file, memory map.
    void prepare(Model m) {
        auto& s = ws();
        s.file_eeprom_buf.fill(0xFF);
        s.file_bootloadrom_buf.fill(0xFF);
        testing_support::load_model(m);
        // The version is not compared unless a test asks for it.
        programmer->faults.reply_code_for[0x45] = 0x47;
    }

    std::vector<uint8_t> commands() const { return testing_support::commands_of(*programmer); }
    std::vector<uint16_t> addresses(uint8_t command) const {
        std::vector<uint16_t> out;
        for (const auto& f : programmer->frames_with(command)) out.push_back(f.address);
        return out;
    }

    std::shared_ptr<sim::Programmer> programmer;
    std::shared_ptr<sim::ReadSim> reader;
    std::map<int, std::string> panels;
    std::vector<std::string> info;
    std::vector<std::string> info_lines;
    std::string goto_text;
    std::pair<int, int> rom_rows{-1, -1};
    int eeprom_view = -1, boot_view = -1;
    int windows_opened = 0;
    bool window_open = false;
};
