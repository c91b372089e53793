/*
 * Implements the form shared by the update tools. start_hid connects the HID controller's
 * callbacks and fills the list. rebuild_list opens each device with the programmer's vendor and
 * product IDs and keeps it in entries_, in the same order as the list rows. The selection follows
 * the current row. run_hid_update sends the erase frame, then one exchange per write frame, then
 * the restart frame, and moves the progress display along the way. begin_update and end_update
 * bracket an update, so device changes during it turn into one rebuild afterwards.
 */
#include "tools/common/hid_update_form.h"

#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "tools/common/tool_startup.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace tools {

QString percent_text(int k, int n) {
    // k is clamped to 0..n before dividing, so (3, 8) gives 37.50% and (9, 8) gives 100.00%. When
    // n is zero or less the result is 0.00%.
    double v = n > 0 ? double(std::clamp(k, 0, n)) / n * 100.0 : 0.0;
    return QString::number(v, 'f', 2) + "%";
}

HidUpdateForm::HidUpdateForm(QWidget* parent) : QWidget(parent) {
    DevListBox = new QListWidget(this);
    DevListBox->setObjectName("DevListBox");
    WriteBtn = new QPushButton(this);
    WriteBtn->setObjectName("WriteBtn");
    // The button stays disabled until a selected device reports a nonzero output report length.
    WriteBtn->setEnabled(false);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Lab_sche = new QLabel("0.00%", this);
    Lab_sche->setObjectName("Lab_sche");
    connect(DevListBox, &QListWidget::itemClicked, this, [this] { DevListBoxClick(); });
}

HidUpdateForm::~HidUpdateForm() {
    // Monitoring stops before the open entries are closed. The controller's callbacks capture this
    // form.
    if (HidCtl) HidCtl->stop_monitoring();
    release_entries();
}

void HidUpdateForm::start_hid() {
    HidCtl = hid::make_controller();
    // Both callbacks are set before the first fill and before monitoring starts.
    HidCtl->on_device_change = [this] { HidCtlDeviceChange(); };
    HidCtl->on_removal = [this](const hid::DevicePtr& d) { HidCtlRemoval(d); };
    HidCtlDeviceChange();
    HidCtl->start_monitoring();
}

void HidUpdateForm::release_entries() {
    for (auto& d : entries_)
        if (d && d->is_open()) d->close();
    entries_.clear();
}

void HidUpdateForm::HidCtlDeviceChange() {
    // During an update only a flag is set, so the list and entries_ are not cleared while frames
    // are being sent. end_update performs the rebuild later.
    if (busy_) {
        rebuild_pending_ = true;
        return;
    }
    rebuild_list();
}

void HidUpdateForm::rebuild_list() {
    // The selection is dropped before the entries are closed, so a closed device never stays
    // selected.
    SelectedDevice.reset();
    release_entries();
    DevListBox->clear();
    if (!HidCtl) return;
    for (const auto& dev : HidCtl->enumerate()) {
        // Null devices and devices with other IDs are skipped. A kept device is both added as a
        // row and pushed into entries_, so row i always matches entries_[i].
        if (!dev || dev->vendor_id() != hid::kProgrammerVendorId || dev->product_id() != hid::kProgrammerProductId)
            continue;
        DevListBox->addItem(QString::fromStdString(hid::device_name(*dev)));
        dev->open();
        entries_.push_back(dev);
        HidCtlEnumerate(dev);
    }
    // When at least one programmer is listed, the first row is selected and applied, which can
    // enable WriteBtn.
    if (DevListBox->count() > 0) {
        DevListBox->setCurrentRow(0);
        DevListBoxClick();
    }
    // The hook also runs when the list ends up empty.
    list_rebuilt();
}

void HidUpdateForm::DevListBoxClick() {
    const int row = DevListBox->currentRow();
    // A current row of -1 or one beyond entries_ clears the selection and leaves WriteBtn
    // unchanged.
    if (row < 0 || row >= int(entries_.size())) {
        SelectedDevice.reset();
        return;
    }
    SelectedDevice = entries_[size_t(row)];
    // While an update runs, the button state is left alone.
    if (!busy_) WriteBtn->setEnabled(SelectedDevice->output_report_length() != 0);
}

bool HidUpdateForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) DevListBoxClick();
    // The window opens at the centre of the screen.
    if (e->type() == QEvent::Show && isWindow() && !placed_) {
        // placed_ makes the centring happen only on the first show.
        placed_ = true;
        centre_on_screen(this);
    }
    return QWidget::event(e);
}

void HidUpdateForm::progress_reset(int steps) {
    // Negative counts become 0. The bar's maximum is at least 1, so with 0 steps the range is 0..1
    // at value 0.
    steps_ = std::max(steps, 0);
    ProgressBar1->setRange(0, std::max(steps_, 1));
    ProgressBar1->setValue(0);
    Lab_sche->setText("0.00%");
}

void HidUpdateForm::progress(int k) {
    k = std::clamp(k, 0, steps_);
    ProgressBar1->setValue(k);
    Lab_sche->setText(percent_text(k, steps_));
    // repaint draws the label at once instead of waiting for a later paint event.
    Lab_sche->repaint();
}

bool HidUpdateForm::exchange(hid::HidDevice& dev, const iap::Frame& frame, int test_byte) {
    uint8_t reply[65] = {};
    const int out_len = dev.output_report_length();
    // The buffer is at least 65 bytes long. Byte 0 stays 0 as the report ID, and the frame starts
    // at byte 1.
    std::vector<uint8_t> report(size_t(std::max(out_len, 65)), 0);
    std::copy(frame.begin(), frame.end(), report.begin() + 1);
    // Every I/O failure clears Usb_open_flag, shows kIoError and returns false.
    auto io_failure = [&] {
        Usb_open_flag = false;
        msg::error(kIoError);
        return false;
    };
    // A frame that does not fit after the ID byte fails, as does a device with no output reports.
    // With out_len 65, frames of up to 64 bytes fit.
    if (out_len <= 0 || frame.size() + 1 > size_t(out_len)) return io_failure();
    if (!dev.is_open() && !dev.open()) return io_failure();
    dev.drain();
    // Only out_len bytes are written, even when the buffer is longer.
    if (!dev.write(report.data(), size_t(out_len))) return io_failure();
    // A read returning zero or fewer bytes within kReplyTimeoutMs is a failure. Erase and restart
    // replies are tested at byte 3, write replies at byte 2.
    if (dev.read(reply, sizeof reply, kReplyTimeoutMs) <= 0) return io_failure();
    return reply[test_byte] == cmd::IapAccept;
}

bool HidUpdateForm::run_hid_update(const HidJob& job) {
    hid::HidDevice& dev = *job.device;
    Usb_open_flag = true;
    progress_reset(job.steps);
    delay::ms(job.pause_ms);
    // A failed erase stops the update before any write frame is sent.
    if (!exchange(dev, iap::erase_frame(), 3)) {
        msg::plain(kEraseError);
        return false;
    }
    for (const auto& w : job.writes) {
        // The frame's step is shown before it is sent. process_events between frames lets the
        // window handle events.
        progress(w.progress);
        if (!exchange(dev, w.frame, 2)) {
            msg::plain(kWriteError);
            return false;
        }
        delay::process_events();
    }
    // When final_progress is below zero, the bar stays at the last write step.
    if (job.final_progress >= 0) progress(job.final_progress);
    if (!exchange(dev, iap::restart_frame(), 3)) {
        msg::plain(kResetError);
        return false;
    }
    if (!Usb_open_flag) {
        msg::plain(kOpenCommError);
        return false;
    }
    return true;
}

void HidUpdateForm::begin_update() {
    // Starting an update discards any earlier pending rebuild.
    busy_ = true;
    rebuild_pending_ = false;
}

void HidUpdateForm::end_update() {
    busy_ = false;
    // The flag is cleared first. Because busy_ is already false, HidCtlDeviceChange then rebuilds
    // immediately.
    if (rebuild_pending_) {
        rebuild_pending_ = false;
        HidCtlDeviceChange();
    }
}

} // namespace tools
