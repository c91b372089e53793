/*
 * Drives the programmer over the HID link. com_link opens the device, sends the link frame and
 * shows the firmware version. down_load sends the image row by row over the ranges from
 * download_ranges and updates the progress bar. eeprom_down_load and bootloader_down_load send the
 * side images through send_side_image. Each frame is followed by receive_ack, which leaves the
 * reply code in ws().command for the check that follows. A failure is reported through
 * report_failure, and end_failed_download gives the main window back to the user.
 */
#include "link/transfer.h"

#include "chip/chip.h"
#include "core/main_hooks.h"
#include "link/hid_link.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <cmath>
#include <cstdio>

const char* const kFirmwareNotice = "请确保烧写器固件与本版本软件一致，则会影响烧写结果！";
const char* const kFirmwareVersionPrefix = "固件版本:  ";
const char* const kReadFailed = "读取失败！";

namespace {

void set_status(int panel, const std::string& text) {
    if (main_hooks().set_status) main_hooks().set_status(panel, text);
}

// A failed transfer hands the main window back to the user.
void end_failed_download() {
    auto& h = main_hooks();
    if (h.close_download_window) h.close_download_window();
    if (h.set_main_enabled) h.set_main_enabled(true);
    if (h.set_control_enabled) h.set_control_enabled("btnMakeMC", true);
}

// Always returns false, so callers can end with return link_failed().
bool link_failed() {
    if (programmer_access_denied()) {
        // Attached but not ours to open: say that and how to fix it, not "no programmer".
        set_status(0, std::string(kFirmwareVersionPrefix) + kNoAccessStatus);
        report_failure(no_access_message());
        return false;
    }
    set_status(0, std::string(kFirmwareVersionPrefix) + kReadFailed);
    // Within a command whose link has already said why, once is enough.
    report_failure(kFirmwareNotice, msg::Kind::Info);
    return false;
}

// Sends offsets 0..end of one of the two side images; every frame goes out.
bool send_side_image(int32_t end, uint8_t command, void (*sender)(uint8_t, int32_t, uint8_t)) {
    // Unlike down_load, this sends every frame even after a bad reply: ok records any reply other
    // than SideRowTaken, and one failure is reported at the end.
    bool ok = true;
    for (int i = 0, n = range_frames(0, end); i < n; ++i) {
        sender(cmd::LenRow, i * cmd::kRowBytes, command);
        receive_ack();
        if (ws().command != cmd::SideRowTaken) ok = false;
        delay::process_events();
    }
    if (!ok) {
        report_failure(kCommError2);
        end_failed_download();
    }
    return ok;
}

} // namespace

std::string wrong_data_reply_text(int32_t address, uint8_t reply) {
    char t[160];
    // Only the low 16 bits of the address are shown, so 0x12345 appears as 0x2345.
    std::snprintf(t, sizeof t, "下载失败！烧写器对地址0x%04X的数据帧应答错误（应答0x%02X，应为0x12），下载已停止！",
                  static_cast<unsigned>(address) & 0xFFFFu, reply);
    return t;
}

std::string firmware_version_text(char separator) {
    // Reads the reply that a version request left in data_buf: bytes 1..5 = {1, 2, 23, 5, 9} with
    // '_' give "v1.2_2023.5.9".
    const auto& d = ws().data_buf;
    return "v" + std::to_string(d[1]) + "." + std::to_string(d[2]) + separator + "20" + std::to_string(d[3]) + "." +
           std::to_string(d[4]) + "." + std::to_string(d[5]);
}

bool com_link() {
    auto& link = hid_link();
    if (!link.CurrentDevice) return link_failed();
    // One more try to open it; a node this user may not open is told as such.
    if (!link.CurrentDevice->is_open()) link.CurrentDevice->open();
    if (programmer_access_denied()) return link_failed();

    // The link frame written as it stands: a failed write is judged by the reply.
    hid::HidDevice& dev = *link.CurrentDevice;
    // At least 6 bytes, so the frame fits even if the device reports a shorter output report; byte
    // 0 stays 0x00 ahead of the frame.
    std::vector<uint8_t> report(size_t(std::max(dev.output_report_length(), 6)), 0);
    const uint8_t frame[] = {0x00, kFrameHeader, cmd::LenBare, cmd::Link, uint8_t(cmd::LenBare + cmd::Link), kFrameEnd};
    std::copy(std::begin(frame), std::end(frame), report.begin());
    // Pending input is discarded first, so receive_ack sees the reply to this frame and not an
    // earlier one.
    dev.drain();
    dev.write(report.data(), report.size());
    receive_ack();
    if (ws().command != cmd::LinkAck) return link_failed();

    send_command(cmd::LenBare, 0, cmd::Version);
    // With command cleared, a missing reply cannot pass as VersionData; without a version the link
    // still counts as made.
    ws().command = 0;
    receive_ack();
    if (ws().command == cmd::VersionData) set_status(0, firmware_version_text('_'));
    return true;
}

int range_frames(int32_t addr_start, int32_t addr_end) {
    // Counts the 16-byte rows touched, partial ones included: 0x0008..0x0017 covers rows 0 and 1,
    // giving 2; an end before the start gives 0.
    int n = addr_end / 16 - addr_start / 16 + 1;
    return n < 1 ? 0 : n;
}

std::vector<std::pair<int32_t, int32_t>> download_ranges() {
    const auto& s = ws();
    std::vector<std::pair<int32_t, int32_t>> r = {
        {s.rom_addr_start, s.rom_addr_end},
        {s.config_addr_start, s.config_addr_end},
        {s.config_pwaddr_start, s.config_pwaddr_end},
        {s.pin_addr_start, s.pin_addr_end},
        {s.chip_addr_start, s.chip_addr_end},
    };
    auto m = current_model();
    // At most one extra range: the FF000 family adds spec_cfg, other models add the MTP range if
    // they have one. The list order is the send order.
    if (m && family_of(*m) == Family::FF000) r.push_back({s.spec_cfg_start, s.spec_cfg_end});
    else if (m && chip(*m).download.mtp_range) r.push_back({s.mtprom_addr_start, s.mtprom_addr_end});
    return r;
}

std::string progress_percent(int position, int total) {
    // A total of 0 gives 0.00% instead of dividing by zero.
    double schedule = total > 0 ? double(position) / double(total) * 100.0 : 0.0;
    // Four significant digits first, then two decimals.
    char sig[32];
    // Example: 1 of 7 is 14.2857…, %.4g gives 14.29, shown as 14.29%; 1 of 30000 gives 0.003333,
    // shown as 0.00%.
    std::snprintf(sig, sizeof sig, "%.4g", schedule);
    char out[32];
    std::snprintf(out, sizeof out, "%.2f%%", std::strtod(sig, nullptr));
    return out;
}

bool down_load() {
    // The reply to the link frame is read but not checked; the 200 ms pause comes before the first
    // row.
    send_command(cmd::LenBare, 0, cmd::Link);
    receive_ack();
    delay::ms(200);

    const auto ranges = download_ranges();
    int total = 0;
    // The total over all ranges is counted first, so progress_start gets the final count.
    for (const auto& [a, b] : ranges) total += range_frames(a, b);

    auto& h = main_hooks();
    if (h.progress_start) h.progress_start(total);
    int position = 0;
    for (const auto& [start, end] : ranges) {
        for (int i = 0, n = range_frames(start, end); i < n; ++i) {
            const int32_t addr = start + 16 * i;
            send_command(cmd::LenRow, addr, cmd::ImageRow);
            ++position;
            // Progress moves before the reply is read, so the bar also counts a row that fails.
            if (h.progress_step) h.progress_step(position, progress_percent(position, total));
            receive_ack();
            const bool communication_flag = ws().command == cmd::ImageRowTaken;
            delay::process_events();
            if (!communication_flag) {
                // A failed read has said so already; a wrong answer is told here.
                if (ws().WriteorRead_ERR_Flag) report_failure(wrong_data_reply_text(addr, ws().command));
                end_failed_download();
                // Stops at the first row whose reply is not ImageRowTaken; the remaining rows and
                // ranges are not sent.
                return false;
            }
        }
    }
    return true;
}

int32_t eeprom_download_end(Model m) { return chip(m).download.eeprom_sent - 1; }

bool eeprom_down_load() {
    auto m = current_model();
    // With no model, or with eeprom_sent 0, end is -1: nothing is sent and the step counts as
    // done.
    int32_t end = m ? eeprom_download_end(*m) : -1;
    if (end < 0) return true;
    return send_side_image(end, cmd::EepromRow, send_command_eeprom);
}

bool bootloader_down_load() { return send_side_image(kBootloaderDownloadEnd, cmd::BootRow, send_command_bootloaderflash); }
