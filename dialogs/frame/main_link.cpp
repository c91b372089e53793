/*
 * Keeps one process-wide MainLink whose hooks the main window binds, and wraps each hook so that
 * an unbound one does nothing. Enabling the main window or a named control falls back to the core
 * main_hooks when the link has no binding.
 */
#include "dialogs/frame/main_link.h"

#include "core/main_hooks.h"

namespace optdlg {

MainLink& main_link() {
    // A function-local static: built on the first call and shared by every caller afterwards.
    static MainLink link;
    return link;
}

// Null when unbound, so callers such as placement must test the result.
QWidget* main_window() { return main_link().main_window ? main_link().main_window() : nullptr; }

// Enabling falls back to the core hooks of the main window when the link is not bound.
void enable_main(bool enabled) {
    if (main_link().set_main_enabled)
        main_link().set_main_enabled(enabled);
    else if (main_hooks().set_main_enabled)
        main_hooks().set_main_enabled(enabled);
}

void focus_main() {
    if (main_link().focus_main) main_link().focus_main();
}

void enable_control(const std::string& name, bool enabled) {
    if (main_link().set_control_enabled)
        main_link().set_control_enabled(name, enabled);
    else if (main_hooks().set_control_enabled)
        main_hooks().set_control_enabled(name, enabled);
}

void show_control(const std::string& name, bool visible) {
    if (main_link().set_control_visible) main_link().set_control_visible(name, visible);
}

void set_control_text(const std::string& name, const std::string& text) {
    if (main_link().set_control_text) main_link().set_control_text(name, text);
}

void set_rom_current_row(int row) {
    if (main_link().set_rom_current_row) main_link().set_rom_current_row(row);
}

void set_rom_top_row(int row) {
    if (main_link().set_rom_top_row) main_link().set_rom_top_row(row);
}

// Re-enables btnConfig, then the main window, then moves focus to it.
void give_back_main() {
    enable_control("btnConfig", true);
    enable_main(true);
    focus_main();
}

} // namespace optdlg
