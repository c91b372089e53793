#pragma once
// What the chip selection dialog, the password lock and the option dialogs need of
// the main window beyond the core hooks: enabling, focus, the ROM view's rows, and
// a few controls by object name. The main window binds these when it opens one of
// them; without a binding (tests that install their own, tools) the calls do nothing.
#include <functional>
#include <string>

class QWidget;

namespace optdlg {

struct MainLink {
    std::function<QWidget*()> main_window;
    std::function<void(bool enabled)> set_main_enabled;
    std::function<void()> focus_main;
    // Buttons, tool buttons, menu items and pages, by object name.
    std::function<void(const std::string& name, bool enabled)> set_control_enabled;
    std::function<void(const std::string& name, bool visible)> set_control_visible;
    std::function<void(const std::string& name, const std::string& text)> set_control_text;
    // ROM view HexEditor1: current row and top row (rows of 16 bytes).
    std::function<void(int row)> set_rom_current_row;
    std::function<void(int row)> set_rom_top_row;
};

MainLink& main_link();

// Small wrappers that do nothing when the link is not bound.
QWidget* main_window();
void enable_main(bool enabled = true);
void focus_main();
void enable_control(const std::string& name, bool enabled = true);
void show_control(const std::string& name, bool visible);
void set_control_text(const std::string& name, const std::string& text);
void set_rom_current_row(int row);
void set_rom_top_row(int row);

// btnConfig and the main window enabled, the main window focused.
void give_back_main();

} // namespace optdlg
