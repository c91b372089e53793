/*
 * Keeps the download notice's state in one shared DownloadNotice and passes each change to the
 * screen through the main window's hooks or the handlers installed on the notice. Each function
 * records the value first, then calls its hook only when one is set, so the state stays readable
 * with no window attached.
 */
#include "link/download_notice.h"

#include "core/main_hooks.h"

// A function-local static, made on the first call and shared by every notice function.
DownloadNotice& download_notice() {
    static DownloadNotice n;
    return n;
}

namespace notice {

void show() {
    auto& n = download_notice();
    n.shown = true;
    if (n.on_show) n.on_show();
}

void close() {
    download_notice().shown = false;
    if (main_hooks().close_download_window) main_hooks().close_download_window();
}

void set_text(const std::string& text) {
    auto& n = download_notice();
    n.LabDownload = text;
    if (n.on_text) n.on_text(text);
}

void set_bar_visible(bool visible) {
    auto& n = download_notice();
    n.bar_visible = visible;
    if (n.on_bar_visible) n.on_bar_visible(visible);
}

// Resets the position and the "0.00%" text and marks the bar shown, but tells the screen only
// through progress_start, not on_bar_visible.
void set_range(int maximum) {
    auto& n = download_notice();
    n.bar_max = maximum;
    n.bar_position = 0;
    n.Lab_sche = "0.00%";
    n.bar_visible = true;
    if (main_hooks().progress_start) main_hooks().progress_start(maximum);
}

void set_position(int position, const std::string& percent) {
    auto& n = download_notice();
    n.bar_position = position;
    n.Lab_sche = percent;
    if (main_hooks().progress_step) main_hooks().progress_step(position, percent);
}

void set_main_enabled(bool enabled) {
    download_notice().main_enabled = enabled;
    if (main_hooks().set_main_enabled) main_hooks().set_main_enabled(enabled);
    // The button is enabled or disabled together with the window.
    if (main_hooks().set_control_enabled) main_hooks().set_control_enabled("btnMakeMC", enabled);
}

void focus_main() {
    if (download_notice().on_focus_main) download_notice().on_focus_main();
}

} // namespace notice
