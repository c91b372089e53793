/*
 * Builds the Portshift window and carries out both boot-loader switches. WriteBtnClick sends the
 * serial-type image over HID as one HidJob of 16-byte frames. write_usbcdcClick opens the first
 * serial boot-loader port that opens at 19200 8N1 and exchanges erase, 48-byte write and restart
 * frames itself, each awaiting a reply. The serial path shares SerialReplyBuffer: Comm1ReceiveData
 * appends to it, serial_exchange clears it before each frame, and wait_reply runs a local event
 * loop until it holds a full reply. Memo1 shows which boot-loader type is attached.
 */
#include "tools/portshift/dev_reader.h"

#include "link/firmware_file.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "tools/common/stand_in.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace portshift {

std::string SerialPortName;
TMainForm* MainForm = nullptr;
QString TMainForm::image_dir;

namespace {
const char kHidLine[] = "TORVANO : HID 目前IAP为HID类型，可更新为串口类型";
const char kNoSerialPort[] = "请确保烧录器串口线连接正常再进行更新!";
// Image bytes per frame on each path: 48 for serial, 16 for HID.
constexpr int kSerialFrameData = 48;
constexpr int kHidFrameData = 16;
} // namespace

TMainForm::TMainForm(QWidget* parent) : tools::HidUpdateForm(parent) {
    setObjectName("MainForm");
    setWindowTitle("HID Updata");
    setMinimumSize(450, 500);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    // Memo1 is capped at two lines of text plus 12 pixels, enough for its one status line.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 2 + 12);
    WriteBtn->setText(QString::fromUtf8("从HID更新为串口"));
    write_usbcdc = new QPushButton(QString::fromUtf8("从串口更新为HID"), this);
    write_usbcdc->setObjectName("write_usbcdc");
    Label1->setText(QString::fromUtf8("更新进度： "));
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setText(QString::fromUtf8(
        "使用本软件可以将烧录器的IAP从HID类型更新为串口类型，也\n"
        "可将烧录器的IAP从串口类型更新为HID类型，可互相切换更新\n"
        "\n"
        "操作步骤：先确保烧录器是断电状态，然后按住烧录器红色\n"
        "按键给烧录器上电，上电之后打开本软件(或者打开此软件之\n"
        "后按住烧录器红色按键给烧录器上电也可以)，然后点击对应\n"
        "的按键开始更新，等待烧录器更新完成，更新完成后不要立\n"
        "刻给烧录器断电，请稍等片刻，当听到蜂鸣器滴一声然后再\n"
        "滴一声总共响两声之后即可知完成了更新，然后关掉此软件。"));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(DevListBox);
    lay->addWidget(Memo1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(WriteBtn);
    buttons->addWidget(write_usbcdc);
    lay->addLayout(buttons);
    auto* prog = new QHBoxLayout;
    prog->addWidget(Label1);
    prog->addWidget(ProgressBar1, 1);
    prog->addWidget(Lab_sche);
    lay->addLayout(prog);
    lay->addWidget(Label2);

    // Comm1 starts closed. Only write_usbcdcClick opens it, and its finish, its success path or
    // the destructor closes it.
    Comm1 = new QSerialPort(this);
    Comm1->setObjectName("Comm1");
    // Every byte received reaches SerialReplyBuffer through Comm1ReceiveData.
    connect(Comm1, &QSerialPort::readyRead, this, [this] { Comm1ReceiveData(); });
    connect(WriteBtn, &QPushButton::clicked, this, [this] { WriteBtnClick(); });
    connect(write_usbcdc, &QPushButton::clicked, this, [this] { write_usbcdcClick(); });
    // HID handling starts only after every widget has been created.
    start_hid();
}

TMainForm::~TMainForm() {
    if (Comm1->isOpen()) Comm1->close();
}

void TMainForm::HidCtlEnumerate(const hid::DevicePtr&) {
    // A HID boot loader is attached, so the serial-to-HID button is disabled. During an update
    // that button is left to the update's own handling.
    if (!updating()) write_usbcdc->setEnabled(false);
    Memo1->clear();
    Memo1->appendPlainText(QString::fromUtf8(kHidLine));
}

void TMainForm::HidCtlRemoval(const hid::DevicePtr&) { Memo1->clear(); }

void TMainForm::show_port(const tools::SerialPortEntry& port) {
    Memo1->clear();
    Memo1->appendPlainText(QString::fromUtf8("TORVANO : ") + QString::fromStdString(port.name) +
                           QString::fromUtf8(" 目前IAP为串口类型，可更新为HID类型"));
}

void TMainForm::showEvent(QShowEvent* e) {
    tools::HidUpdateForm::showEvent(e);
    // Started from Quillon's Help menu, the window must not open behind
    // Quillon's: it comes to the front and takes the focus, once it is on screen.
    if (!e->spontaneous()) QTimer::singleShot(0, this, &TMainForm::bringToFront);
    // The port scan runs on the first show only. When a port is found, its line is shown and
    // WriteBtn is disabled; with several ports, Memo1 ends up showing the last one.
    if (shown_) return;
    shown_ = true;
    for (const auto& port : tools::find_boot_loader_ports()) {
        show_port(port);
        WriteBtn->setEnabled(false);
    }
}

void TMainForm::bringToFront() {
    // The deferred call may run after the window has been hidden again; in that case nothing is
    // raised.
    if (!isVisible()) return;
    raise();
    activateWindow();
}

// Appends rather than replaces, because a reply may arrive over several readyRead signals;
// serial_exchange empties the buffer before each frame.
void TMainForm::Comm1ReceiveData() { SerialReplyBuffer += Comm1->readAll(); }

bool TMainForm::load_image(const char* name, std::vector<uint8_t>& image) {
    const QString dir = image_dir.isEmpty() ? QCoreApplication::applicationDirPath() : image_dir;
    const std::string path = (dir + "/" + name).toStdString();
    // Through the bounded reader: a folder, a device or a named pipe by that name
    // is refused without being opened for reading, so the click never waits on it.
    std::string raw, error;
    // A missing file gets its own message with the full path before the bounded read.
    if (firmware_file_missing(path)) {
        msg::error("固件文件未找到或无法读取：" + path);
        return false;
    }
    // kMaxImageBytes is passed as the limit of the read.
    if (!read_firmware_text(path, raw, error, kMaxImageBytes)) {
        msg::error(error);
        return false;
    }
    // An empty image would give zero frames, so it is refused here.
    if (raw.empty()) {
        msg::error("固件文件为空：" + path);
        return false;
    }
    image.assign(raw.begin(), raw.end());
    return true;
}

// ---- HID to serial ---------------------------------------------------------

void TMainForm::WriteBtnClick() {
    WriteBtn->setEnabled(false);
    // serial_button records write_usbcdc's state, so finish can restore it; finish's argument
    // decides whether WriteBtn comes back.
    const bool serial_button = write_usbcdc->isEnabled();
    write_usbcdc->setEnabled(false);
    begin_update();
    // The buttons first: a list rebuilt at the end of the update has the last word.
    auto finish = [&](bool write_btn) {
        if (write_btn) WriteBtn->setEnabled(true);
        write_usbcdc->setEnabled(serial_button);
        end_update();
    };

    hid::DevicePtr dev = SelectedDevice;
    if (listed().empty() || !dev) {
        // With no programmer, WriteBtn stays disabled; every other failure re-enables it.
        finish(false);
        msg::plain(tools::kNoProgrammer);
        return;
    }
    std::vector<uint8_t> image;
    if (!load_image(kSerialIapFile, image)) {
        finish(true);
        return;
    }
    if (tools::is_stand_in(image) && !tools::is_simulated(*dev)) {
        finish(true);
        tools::refuse_stand_in();
        return;
    }

    HidJob job;
    job.device = dev;
    // Ceiling division: a 1000-byte image gives 63 steps, 62 frames of 16 bytes and one of 8.
    job.steps = int((image.size() + kHidFrameData - 1) / kHidFrameData);
    job.pause_ms = 500;
    job.writes.reserve(size_t(job.steps));
    for (int k = 1; k <= job.steps; ++k) {
        const size_t off = size_t(k - 1) * kHidFrameData;
        const size_t n = std::min<size_t>(kHidFrameData, image.size() - off);
        // Frame k writes at kFirmwareBase + (k-1)*16 and reports step k.
        job.writes.push_back({tools::iap::write_frame(tools::iap::kFirmwareBase + uint32_t(off), image.data() + off, n), k});
    }
    if (!run_hid_update(job)) {
        finish(true);
        return;
    }
    // Closing steps: the programmer comes back as a serial port.
    Memo1->clear();
    rebuild_list();
    delay::ms(1000);
    delay::process_events();
    msg::plain(tools::kSuccess, tools::kSuccessCaption);
    // WriteBtn returns right after the success message, before the 4-second wait for the serial
    // port.
    WriteBtn->setEnabled(true);
    delay::ms(4000);
    bool found = false;
    // A port found after the wait disables WriteBtn and enables write_usbcdc; otherwise
    // write_usbcdc gets back its earlier state.
    for (const auto& port : tools::find_boot_loader_ports()) {
        show_port(port);
        found = true;
    }
    write_usbcdc->setEnabled(serial_button);
    if (found) {
        WriteBtn->setEnabled(false);
        write_usbcdc->setEnabled(true);
    }
    // end_update is called directly here, because the buttons have already been set above.
    end_update();
}

// ---- serial to HID ---------------------------------------------------------

bool TMainForm::wait_reply(int test_byte, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    // Each turn runs a local event loop that ends on the remaining time, new data or a serial
    // error, so readyRead still reaches Comm1ReceiveData while this waits for three bytes.
    while (SerialReplyBuffer.size() < kSerialReplyLength) {
        const qint64 left = timeout_ms - clock.elapsed();
        // The wait stops once the time is used up or the port is no longer open.
        if (left <= 0 || !Comm1->isOpen()) break;
        QEventLoop loop;
        QTimer Timer1;
        Timer1.setSingleShot(true);
        connect(&Timer1, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(Comm1, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
        connect(Comm1, &QSerialPort::errorOccurred, &loop, [&loop](QSerialPort::SerialPortError e) {
            if (e != QSerialPort::NoError) loop.quit();
        });
        Timer1.start(int(left));
        loop.exec();
        // A resource error, such as a removed device, ends the wait at once rather than looping
        // until the timeout.
        if (Comm1->error() == QSerialPort::ResourceError) break;
    }
    // Success needs a full reply whose byte at test_byte equals cmd::IapAccept; bytes beyond the
    // third are ignored.
    return SerialReplyBuffer.size() >= kSerialReplyLength &&
           uint8_t(SerialReplyBuffer[test_byte]) == cmd::IapAccept;
}

bool TMainForm::serial_exchange(const tools::iap::Frame& frame, int test_byte, int timeout_ms) {
    // Clearing first means wait_reply sees only bytes that arrive after this frame.
    SerialReplyBuffer.clear();
    if (Comm1->isOpen()) Comm1->readAll(); // nothing stale counts as a reply
    const qint64 sent = Comm1->isOpen()
        ? Comm1->write(reinterpret_cast<const char*>(frame.data()), qint64(frame.size()))
        : -1;
    // A closed port or a short write fails at once.
    if (sent != qint64(frame.size())) return false; // no reply to wait for
    return wait_reply(test_byte, timeout_ms);
}

void TMainForm::write_usbcdcClick() {
    write_usbcdc->setEnabled(false);
    // hid_button records WriteBtn's state, so every exit restores it.
    const bool hid_button = WriteBtn->isEnabled();
    WriteBtn->setEnabled(false);
    begin_update();
    // finish closes the port, restores both buttons and ends the update before showing any text.
    auto finish = [&](const char* text) {
        if (Comm1->isOpen()) Comm1->close();
        write_usbcdc->setEnabled(true);
        WriteBtn->setEnabled(hid_button);
        end_update();
        if (text) msg::plain(text);
    };

    tools::SerialPortEntry port;
    bool opened = false;
    // Every listed port updates SerialPortName, so it ends up naming the last port listed. Only
    // the first port that opens is used; a port that fails to open is skipped with its error
    // cleared.
    for (const auto& p : tools::find_boot_loader_ports()) {
        SerialPortName = p.name;
        if (opened) continue; // one port at a time
        Comm1->setPortName(QString::fromStdString(p.location));
        Comm1->setBaudRate(QSerialPort::Baud19200);
        Comm1->setDataBits(QSerialPort::Data8);
        Comm1->setStopBits(QSerialPort::OneStop);
        Comm1->setParity(QSerialPort::NoParity);
        Comm1->setFlowControl(QSerialPort::NoFlowControl);
        if (!Comm1->open(QIODevice::ReadWrite)) {
            Comm1->clearError();
            continue;
        }
        Comm1->setDataTerminalReady(true);
        Comm1->setRequestToSend(true);
        Comm1->clearError();
        opened = true;
        port = p;
        show_port(p);
    }
    if (!opened) {
        finish(kNoSerialPort);
        return;
    }
    std::vector<uint8_t> image;
    if (!load_image(kHidIapFile, image)) {
        finish(nullptr);
        return;
    }
    // On the serial path, the simulated flag comes from the port entry rather than from a HID
    // path.
    if (tools::is_stand_in(image) && !port.simulated) {
        finish(nullptr);
        tools::refuse_stand_in();
        return;
    }

    // Example: a 1000-byte image gives 21 steps, 20 frames of 48 bytes and one of 40.
    const int steps = int((image.size() + kSerialFrameData - 1) / kSerialFrameData);
    progress_reset(steps);
    delay::ms(500);
    // The erase reply's accept byte is at index 2, within 3 s; each write answers at index 1
    // within 500 ms, and the restart answers at index 2 within 1 s.
    if (!serial_exchange(tools::iap::erase_frame(), 2, 3000)) {
        finish(tools::kEraseError);
        return;
    }
    for (int k = 1; k <= steps; ++k) {
        const size_t off = size_t(k - 1) * kSerialFrameData;
        const size_t n = std::min<size_t>(kSerialFrameData, image.size() - off);
        // Progress is set before the frame is sent, so if frame k fails the bar is left at k.
        progress(k);
        if (!serial_exchange(tools::iap::write_frame(tools::iap::kFirmwareBase + uint32_t(off), image.data() + off, n),
                             1, 500)) {
            finish(tools::kWriteError);
            return;
        }
        delay::process_events();
    }
    if (!serial_exchange(tools::iap::restart_frame(), 2, 1000)) {
        finish(tools::kResetError);
        return;
    }
    // On success the port is closed here rather than through finish, and the success message comes
    // before the buttons are restored.
    Comm1->close();
    delay::ms(1000);
    delay::process_events();
    msg::plain(tools::kSuccess, tools::kSuccessCaption);
    write_usbcdc->setEnabled(true);
    WriteBtn->setEnabled(hid_button);
    end_update();
}

} // namespace portshift
