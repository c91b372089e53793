#pragma once
// What core routines need of the main window. The main window installs these at
// start-up; when none is installed (tests, tools) the calls do nothing.
#include "core/working_state.h"

#include <functional>
#include <string>
#include <vector>

struct MainWindowHooks {
    // ROM hex view HexEditor1: whole content := image, modified mark cleared,
    // current row and top row kept.
    std::function<void(const Image&)> load_rom_view;
    // Scrolls the ROM view so that the row of addr is visible.
    std::function<void(int addr)> show_rom_address;
    // EEPROM view HexEdit1 and boot-loader view HexEdit2.
    std::function<void(const uint8_t* data, size_t length)> load_eeprom_view;
    std::function<void(const uint8_t* data, size_t length)> load_bootloader_view;
    // Information panel Memo1: replaces all lines.
    std::function<void(const std::vector<std::string>& lines)> set_info_panel;
    // Makes the first page of the page control PageControl1 active.
    std::function<void()> show_first_page;
    // Status bar panel text.
    std::function<void(int panel, const std::string& text)> set_status;

    // Main window enabled state, and one of its controls by object name
    // (buttons, tool buttons and menu items).
    std::function<void(bool enabled)> set_main_enabled;
    std::function<void(const std::string& name, bool enabled)> set_control_enabled;

    // Download progress window frmDownload: bar maximum := total, position 0,
    // percentage "0.00%", labels shown; then the position and percentage text
    // after each frame; and closing the window.
    std::function<void(int total)> progress_start;
    std::function<void(int position, const std::string& percent)> progress_step;
    std::function<void()> close_download_window;
};

MainWindowHooks& main_hooks();
