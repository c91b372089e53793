#pragma once
// The download notice frmDownload and the enabling of the main window, as the
// download command and the firmware update drive them. The state is kept here
// (tests read it); the main window's hooks (core/main_hooks.h) and the handlers
// below, installed by the main window, carry each change to the screen.
#include <functional>
#include <string>

struct DownloadNotice {
    bool shown = false;
    std::string LabDownload;
    bool bar_visible = true;  // Lab_Updata, Lab_sche and ProgressBar1
    int bar_max = 0;
    int bar_position = 0;
    std::string Lab_sche;
    bool main_enabled = true;  // the main window and its "下载程序" button

    // Installed by the main window for what its hooks do not cover.
    std::function<void()> on_show;
    std::function<void(const std::string&)> on_text;
    std::function<void(bool)> on_bar_visible;
    std::function<void()> on_focus_main;
};

DownloadNotice& download_notice();

namespace notice {
void show();
void close();
void set_text(const std::string& text);
void set_bar_visible(bool visible);
void set_range(int maximum);  // position 0, "0.00%", bar shown
void set_position(int position, const std::string& percent);
void set_main_enabled(bool enabled);
void focus_main();
} // namespace notice
