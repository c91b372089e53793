#include "tools/fwpatch/dev_reader.h"

#include "link/firmware_file.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "tools/common/stand_in.h"
#include "tools/fwpatch/srec_file.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace fwpatch {

std::string FirmwareFileName;
const char* const kWaitingForHidBootLoader =
    "正在等待HID类型BootLoader的烧录器：请在烧录器断电的状态下按着红色按钮上电。\n"
    "本软件只经HID更新固件；若烧录器的BootLoader是串口类型，请先用BootLoader更新软件(Portshift)"
    "将其切换为HID类型。";
TMainForm* MainForm = nullptr;

QString open_firmware_dialog(QWidget* parent) {
    QFileDialog dlg(parent);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    // The one entry names *.serc but shows every file.
    dlg.setNameFilter(QString::fromUtf8("文件(*.serc) (*)"));
    dlg.setDefaultSuffix("srec");
    dlg.setDirectory(QCoreApplication::applicationDirPath());
    // Cancelling, or an empty selection, returns an empty string, which Button1Click treats as no
    // change.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().first();
}

std::function<QString(QWidget*)> TMainForm::choose_file = open_firmware_dialog;

TMainForm::TMainForm(QWidget* parent) : tools::HidUpdateForm(parent) {
    setObjectName("MainForm");
    setWindowTitle(QString::fromUtf8("固件更新"));
    setMinimumSize(450, 500);

    Label2 = new QLabel(QString::fromUtf8("文件路径："), this);
    Label2->setObjectName("Label2");
    file_path = new QLineEdit(this);
    file_path->setObjectName("file_path");
    Button1 = new QPushButton(QString::fromUtf8("打开文件"), this);
    Button1->setObjectName("Button1");
    // Label1, WriteBtn, DevListBox, ProgressBar1 and Lab_sche come from HidUpdateForm; here they
    // only get their texts and a place in the layout.
    Label1->setText(QString::fromUtf8("更新进度："));
    WriteBtn->setText(QString::fromUtf8("开始下载"));
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->setText(QString::fromUtf8(
        "                              使用本软件可以更新烧录器的固件\n"
        "\n"
        "操作步骤：在烧录器断电的状态下，按着烧录器红色按钮上电，上电\n"
        "后松开红色按钮，然后打开本软件点击打开文件加载需要的固件，然\n"
        "后点击开始下载，等待下载完成后关闭本软件，然后烧录器重新上电\n"
        "再打开烧录软件正常下载程序即可。"));

    lblWaiting = new QLabel(QString::fromUtf8(kWaitingForHidBootLoader), this);
    lblWaiting->setObjectName("lblWaiting");
    lblWaiting->setWordWrap(true);
    QPalette warn = lblWaiting->palette();
    warn.setColor(QPalette::WindowText, QColor(128, 0, 128));
    lblWaiting->setPalette(warn);

    // From top to bottom: device list, waiting hint, path row, progress row, download button, then
    // the instructions.
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(DevListBox);
    lay->addWidget(lblWaiting);
    lay->addWidget(Label2);
    auto* row = new QHBoxLayout;
    row->addWidget(file_path);
    row->addWidget(Button1);
    lay->addLayout(row);
    auto* prog = new QHBoxLayout;
    prog->addWidget(Label1);
    prog->addWidget(ProgressBar1, 1);
    prog->addWidget(Lab_sche);
    lay->addLayout(prog);
    lay->addWidget(WriteBtn);
    lay->addWidget(Label3);

    file_path->clear();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(WriteBtn, &QPushButton::clicked, this, [this] { WriteBtnClick(); });
    start_hid();
}

void TMainForm::list_rebuilt() {
    // The null check lets a rebuild that comes before lblWaiting exists do nothing. With one or
    // more entries listed, the hint is hidden.
    if (lblWaiting) lblWaiting->setVisible(DevListBox->count() == 0);
}

void TMainForm::Button1Click() {
    // Surrounding spaces are dropped, and an empty result leaves both the path box and
    // FirmwareFileName unchanged.
    const QString name = choose_file(this).trimmed();
    if (name.isEmpty()) return;
    FirmwareFileName = name.toStdString();
    file_path->setText(name);
}

void TMainForm::WriteBtnClick() {
    Button1->setEnabled(false);
    WriteBtn->setEnabled(false);
    begin_update();
    // The buttons first: a list rebuilt at the end of the update has the last word.
    auto finish = [this] {
        Button1->setEnabled(true);
        WriteBtn->setEnabled(true);
        end_update();
    };

    // The file sent is the one the path box names.
    const QString path = file_path->text().trimmed();
    if (path.isEmpty()) {
        finish();
        msg::plain("请加载需要下载的程序");
        return;
    }
    // FirmwareFileName follows the box, so a path typed by hand also becomes the current file.
    FirmwareFileName = path.toStdString();

    // Read and check the whole file before anything is erased: only a regular
    // file within the size bound is read at all.
    SrecData firmware;
    {
        std::string text, error;
        // read_firmware_text writes its own message into error, and that message is shown as it
        // is.
        if (!read_firmware_text(FirmwareFileName, text, error)) {
            finish();
            msg::error(error);
            return;
        }
        if (!parse_srec(text, firmware, error)) {
            finish();
            // The parser's error already names the line, for example "第 12 行：…"; the path is added
            // after it.
            msg::error("固件文件有误，未做任何更新。\n" + error + "：" + FirmwareFileName);
            return;
        }
    }

    // The device is looked at only after the file has been checked, so a bad file is reported even
    // when no programmer is attached.
    hid::DevicePtr dev = SelectedDevice;
    if (!dev) {
        finish();
        msg::plain(tools::kNoProgrammer);
        return;
    }
    if (firmware.stand_in && !tools::is_simulated(*dev)) {
        finish();
        tools::refuse_stand_in();
        return;
    }

    HidJob job;
    job.device = dev;
    // steps and final_progress are both line_count, so progress is measured in file lines. Each
    // frame carries the line of its last data byte as its step.
    job.steps = firmware.line_count;
    job.pause_ms = 100;
    // The frames are moved into the job, which owns them from here on.
    for (auto& f : pack_frames(firmware)) job.writes.push_back({std::move(f.frame), f.line});
    job.final_progress = firmware.line_count;
    // On failure no message is shown here; only the buttons are restored.
    if (!run_hid_update(job)) {
        finish();
        return;
    }
    // Closing steps.
    rebuild_list();
    // The wait and the event pass let the rebuilt list show before the modal success message; a
    // shorter wait follows before the buttons come back.
    delay::ms(1000);
    delay::process_events();
    msg::plain(tools::kSuccess, tools::kSuccessCaption);
    delay::ms(500);
    finish();
}

} // namespace fwpatch
