/*
 * Carries command frames between the working state and the selected programmer, and keeps the list
 * of attached programmers. Senders build a frame from one of the images with build_command_frame
 * and write it to hid_link().CurrentDevice. receive_ack reads the answer and parse_reply spreads
 * it into the ws() reply fields. HidCtlDeviceChange rebuilds the device list through
 * HidCtlEnumerate and opens the first programmer through DevListBoxClick. DeviceCommand guards
 * share a depth counter and a flag with report_failure, so a nested command shows at most one
 * failure box.
 */
#include "link/hid_link.h"

#include "core/main_hooks.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <chrono>
#include <cstring>

const char* const kCommError2 = "通信错误2请检查烧写器是否连接正确！";
const char* const kDeviceConnected = "设备已连接";
const char* const kDeviceDisconnected = "设备已断开";
const char* const kNoAccessStatus = "无访问权限！";
const char* const kUdevRulesFile = "70-halden-programmer.rules";

// With no device selected this is false, so link_error_text falls back to kCommError2.
bool programmer_access_denied() {
    const hid::DevicePtr& dev = hid_link().CurrentDevice;
    return dev && !dev->is_open() && dev->access_denied();
}

std::string no_access_message() {
    const hid::DevicePtr& dev = hid_link().CurrentDevice;
    const std::string node = dev ? dev->path() : std::string();
    // The node is named only when the path is non-empty; the rules file path is ws().file_path
    // followed directly by the file name, with no separator added.
    return "烧写器已连接，但当前用户没有打开它的权限" + (node.empty() ? std::string() : "（" + node + "）") +
           "！\n请安装udev规则后重新插拔烧写器：\nsudo cp " + ws().file_path + kUdevRulesFile +
           " /etc/udev/rules.d/\nsudo udevadm control --reload";
}

std::string link_error_text() { return programmer_access_denied() ? no_access_message() : kCommError2; }

const char* const kUpdateWayOut = "固件更新未完成！请重新插拔烧写器，再点击下载程序继续更新固件。";

std::string no_programmer_text() {
    return hid_link().update_unfinished ? std::string(kCommError2) + "\n" + kUpdateWayOut : std::string(kCommError2);
}

namespace {

// receive_ack reads in short slices so that the event loop runs while it waits.
constexpr int kReadSliceMs = 10;

void set_status_panel1(const char* text) {
    hid_link().status_panel1 = text;
    if (main_hooks().set_status) main_hooks().set_status(1, text);
}

// A reported length of 0 or 1 (no room past the ID byte) or above 65 becomes 65, so writes and
// reads never pass the 65-byte local buffers; 64 stays 64.
int report_length(int reported) {
    return (reported <= 1 || reported > kReportLength) ? kReportLength : reported;
}

enum class SendResult { NoDevice, Sent, Failed };

SendResult send_frame(const Image& image, uint8_t dlength, int32_t dsaddr, uint8_t dcommand) {
    hid::DevicePtr dev = hid_link().CurrentDevice;
    if (!dev) return SendResult::NoDevice;
    WorkingState& s = ws();
    uint8_t report[kReportLength];
    // Header, end byte and checksum are stored before building, so the working state mirrors the
    // last frame built; check_s is 0 for a refused frame.
    s.header = kFrameHeader;
    s.data_eof = kFrameEnd;
    int sum = build_command_frame(report, dlength, dsaddr, dcommand, image);
    if (sum < 0) {
        s.check_s = 0;
        return SendResult::Failed;
    }
    s.check_s = static_cast<uint8_t>(sum);
    // Discards waiting input so that the next receive_ack reads this frame's answer, not an older
    // one.
    dev->drain();
    bool ok = dev->write(report, static_cast<size_t>(report_length(dev->output_report_length())));
    return ok ? SendResult::Sent : SendResult::Failed;
}

} // namespace

int build_command_frame(uint8_t* report, uint8_t dlength, int32_t dsaddr, uint8_t dcommand, const Image& image) {
    std::memset(report, 0, kReportLength);
    // The length is tested after the memset, so a refused frame leaves the report all zero.
    if (dlength > kMaxFrameLength) return -1;
    // Only the low 16 bits of dsaddr go into the frame; the data are still taken from the full
    // dsaddr.
    const uint8_t hi = static_cast<uint8_t>((dsaddr >> 8) & 0xFF);
    const uint8_t lo = static_cast<uint8_t>(dsaddr & 0xFF);
    uint8_t sum = static_cast<uint8_t>(dlength + dcommand + hi + lo);
    report[1] = kFrameHeader;
    report[2] = dlength;
    report[3] = dcommand;
    report[4] = hi;
    report[5] = lo;
    // L counts the command and the two address bytes. For example, L = 35 carries 32 data bytes,
    // with the sum at report[38] and the end at report[39]. The largest L, 60, puts the end at
    // report[64], the last byte.
    const int n = dlength - 3;
    if (n > 0) {
        // Bytes of the image at dsaddr .. dsaddr + n - 1; those outside the
        // image stay 0x00 (and add nothing to the sum).
        const int64_t first = dsaddr;
        // Clips to the image: dsaddr = -2 with n = 4 gives begin 0 and end 2, filling report[8]
        // and report[9] while report[6] and report[7] stay 0.
        const int64_t begin = std::max<int64_t>(first, 0);
        const int64_t end = std::min<int64_t>(first + n, static_cast<int64_t>(kImageSize));
        for (int64_t a = begin; a < end; ++a) {
            uint8_t b = image[static_cast<size_t>(a)];
            report[6 + (a - first)] = b;
            sum = static_cast<uint8_t>(sum + b);
        }
    }
    report[dlength + 3] = sum;
    report[dlength + 4] = kFrameEnd;
    return sum;
}

void parse_reply(WorkingState& s) {
    auto& r = s.rbuf;
    s.header = r[1];
    s.data_lth = r[2];
    s.command = r[3];
    // L counts the command byte, so data_lth - 1 data bytes follow it. data_lth 0 gives -1 and
    // copies nothing. data_buf is filled from index 1.
    const int n = std::min<int>(s.data_lth - 1, kMaxReplyData);
    for (int i = 1; i <= n; ++i) s.data_buf[i] = r[3 + i];
    const int cs = s.data_lth + 3;
    const int eof = s.data_lth + 4;
    // L = 5 puts the checksum at r[8] and the end byte at r[9]; from L = 61 the end byte, and from
    // L = 62 the checksum, lie past the report and read 0.
    s.check_s = cs < kReportLength ? r[cs] : 0;
    s.data_eof = eof < kReportLength ? r[eof] : 0;
    // Byte 0 (the report ID) is left as it is.
    std::fill(r.begin() + 1, r.end(), 0);
}

namespace {
// The flag is cleared when the outermost guard is entered and when it is left, so each top-level
// command starts with no failure shown.
int g_command_depth = 0;
bool g_failure_reported = false;
} // namespace

DeviceCommand::DeviceCommand() {
    if (g_command_depth++ == 0) g_failure_reported = false;
}

DeviceCommand::~DeviceCommand() {
    if (--g_command_depth == 0) g_failure_reported = false;
}

bool DeviceCommand::running() { return g_command_depth > 0; }
bool DeviceCommand::failure_reported() { return g_command_depth > 0 && g_failure_reported; }

void report_failure(const std::string& text, msg::Kind kind) {
    // Outside any command every failure is shown.
    if (g_command_depth > 0) {
        if (g_failure_reported) return;
        g_failure_reported = true;
    }
    msg::backend()->show(kind, text, {});
}

std::string parameter_page_refusal(std::string_view failed) {
    const std::string& file = ws().unread_parameter_file;
    if (file.empty()) return {};
    return std::string(failed) + "芯片参数文件未能读取：\n" + file + "\n请检查该文件后重新选择芯片！";
}

HidLink& hid_link() {
    static HidLink link;
    return link;
}

void set_receive_timeout(int ms) { hid_link().receive_timeout_ms = std::max(0, ms); }
int receive_timeout() { return hid_link().receive_timeout_ms; }

void send_command(uint8_t dlength, int32_t dsaddr, uint8_t dcommand) {
    WorkingState& s = ws();
    s.WriteorRead_ERR_Flag = true;
    if (send_frame(s.file_buf, dlength, dsaddr, dcommand) == SendResult::Failed) {
        report_failure(link_error_text());
        s.WriteorRead_ERR_Flag = false;
    }
}

void send_command_eeprom(uint8_t dlength, int32_t dsaddr, uint8_t dcommand) {
    send_frame(ws().file_eeprom_buf, dlength, dsaddr, dcommand);
}

void send_command_bootloaderflash(uint8_t dlength, int32_t dsaddr, uint8_t dcommand) {
    send_frame(ws().file_bootloadrom_buf, dlength, dsaddr, dcommand);
}

void receive_ack() {
    using clock = std::chrono::steady_clock;
    WorkingState& s = ws();
    // The flag is set first and cleared only on failure, so it tells whether this read succeeded.
    s.WriteorRead_ERR_Flag = true;
    bool ok = false;
    if (hid::DevicePtr dev = hid_link().CurrentDevice) {
        const int length = report_length(dev->input_report_length());
        const int timeout = receive_timeout();
        const auto start = clock::now();
        int waited = 0;  // sum of the slices that ran out
        uint8_t buf[kReportLength] = {};
        for (;;) {
            // A 3000 ms time-out gives at most 300 slices of 10 ms. The wall clock ends the wait
            // as well when process_events takes long. A time-out of 0 makes one read with a 0 ms
            // wait.
            const int slice = std::min(kReadSliceMs, timeout - waited);
            int n = dev->read(buf, static_cast<size_t>(length), std::max(slice, 0));
            if (n > 0) {
                std::memcpy(s.rbuf.data(), buf, static_cast<size_t>(std::min(n, length)));
                ok = true;
                break;
            }
            // A read error ends the wait at once instead of retrying.
            if (n < 0) break;
            waited += std::max(slice, 0);
            auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count();
            if (waited >= timeout || elapsed >= timeout) break;
            delay::process_events();
        }
    }
    if (!ok) {
        report_failure(link_error_text());
        s.WriteorRead_ERR_Flag = false;
    }
    // The fields are parsed even after a failure, from the rbuf that the last parse cleared.
    parse_reply(s);
    if (ok && s.header == kFrameHeader) hid_link().update_unfinished = false;
}

std::string DeviceName(const hid::HidDevice& HidDev) { return hid::device_name(HidDev); }

bool is_programmer(const hid::HidDevice& dev) {
    return dev.vendor_id() == hid::kProgrammerVendorId && dev.product_id() == hid::kProgrammerProductId;
}

void HidCtlDeviceChange() {
    HidLink& l = hid_link();
    // Every listed device is closed before the list is dropped, and HidCtlEnumerate always returns
    // true, so each enumerated device is offered to it.
    for (auto& e : l.DevListBox)
        if (e.device) e.device->close();
    l.CurrentDevice.reset();
    l.DevListBox.clear();
    l.DevListBox_ItemIndex = -1;
    if (l.HidCtl) {
        std::vector<hid::DevicePtr> all = l.HidCtl->enumerate();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] && !HidCtlEnumerate(all[i], static_cast<int>(i))) break;
    }
    if (!l.DevListBox.empty()) {
        l.DevListBox_ItemIndex = 0;
        DevListBoxClick();
    }
}

bool HidCtlEnumerate(const hid::DevicePtr& HidDev, int /*Idx*/) {
    HidLink& l = hid_link();
    if (is_programmer(*HidDev)) {
        l.DevListBox.push_back({DeviceName(*HidDev), HidDev});
        set_status_panel1(kDeviceConnected);
    }
    // A non-programmer leaves "connected" as it stands and otherwise writes "disconnected", so one
    // programmer found earlier is not overwritten.
    if (l.status_panel1 != kDeviceConnected) set_status_panel1(kDeviceDisconnected);
    return true;
}

void DevListBoxClick() {
    HidLink& l = hid_link();
    // Reset first, so that an empty list or an index out of range leaves no device selected.
    l.CurrentDevice.reset();
    const int i = l.DevListBox_ItemIndex;
    if (!l.DevListBox.empty() && i >= 0 && i < static_cast<int>(l.DevListBox.size())) {
        l.CurrentDevice = l.DevListBox[static_cast<size_t>(i)].device;
        // No data handler is ever attached, so a device that does not open
        // needs nothing more here; its writes and reads fail and say so.
        if (l.CurrentDevice) l.CurrentDevice->open();
    }
}

void FormActivate() { DevListBoxClick(); }

void HidCtlArrival(const hid::DevicePtr& HidDev) {
    set_status_panel1(HidDev && is_programmer(*HidDev) ? kDeviceConnected : kDeviceDisconnected);
}

void HidCtlRemoval(const hid::DevicePtr& HidDev) {
    if (HidDev && is_programmer(*HidDev)) set_status_panel1(kDeviceDisconnected);
}

void link_start() {
    HidLink& l = hid_link();
    // Stopping first lets link_start be called again without leaving a second controller or open
    // devices.
    link_stop();
    l.HidCtl = hid::make_controller();
    l.HidCtl->on_arrival = [](const hid::DevicePtr& d) { HidCtlArrival(d); };
    l.HidCtl->on_removal = [](const hid::DevicePtr& d) { HidCtlRemoval(d); };
    // Handlers are attached before the first device change and before monitoring starts, so no
    // event arrives unhandled.
    l.HidCtl->on_device_change = [] { HidCtlDeviceChange(); };
    HidCtlDeviceChange();
    l.HidCtl->start_monitoring();
}

void link_stop() {
    HidLink& l = hid_link();
    // Watching stops before the devices are closed and the list cleared; the controller is dropped
    // last.
    if (l.HidCtl) l.HidCtl->stop_monitoring();
    for (auto& e : l.DevListBox)
        if (e.device) e.device->close();
    l.DevListBox.clear();
    l.DevListBox_ItemIndex = -1;
    l.CurrentDevice.reset();
    l.HidCtl.reset();
}
