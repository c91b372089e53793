/*
 * Builds the four small forms in code, giving each label a fixed geometry and colour. Each form is
 * centred on the main window whenever the program shows it, and enabling and focus go back to
 * frmMain when a form closes. The read box blanks the read buffer when shown. The download box
 * limits how often it redraws its progress, using an elapsed-time clock and a single-shot timer,
 * so setProgress may be called at any rate. In the notice box and the About box, a click on the
 * underlined label opens that label's text as a web address.
 */
#include "gui/small_dialogs.h"

#include "core/working_state.h"
#include "core/startup_files.h"
#include "gui/main_window.h"
#include "platform/msg/msg.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

TfrmRead* frmRead = nullptr;
TfrmDownload* frmDownload = nullptr;
TfrmInfomation* frmInfomation = nullptr;
TfrmAbout* frmAbout = nullptr;

// Shown as the text of TfrmInfomation's Label3, and opened exactly as given when that label is
// clicked.
const char* const kSupportPageUrl = "https://quillon.example.org/serviceSupport?type=1";

namespace {
// kPurple is for ordinary labels and for the About box's web label once it has been clicked;
// kFuchsia is for the two notice lines.
const QColor kPurple(128, 0, 128);
const QColor kFuchsia(255, 0, 255);

// Source literals are UTF-8, so the Chinese texts go through fromUtf8 rather than the Latin-1
// conversion used for object names.
QString u(const char* s) { return QString::fromUtf8(s); }

// The label is a child of parent, so Qt deletes it with the parent. Its text colour is set through
// the palette's WindowText role, and bold changes only the label's own font.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geo, QColor color, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geo);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void setColor(QLabel* l, QColor c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}
} // namespace

// The main window's frame is used only while it is visible, otherwise the primary screen's free
// area; with neither, the window stays put. Example: a frame at (100,100) sized 800x600 has QRect
// centre (499,399), so a 222x111 box moves to (388,344), with the half height rounding down to 55.
void center_on_main(QWidget* w) {
    QRect area;
    if (frmMain && frmMain->isVisible()) area = frmMain->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    if (area.isValid()) w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

// ---- TfrmRead

TfrmRead::TfrmRead(QWidget* parent) : LocalDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // CustomizeWindowHint with only WindowTitleHint gives a title bar with no close button, so the
    // box cannot be closed from its frame.
    setObjectName("frmRead");
    setWindowTitle(u("当前状态"));
    setFixedSize(222, 111);
    Label1 = makeLabel(this, "Label1", u("数据正在传输中。。。。"), QRect(16, 16, 200, 20), kPurple, false);
    lblMessage = makeLabel(this, "lblMessage", QString(), QRect(16, 52, 200, 20), kPurple, true);
}

void TfrmRead::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring from
    // minimised; only a show() from the program recentres the box and clears the buffer again.
    if (event->spontaneous()) return;
    center_on_main(this);
    FormShow();
}

void TfrmRead::FormShow() {
    // The box takes no input while it is up; the main window gets its buttons back through
    // FormClose.
    setEnabled(false);
    auto& buf = ws().file_buf;
    // Sets exactly the first 32000 bytes of the shared buffer to 0xFF, so file_buf must hold at
    // least that many.
    std::fill(buf.begin(), buf.begin() + 32000, uint8_t(0xFF));
}

void TfrmRead::closeEvent(QCloseEvent* event) {
    // Runs before the base handling, so the main window and btnRead are back in use whatever
    // closed the box.
    FormClose();
    QDialog::closeEvent(event);
}

void TfrmRead::FormClose() {
    if (!frmMain) return;
    frmMain->btnRead->setEnabled(true);
    frmMain->setEnabled(true);
    frmMain->activateWindow();
    frmMain->setFocus();
}

void TfrmRead::keyPressEvent(QKeyEvent* event) {
    // QDialog maps Esc to reject(), which would hide the box; the key is dropped here instead.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

// ---- TfrmDownload

TfrmDownload::TfrmDownload(QWidget* parent) : LocalDialog(parent) {
    setObjectName("frmDownload");
    setFixedSize(655, 157);
    LabDownload = makeLabel(this, "LabDownload", {}, QRect(40, 24, 560, 24), kPurple, true);
    Lab_Updata = makeLabel(this, "Lab_Updata", {}, QRect(40, 80, 90, 24), kPurple, true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(132, 82, 401, 20);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Lab_sche = makeLabel(this, "Lab_sche", {}, QRect(544, 80, 100, 24), kPurple, true);
    // Single-shot, so it draws at most one held-back step, and that step is the newest position_
    // and percent_ at the moment it fires.
    heldBack_ = new QTimer(this);
    heldBack_->setSingleShot(true);
    connect(heldBack_, &QTimer::timeout, this, &TfrmDownload::drawProgress);
    // The labels are created empty; retranslate fills in the title and texts.
    retranslate();
}

void TfrmDownload::startProgress(int total) {
    // Stops a timer left over from an earlier transfer so it cannot draw an old position over the
    // new bar.
    heldBack_->stop();
    Lab_Updata->setVisible(true);
    Lab_sche->setVisible(true);
    ProgressBar1->setVisible(true);
    // A zero or negative total still gives a range of 0..1, because QProgressBar treats a 0..0
    // range as a busy indicator.
    ProgressBar1->setRange(0, std::max(total, 1));
    ProgressBar1->setValue(0);
    position_ = 0;
    percent_ = "0.00%";
    Lab_sche->setText(QStringLiteral("0.00%"));
    // repaint draws synchronously, so the reset bar appears even if the caller blocks before the
    // event loop runs again.
    repaint();
    // The frame clock starts here, so a setProgress within the next 40 ms is held back unless it
    // reaches the maximum.
    drawn_.start();
}

void TfrmDownload::setProgress(int position, const std::string& percent) {
    position_ = position;
    percent_ = percent;
    // Reaching or passing the maximum always draws at once, so the final step never waits on the
    // timer.
    const bool last = position >= ProgressBar1->maximum();
    // Before any start, a step counts as due. Example: the last drawing was 15 ms ago and the step
    // is not the last, so the timer is started for 25 ms. Steps arriving before it fires only
    // overwrite position_ and percent_, and the timer then draws the newest.
    const qint64 since = drawn_.isValid() ? drawn_.elapsed() : kProgressFrameMs;
    if (last || since >= kProgressFrameMs) {
        heldBack_->stop();
        drawProgress();
    } else if (!heldBack_->isActive()) {
        heldBack_->start(int(kProgressFrameMs - since));
    }
}

// Both are drawn together by the next event processing: the bar, which would
// draw itself at once when its filled part grows, only asks for an update.
void TfrmDownload::drawProgress() {
    ProgressBar1->setUpdatesEnabled(false);
    ProgressBar1->setValue(position_);
    ProgressBar1->setUpdatesEnabled(true);
    Lab_sche->setText(QString::fromStdString(percent_));
    // Restarting the clock here makes the 40 ms count from the last actual drawing, whether it
    // came from setProgress or from the timer.
    drawn_.start();
}

void TfrmDownload::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only programmatic shows recentre, so a box the user moved stays where it is when restored.
    if (!event->spontaneous()) center_on_main(this);
}

void TfrmDownload::retranslate() {
    setWindowTitle(QCoreApplication::translate("TfrmDownload", "程序下载提示"));
    LabDownload->setText(QCoreApplication::translate("TfrmDownload", "程序正在下载中，请稍后。。。"));
    Lab_Updata->setText(QCoreApplication::translate("TfrmDownload", "更新进度："));
    Lab_sche->setText(QStringLiteral("0.00%"));
}

// ---- TfrmInfomation

TfrmInfomation::TfrmInfomation(QWidget* parent) : LocalDialog(parent) {
    setObjectName("frmInfomation");
    setWindowTitle(QStringLiteral("frmInfomation"));
    setFixedSize(770, 195);
    // The hand cursor covers the whole box, not only the address label.
    setCursor(Qt::PointingHandCursor);
    Label4 = makeLabel(this, "Label4", u("须知："), QRect(16, 12, 740, 24), kPurple, true);
    Label1 = makeLabel(this, "Label1",
                       u("1. 软件代码中系统从高速/低速模式切换为休眠/空闲模式时，需按最新版用户手册中例程执行："),
                       QRect(16, 48, 740, 24), kFuchsia, true);
    Label2 = makeLabel(this, "Label2", u("2. 软件代码中应用ADC功能时，ADEN置1后需一直保持为1，详见《应用笔记AN2001》，如下："),
                       QRect(16, 84, 740, 24), kFuchsia, true);
    Label3 = makeLabel(this, "Label3", QString::fromLatin1(kSupportPageUrl), QRect(16, 128, 740, 24), kPurple, true);
    QFont f = Label3->font();
    f.setUnderline(true);
    Label3->setFont(f);
    // QLabel has no clicked signal, so clicks on Label3 are caught through eventFilter.
    Label3->installEventFilter(this);
}

bool TfrmInfomation::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of any mouse button; returning true keeps the label from handling the
    // event itself.
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        Label3Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Opens whatever the label shows, so changing Label3's text changes the target.
void TfrmInfomation::Label3Click() { shell::open_url(Label3->text().toStdString()); }

// ---- TfrmAbout

TfrmAbout::TfrmAbout(QWidget* parent) : LocalDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Same frame hints as TfrmRead: there is no close button in the title bar.
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About Writer"));
    setFixedSize(510, 280);
    QFont bold = font();
    bold.setBold(true);
    // Setting the dialog's font makes every child created afterwards bold.
    setFont(bold);
    // Each label spans the box's width less 10 px on each side and centres its text; y is the top
    // of a 28 px row.
    auto centred = [this](const char* name, const QString& text, int y, QColor color) {
        QLabel* l = makeLabel(this, name, text, QRect(10, y, 490, 28), color, true);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // These texts stay on screen until FormShow replaces them, and remain if About.txt cannot be
    // read.
    stChinese = centred("stChinese", u("托凡电子有限公司"), 30, palette().color(QPalette::WindowText));
    stEnglish = centred("stEnglish", QStringLiteral("Torvane Electronics Co., Ltd."), 70, palette().color(QPalette::WindowText));
    stVersion = centred("stVersion", QStringLiteral("Version"), 110, Qt::blue);
    stWEB = centred("stWEB", QStringLiteral("http://"), 150, Qt::blue);
    QFont uf = stWEB->font();
    uf.setUnderline(true);
    stWEB->setFont(uf);
    stWEB->setCursor(Qt::PointingHandCursor);
    stWEB->installEventFilter(this);
    btnClose = new QPushButton(u("关闭"), this);
    btnClose->setObjectName("btnClose");
    btnClose->setGeometry(205, 210, 100, 32);
    connect(btnClose, &QPushButton::clicked, this, &TfrmAbout::btnCloseClick);
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    center_on_main(this);
    FormShow();
}

void TfrmAbout::FormShow() {
    std::vector<std::string> lines;
    // file_path is joined to the file name without a separator, so it must already end with one.
    std::string path = ws().file_path + "About.txt";
    std::string error;
    // On failure the error is reported and every label keeps its earlier text.
    if (!read_text_lines(path, 4, lines, error)) {
        msg::error(error);
        return;
    }
    // File lines map in this order: English name, Chinese name, version, web address, which
    // differs from the on-screen order; a successful read must leave at least four entries.
    QLabel* order[4] = {stEnglish, stChinese, stVersion, stWEB};
    for (int i = 0; i < 4; ++i) order[i]->setText(QString::fromStdString(lines[i]));
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stWEB && event->type() == QEvent::MouseButtonRelease) {
        stWEBClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::stWEBClick() {
    shell::open_url(stWEB->text().toStdString());
    // The purple marks the address as visited; it is not reset when the box is shown again.
    setColor(stWEB, kPurple);
}

void TfrmAbout::btnCloseClick() {
    // close() called from code produces a non-spontaneous close event, which closeEvent lets
    // through.
    close();
    if (frmMain) {
        frmMain->setEnabled(true);
        frmMain->activateWindow();
        frmMain->setFocus();
    }
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TfrmAbout::closeEvent(QCloseEvent* event) {
    // Spontaneous close events come from the window manager or the system; ignoring them leaves
    // btnClose as the only way out.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
