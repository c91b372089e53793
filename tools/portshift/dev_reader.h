#pragma once
// Main window of Portshift: switches the programmer's boot loader between the
// HID type and the USB serial type with the firmware images it carries.
#include "tools/common/hid_update_form.h"
#include "tools/common/serial_ports.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

class QPlainTextEdit;
class QSerialPort;

namespace portshift {

// Image files beside the program.
inline constexpr const char kSerialIapFile[] = "SerialIap.bin"; // makes the boot loader the serial type
inline constexpr const char kHidIapFile[] = "HidIap.bin";       // makes it the HID type
// The most bytes either image file may hold.
inline constexpr size_t kMaxImageBytes = 1u << 20;

// The serial port's reply to one frame is this long.
inline constexpr int kSerialReplyLength = 3;

// Name of the serial boot-loader port found last.
extern std::string SerialPortName;

class TMainForm : public tools::HidUpdateForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* write_usbcdc = nullptr;
    QLabel* Label2 = nullptr;
    QSerialPort* Comm1 = nullptr;

    // What the serial port received since the last frame was sent.
    QByteArray SerialReplyBuffer;

    void WriteBtnClick();
    void write_usbcdcClick();
    void Comm1ReceiveData();

    // Folder of the two images (the program's folder unless a test sets it).
    static QString image_dir;

protected:
    void HidCtlEnumerate(const hid::DevicePtr& dev) override;
    void HidCtlRemoval(const hid::DevicePtr& dev) override;
    void showEvent(QShowEvent* e) override;

private:
    void bringToFront();
    void show_port(const tools::SerialPortEntry& port);
    bool load_image(const char* name, std::vector<uint8_t>& image);
    bool serial_exchange(const tools::iap::Frame& frame, int test_byte, int timeout_ms);
    bool wait_reply(int test_byte, int timeout_ms);
    bool shown_ = false;
};

extern TMainForm* MainForm;

} // namespace portshift
