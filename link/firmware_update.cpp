#include "link/firmware_update.h"

#include "core/working_state.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "link/download_notice.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kReplyTimeoutMs = 3000;
constexpr int kReenumerateMs = 15000;
constexpr int kReenumeratePollMs = 500;

// ---- the exchange ---------------------------------------------------------------

hid::DevicePtr device() { return hid_link().CurrentDevice; }

// Writes one frame in an output report (report ID 0, frame from byte 1). Reports
// a failed write with the link's communication message.
bool write_frame(const hid::DevicePtr& dev, const std::vector<uint8_t>& frame) {
    bool ok = false;
    if (dev) {
        std::vector<uint8_t> report(std::max(dev->output_report_length(), kReportLength), 0);
        std::copy(frame.begin(), frame.end(), report.begin() + 1);
        ok = dev->write(report.data(), static_cast<size_t>(dev->output_report_length()));
    }
    if (!ok) report_failure(link_error_text());
    return ok;
}

// Reads the answer of the device that was written to into rbuf, bounded in time.
bool read_reply(const hid::DevicePtr& dev) {
    auto& s = ws();
    int n = dev ? dev->read(s.rbuf.data(), s.rbuf.size(), kReplyTimeoutMs) : -1;
    if (n <= 0) {
        report_failure(link_error_text());
        return false;
    }
    return true;
}

void clear_reply() {
    auto& s = ws();
    s.rbuf_length = 0;
    s.rbuf[1] = s.rbuf[2] = s.rbuf[3] = 0;
}

// One request and its answer; true when both the write and the read went through.
// The answer is read from the device written to, even when the device list
// changes meanwhile (the boot loader restarts the programmer as it answers).
bool exchange(const std::vector<uint8_t>& frame) {
    clear_reply();
    hid::DevicePtr dev = device();
    if (dev) dev->drain();
    bool written = write_frame(dev, frame);
    bool read = read_reply(dev);
    return written && read;
}

// The programmer came back as another USB device: take the new list, waiting a
// bounded time for it to appear.
void reconnect() {
    HidCtlDeviceChange();
    for (int waited = 0; !device() && waited < kReenumerateMs; waited += kReenumeratePollMs) {
        delay::ms(kReenumeratePollMs);
        HidCtlDeviceChange();
    }
}

void fail(const std::string& text, bool plain = true) {
    ws().tx_flag = true;
    report_failure(text, plain ? msg::Kind::Plain : msg::Kind::Error);
}

} // namespace

std::vector<uint8_t> iap_frame(uint8_t command, const std::vector<uint8_t>& payload) {
    uint8_t n = static_cast<uint8_t>(payload.size() + 1);
    unsigned sum = n;
    std::vector<uint8_t> frame{cmd::IapHeader, command, n};
    for (uint8_t b : payload) {
        frame.push_back(b);
        sum += b;
    }
    frame.push_back(static_cast<uint8_t>(0xFF - (sum & 0xFF)));
    return frame;
}

std::vector<uint8_t> iap_write_frame(const IapWrite& w) {
    // The payload is made at its full size and filled in place: the address,
    // most significant byte first, then the data.
    std::vector<uint8_t> payload(4 + w.data.size());
    for (size_t k = 0; k < 4; ++k) payload[k] = static_cast<uint8_t>(w.address >> (24 - 8 * k));
    std::copy(w.data.begin(), w.data.end(), payload.begin() + 4);
    return iap_frame(cmd::IapWrite, payload);
}

bool accepts_stand_in_firmware(const hid::HidDevice& dev) { return dev.path().rfind("sim:", 0) == 0; }

namespace {

// The firmware file read, checked and packed into write frames.
struct PackedFirmware {
    std::vector<IapWrite> frames;
    int total_lines = 0;
};

// Reads and checks the file before the programmer is touched; false (tx_flag
// set, message shown) when it cannot be sent. The progress is set to the file's
// lines at 0.00% before the file can be refused, whoever called the update.
bool pack_firmware(const std::string& srec_name, PackedFirmware& out) {
    FirmwareFile file = read_firmware_file(srec_name);
    notice::set_range(file.line_count);
    if (!file.error.empty()) {
        fail("下载失败！" + file.error, false);
        return false;
    }
    if (file.stand_in && (!device() || !accepts_stand_in_firmware(*device()))) {
        fail("下载失败！固件文件是本软件附带的替代固件，不能写入烧写器，请使用烧写器厂商提供的固件文件：" + srec_name,
             false);
        return false;
    }
    out.frames = group_firmware(file);
    out.total_lines = file.line_count;
    return true;
}

// Erase, write and restart with the programmer waiting in its boot loader.
void erase_write_restart(const PackedFirmware& fw) {
    auto& s = ws();
    notice::set_bar_visible(true);
    notice::set_text("固件版本不一致，固件正在更新中，请稍后。。。");
    delay::ms(200);

    // erase
    exchange(iap_frame(cmd::IapErase, {0x00}));
    if (s.rbuf[3] != cmd::IapAccept) return fail("Update Eraser Error!");

    // write; a refused frame ends the update in the boot loader, which keeps
    // the programmer from starting a half-written firmware.
    for (const IapWrite& w : fw.frames) {
        notice::set_position(w.lines_read, progress_percent(w.lines_read, fw.total_lines));
        exchange(iap_write_frame(w));
        if (s.rbuf[2] != cmd::IapAccept) return fail("Srec Update Error!");
        delay::process_events();
    }

    // restart into the new firmware
    bool through = exchange(iap_frame(cmd::IapRestart, {0x00}));
    if (s.rbuf[3] != cmd::IapAccept) return fail("Update Reset Error!");
    if (!through) return fail("Open Comm Error!");
    hid_link().update_unfinished = false;
    delay::process_events();
    delay::ms(4000);
    reconnect();
    delay::ms(500);
    delay::process_events();
}

} // namespace

void antosrec_update(const std::string& srec_name) {
    auto& s = ws();
    s.tx_flag = false;

    // The whole file is read and checked before the programmer is touched.
    PackedFirmware fw;
    if (!pack_firmware(srec_name, fw)) return;

    // into the boot loader: command frame 0x08 with L = 1; a switch whose answer
    // was lost may have happened all the same
    hid_link().update_unfinished = true;
    const bool through =
        exchange({kFrameHeader, cmd::LenBare, cmd::EnterBootLoader, uint8_t(cmd::LenBare + cmd::EnterBootLoader), kFrameEnd});
    if (s.rbuf[3] != cmd::IapAccept) {
        if (through) hid_link().update_unfinished = false;
        return fail("Update Reset Error!请使用BootLoad升级！");
    }

    // the programmer comes back as its boot loader
    notice::set_bar_visible(false);
    notice::set_text("烧录器硬件初始化中，请稍后。。。");
    delay::process_events();
    delay::ms(5000);
    reconnect();
    delay::process_events();
    delay::ms(500);

    erase_write_restart(fw);
}

void antosrec_resume(const std::string& srec_name) {
    auto& s = ws();
    s.tx_flag = false;
    hid_link().update_unfinished = true;
    PackedFirmware fw;
    if (!pack_firmware(srec_name, fw)) return;
    erase_write_restart(fw);
}

bool answered_by_boot_loader() { return ws().WriteorRead_ERR_Flag && ws().header == cmd::IapHeader; }
