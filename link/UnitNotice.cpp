/*
 * Keeps the download notice's state in one process-wide record and reports each change through a
 * hook the main window may install. This lets link code drive the notice without knowing the
 * widgets.
 */
#include "link/UnitNotice.h"

DownloadNotice& download_notice() {
    // A function-local static, built on the first call and shared by every later one.
    static DownloadNotice n;
    return n;
}

namespace notice {
namespace {
void changed() {
    if (download_notice().on_change) download_notice().on_change();
}
} // namespace

void show() { download_notice().shown = true; changed(); }
void close() { download_notice().shown = false; changed(); }
void set_text(const std::string& text) { download_notice().LabDownload = text; changed(); }
void set_bar_visible(bool visible) { download_notice().bar_visible = visible; changed(); }
void set_range(int maximum) {
    download_notice().bar_max = maximum;
    download_notice().bar_position = 0;
    changed();
}
void set_position(int position, const std::string& percent) {
    download_notice().bar_position = position;
    download_notice().Lab_sche = percent;
    changed();
}
void set_main_enabled(bool enabled) { download_notice().main_enabled = enabled; changed(); }
// Changes no field, and does nothing when no hook is installed.
void focus_main() {
    if (download_notice().on_focus_main) download_notice().on_focus_main();
}
} // namespace notice
