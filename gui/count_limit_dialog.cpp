#include "gui/count_limit_dialog.h"

#include "core/working_state.h"
#include "core/startup_files.h"
#include "files/enwrt.h"
#include "gui/option_roads.h"
#include "core/check_values.h"
#include "options/option_dispatch.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmencrypt* Frmencrypt = nullptr;

std::function<QString(QWidget*, const QString&)> TFrmencrypt::chooseSaveFile = [](QWidget* parent, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
};
std::function<QString(QWidget*, const QString&)> TFrmencrypt::chooseOpenFile = [](QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
};

namespace {
QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

TFrmencrypt::TFrmencrypt(QWidget* mainWindow, std::function<void()> downloadCommand,
                         std::function<void()> showModelPages)
    : LocalDialog(mainWindow), main_(mainWindow), download_(std::move(downloadCommand)),
      show_pages_(std::move(showModelPages)) {
    setObjectName("Frmencrypt");
    setWindowTitle(QString::fromUtf8("烧录器次数限制"));
    setModal(false);

    Save_EmFile_ = button(this, "Save_EmFile", "生成");
    Open_EmFile_ = button(this, "Open_EmFile", "打开");
    DownLoad_ = button(this, "DownLoad", "下载");
    btnClose_ = button(this, "btnClose", "关闭");

    auto* top = new QVBoxLayout(this);
    for (const char* t : {"用法：", "（1）生成限制文件", "生成.ENWRT限制文件（须选择加密），用于烧录次数限制", "（2）使用ENWRT文件",
                          "打开：打开.ENWRT限制文件", "下载：将.ENWRT文件中的数据及信息下载到烧录器即可烧录"})
        top->addWidget(new QLabel(QString::fromUtf8(t), this));
    // Three fields that show nothing of the project: its text never appears in clear.
    auto* fields = new QFormLayout;
    const char* names[3] = {"Edit1", "Edit2", "Edit3"};
    const char* labels[3] = {"原码：", "加密后：", "解密后："};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(names[i]));
        fields->addRow(QString::fromUtf8(labels[i]), e);
    }
    top->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Save_EmFile_, Open_EmFile_, DownLoad_, btnClose_}) buttons->addWidget(b);
    top->addLayout(buttons);

    connect(Save_EmFile_, &QPushButton::clicked, this, [this] { Save_EmFileClick(); });
    connect(Open_EmFile_, &QPushButton::clicked, this, [this] { Open_EmFileClick(); });
    connect(DownLoad_, &QPushButton::clicked, this, [this] { DownLoadClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

TFrmencrypt* TFrmencrypt::open(QWidget* mainWindow, std::function<void()> downloadCommand,
                               std::function<void()> showModelPages) {
    auto* dlg = new TFrmencrypt(mainWindow, std::move(downloadCommand), std::move(showModelPages));
    Frmencrypt = dlg;
    // Freed with the main window that owns it: the instance variable must not outlive it.
    QObject::connect(dlg, &QObject::destroyed, [](QObject* o) {
        if (Frmencrypt == o) Frmencrypt = nullptr;
    });
    dlg->show();
    if (mainWindow) {
        dlg->move(mainWindow->geometry().center() - dlg->rect().center());
        mainWindow->setEnabled(false);
    }
    dlg->setEnabled(true);  // a window stays usable under its disabled owner
    return dlg;
}

void TFrmencrypt::Save_EmFileClick() {
    const QString name = chooseSaveFile(this, QString::fromUtf8("WRT加密文件 (*.ENWRT)"));
    if (name.isEmpty()) return;
    save_enwrt(name.toStdString());
}

void TFrmencrypt::Open_EmFileClick() {
    const QString name = chooseOpenFile(this, QString::fromUtf8("WRT加密文件(*.ENWRT)"));
    if (name.isEmpty()) return;
    // The project may bring another model: the main window shows its pages. The
    // download then sends the targets the window shows, as after any open.
    if (!open_enwrt(name.toStdString())) return;
    roads::after_open();
    if (show_pages_) show_pages_();
}

void TFrmencrypt::DownLoadClick() {
    if (download_) download_();
    // The download command enables the main window when it ends; it stays
    // disabled while this dialog is up.
    if (main_ && isVisible()) main_->setEnabled(false);
    setEnabled(true);
}

void TFrmencrypt::FormClose() {
    if (main_) {
        main_->setEnabled(true);
        main_->activateWindow();
        main_->setFocus();
    }
    // An opened project does not stay behind in the main window: the image is
    // blanked, and the panel and the ROM view show the blank image with its own
    // check values, not the project's.
    blank_after_enwrt();
    ws().ProgFileName = kNoProgramFile;
    acount_checksum();
    show_config();
    refresh_hexeditor();
}

void TFrmencrypt::reject() {
    QDialog::reject();
    FormClose();
}

void TFrmencrypt::btnCloseClick() {
    close();
    FormClose();
}
