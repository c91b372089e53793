#pragma once
// What Portshift and Fwpatch share: the list of programmers attached over HID
// and the selection, the exchange of one boot-loader frame in a HID report, the
// update order erase - write - restart with its reply tests and messages, and
// the progress display. Each program's main window derives from this form.
#include "platform/hid/hid.h"
#include "tools/common/iap.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tools {

// Texts both programs show.
inline constexpr const char kIoError[] = "通信错误2请检查烧写器是否连接正确！";
inline constexpr const char kEraseError[] = "Update Eraser Error!";
inline constexpr const char kWriteError[] = "Srec Update Error!";
inline constexpr const char kResetError[] = "Update Reset Error!";
inline constexpr const char kOpenCommError[] = "Open Comm Error!";
inline constexpr const char kSuccess[] = "固件更新成功";
inline constexpr const char kSuccessCaption[] = "提示信息";
inline constexpr const char kNoProgrammer[] = "请确保烧录器连接正常再进行更新!";

// Longest wait for the boot loader's answer to one frame.
inline constexpr int kReplyTimeoutMs = 3000;

// "12.34%": step k of n with two decimals; never beyond 100 %.
QString percent_text(int k, int n);

class HidUpdateForm : public QWidget {
    Q_OBJECT
public:
    explicit HidUpdateForm(QWidget* parent = nullptr);
    ~HidUpdateForm() override;

    QListWidget* DevListBox = nullptr;
    QPushButton* WriteBtn = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Lab_sche = nullptr;

    hid::DevicePtr SelectedDevice;
    bool Usb_open_flag = true;

    // Rebuilds the list (deferred to the end of an update that runs).
    void HidCtlDeviceChange();
    // Rebuilds the list now (the closing steps of an update).
    void rebuild_list();
    // Applies the selection of the list.
    void DevListBoxClick();
    // Devices carried by the list entries, in list order.
    const std::vector<hid::DevicePtr>& listed() const { return entries_; }
    bool updating() const { return busy_; }

protected:
    // Creates the controller, fills the list and starts watching (call at the end
    // of the derived constructor, so that its hooks are in place).
    void start_hid();
    // Program hooks: a programmer was added to the list; a HID device went away.
    virtual void HidCtlEnumerate(const hid::DevicePtr&) {}
    virtual void HidCtlRemoval(const hid::DevicePtr&) {}
    // The list was rebuilt (it may be empty).
    virtual void list_rebuilt() {}

    // Progress bar and label.
    void progress_reset(int steps);
    void progress(int k);

    // One exchange: the frame in a report behind report ID 0, then one input
    // report; true when report byte `test_byte` is 0xAA. A failed write or read
    // shows the I/O error box and clears Usb_open_flag; after a failed write
    // nothing is read.
    bool exchange(hid::HidDevice& dev, const iap::Frame& frame, int test_byte);

    struct WriteStep {
        iap::Frame frame;
        int progress = 0; // step shown before the frame is sent
    };
    struct HidJob {
        hid::DevicePtr device;
        int steps = 0;        // N of the progress display
        int pause_ms = 0;     // before the erase
        std::vector<WriteStep> writes;
        int final_progress = -1; // shown after the last write frame (none when < 0)
    };
    // Erase, write, restart. True when the programmer accepted everything; each
    // failure has shown its message. A refused write frame ends the update
    // without a restart, as does an I/O failure.
    bool run_hid_update(const HidJob& job);

    // While busy, device changes only mark the list for a rebuild at the end.
    void begin_update();
    void end_update();

    bool event(QEvent* e) override;

private:
    void release_entries();
    std::unique_ptr<hid::HidController> HidCtl;
    std::vector<hid::DevicePtr> entries_;
    bool busy_ = false;
    bool rebuild_pending_ = false;
    bool placed_ = false;
    int steps_ = 0;
};

} // namespace tools
