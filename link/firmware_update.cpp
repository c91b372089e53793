#include "link/firmware_update.h"

#include "core/working_state.h"
#include "files/firmware_list.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "link/download_notice.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

constexpr size_t kMaxFrameData = 48;
constexpr int kReplyTimeoutMs = 3000;
constexpr int kReenumerateMs = 15000;
constexpr int kReenumeratePollMs = 500;
constexpr size_t kMaxFirmwareFile = 8u << 20;

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes the hexadecimal text after the record type; false when it is not whole bytes.
bool hex_bytes(std::string_view text, std::vector<uint8_t>& out) {
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    return true;
}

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
    std::vector<uint8_t> payload{static_cast<uint8_t>(w.address >> 24), static_cast<uint8_t>(w.address >> 16),
                                 static_cast<uint8_t>(w.address >> 8), static_cast<uint8_t>(w.address)};
    payload.insert(payload.end(), w.data.begin(), w.data.end());
    return iap_frame(cmd::IapWrite, payload);
}

FirmwareFile read_firmware_file(const std::string& path) {
    FirmwareFile file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.error = "固件文件无法读取：" + path;
        return file;
    }
    std::string line;
    size_t total = 0;
    int number = 0;
    std::vector<uint8_t> bytes;
    while (std::getline(in, line)) {
        ++number;
        total += line.size() + 1;
        if (total > kMaxFirmwareFile) {
            file.error = "固件文件过大：" + path;
            return file;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        FirmwareLine fl;
        if (line.find(kStandInMarker) != std::string::npos) file.stand_in = true;
        if (line.size() >= 3 && line[1] == '3') {
            // S3: count, 4-byte address, data, checksum; the count covers the rest.
            if (line[0] != 'S' || !hex_bytes(std::string_view(line).substr(2), bytes) || bytes.size() < 6 ||
                bytes[0] != bytes.size() - 1) {
                file.error = "固件文件第 " + std::to_string(number) + " 行不是有效的S3记录：" + path;
                return file;
            }
            unsigned sum = 0;
            for (uint8_t b : bytes) sum += b;
            if ((sum & 0xFF) != 0xFF) {
                file.error = "固件文件第 " + std::to_string(number) + " 行校验和错误：" + path;
                return file;
            }
            fl.is_data = true;
            fl.record.address = static_cast<uint32_t>(bytes[1]) << 24 | bytes[2] << 16 | bytes[3] << 8 | bytes[4];
            fl.record.data.assign(bytes.begin() + 5, bytes.end() - 1);
            if (fl.record.data.size() > kMaxFrameData ||
                fl.record.address > 0xFFFFFFFFu - static_cast<uint32_t>(fl.record.data.size())) {
                file.error = "固件文件第 " + std::to_string(number) + " 行地址或长度超出范围：" + path;
                return file;
            }
            std::string text(fl.record.data.begin(), fl.record.data.end());
            if (text.find(kStandInMarker.substr(0, 16)) != std::string::npos) file.stand_in = true;
        }
        file.lines.push_back(std::move(fl));
    }
    if (in.bad()) file.error = "固件文件无法读取：" + path;
    if (file.error.empty() &&
        std::none_of(file.lines.begin(), file.lines.end(), [](const FirmwareLine& l) { return l.is_data; }))
        file.error = "固件文件中没有数据记录：" + path;
    return file;
}

std::vector<IapWrite> group_firmware(const FirmwareFile& file) {
    std::vector<IapWrite> frames;
    const auto& lines = file.lines;
    size_t i = 0;
    int counter = 0;
    auto joins = [](const IapWrite& w, const FirmwareRecord& r) {
        return r.address == w.address + w.data.size() && w.data.size() + r.data.size() <= kMaxFrameData;
    };
    while (i < lines.size()) {
        const FirmwareLine& first = lines[i++];
        ++counter;
        if (!first.is_data) continue;
        IapWrite w{first.record.address, first.record.data, 0};
        bool second_joined = false;
        if (i < lines.size()) {
            const FirmwareLine& second = lines[i];
            if (!second.is_data) { ++i; ++counter; }
            else if (joins(w, second.record)) {
                w.data.insert(w.data.end(), second.record.data.begin(), second.record.data.end());
                second_joined = true;
                ++i; ++counter;
            }
            // an S3 record that cannot join starts the next group
        }
        if (second_joined && i < lines.size()) {
            const FirmwareLine& third = lines[i];
            if (!third.is_data) { ++i; ++counter; }
            else if (joins(w, third.record)) {
                w.data.insert(w.data.end(), third.record.data.begin(), third.record.data.end());
                ++i; ++counter;
            }
        }
        w.lines_read = counter;
        frames.push_back(std::move(w));
    }
    return frames;
}

int GetFile_line(const std::string& src) {
    std::ifstream in(src, std::ios::binary);
    if (!in) return 0;
    int lines = 0;
    char last = '\n';
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        auto n = in.gcount();
        lines += static_cast<int>(std::count(buf, buf + n, '\n'));
        last = buf[n - 1];
    }
    if (last != '\n') ++lines;
    return lines;
}

bool accepts_stand_in_firmware(const hid::HidDevice& dev) { return dev.path().rfind("sim:", 0) == 0; }

namespace {

// The firmware file read, checked and packed into write frames.
struct PackedFirmware {
    std::vector<IapWrite> frames;
    int total_lines = 0;
};

// Reads and checks the file before the programmer is touched; false (tx_flag
// set, message shown) when it cannot be sent.
bool pack_firmware(const std::string& srec_name, PackedFirmware& out) {
    FirmwareFile file = read_firmware_file(srec_name);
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
    out.total_lines = GetFile_line(srec_name);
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

    // progress
    notice::set_range(fw.total_lines);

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
    notice::set_range(fw.total_lines);
    erase_write_restart(fw);
}

bool answered_by_boot_loader() { return ws().WriteorRead_ERR_Flag && ws().header == cmd::IapHeader; }

const char* const kUpdateWayOut = "固件更新未完成！请重新插拔烧写器，再点击下载程序继续更新固件。";
