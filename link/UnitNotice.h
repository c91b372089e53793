#pragma once
// The download notice frmDownload and the enabling of the main window, as the
// download command and the firmware update drive them. The main window installs
// the implementation; without one (tests, tools) the calls only record the state.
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

    // Installed by the main window; each is called after the field above changed.
    std::function<void()> on_change;
    std::function<void()> on_focus_main;
};

DownloadNotice& download_notice();

namespace notice {
void show();
void close();
void set_text(const std::string& text);
void set_bar_visible(bool visible);
void set_range(int maximum);
void set_position(int position, const std::string& percent);
void set_main_enabled(bool enabled);
void focus_main();
} // namespace notice
