// The main window's download command: the button forwards to the core command,
// and the download notice is bound to frmDownload.
#include "gui/small_dialogs.h"
#include "gui/main_window.h"
#include "link/download_command.h"
#include "link/download_notice.h"

#include <QLabel>
#include <QProgressBar>

namespace {

void bind_download_notice(TfrmMain* main) {
    auto& n = download_notice();
    n.on_show = [] {
        if (!frmDownload) return;
        frmDownload->show();
        frmDownload->repaint();
    };
    n.on_text = [](const std::string& text) {
        if (!frmDownload) return;
        frmDownload->LabDownload->setText(QString::fromStdString(text));
        frmDownload->repaint();
    };
    n.on_bar_visible = [](bool visible) {
        if (!frmDownload) return;
        frmDownload->Lab_Updata->setVisible(visible);
        frmDownload->Lab_sche->setVisible(visible);
        frmDownload->ProgressBar1->setVisible(visible);
    };
    n.on_focus_main = [main] {
        main->activateWindow();
        main->setFocus();
    };
}

} // namespace

void TfrmMain::btnMakeMCClick() {
    bind_download_notice(this);
    download_program();
}
