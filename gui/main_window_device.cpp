// The main window's programmer commands: download, read and blank check, programming,
// rolling code and count limit. Thin handlers over the core commands in link/.
#include "gui/main_window.h"
#include "gui/option_roads.h"
#include "gui/count_limit_dialog.h"
#include "gui/programming_dialog.h"
#include "gui/rolling_code_dialog.h"
#include "gui/small_dialogs.h"
#include "link/download_command.h"
#include "link/download_notice.h"
#include "link/read_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

// ---- download: the button forwards to the core command; the download notice is
// bound to frmDownload.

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

// ---- read and blank check

namespace {

QString u(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

constexpr int kExposeWaitMs = 500;

void wait_until_exposed(QWidget* window) {
    QPointer<QWidget> guard(window);
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (guard && guard->windowHandle() && !guard->windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Points the core's read hooks at this window's controls.
void install_read_hooks(TfrmMain* w) {
    static TfrmMain* installed = nullptr;
    if (installed != w) {
        installed = w;
        // The hooks die with the window they point at.
        QObject::connect(w, &QObject::destroyed, [] {
            installed = nullptr;
            read_hooks() = ReadCommandHooks{};
        });
    }
    auto& h = read_hooks();
    h.open_read_window = [w] {
        frmRead = new TfrmRead(w);
        frmRead->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(frmRead, &QObject::destroyed, [] { frmRead = nullptr; });
        frmRead->show();
        w->btnRead->setEnabled(false);
        w->setEnabled(false);
        // A window just shown is drawn only once the window system has mapped
        // it: let that happen, so that the box shows its text before the first
        // frame goes out (the disabled windows take no input meanwhile).
        wait_until_exposed(frmRead);
        w->lblStatus->repaint();
        if (frmRead) frmRead->repaint();
    };
    h.close_read_window = [] {
        if (frmRead) frmRead->close();
    };
    h.set_goto_text = [w](const std::string& text) { w->edtGoto->setText(u(text)); };
    h.clear_status_label = [w] { w->lblStatus->setText(QString()); };
    h.position_rom_view = [w](int row, int top_row) {
        w->HexEditor1->setCurrentRow(row);
        w->HexEditor1->setTopRow(top_row);
    };
    h.add_info_line = [w](const std::string& line) { w->Memo1->appendPlainText(u(line)); };
}

} // namespace

void TfrmMain::btnReadClick() {
    install_read_hooks(this);
    read_command();
    // The image keeps the chip's options; the option dialog's verdict on them
    // decides whether a download may send them.
    if (last_read_outcome() == ReadOutcome::Done) roads::after_read();
}

void TfrmMain::btnBlkChkClick() {
    install_read_hooks(this);
    BlkChk();
}

// ---- programming and rolling-code dialogs

void TfrmMain::btnProgramClick() { TfrmProgram::open(this); }

void TfrmMain::openDynamicIDDialog() { TFrmDynamicID::open(this); }

// ---- menu item "烧录器次数限制" (count limit)

void TfrmMain::Num_LimitClick() {
    TFrmencrypt::open(this, [this] { btnMakeMCClick(); }, [this] { showModelPages(); });
}
