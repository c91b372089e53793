#include "link/programming.h"

#include "core/main_hooks.h"
#include "core/working_state.h"
#include "core/settings.h"
#include "core/hex_text.h"
#include "core/check_values.h"
#include "link/download_command.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "options/option_dispatch.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <stdexcept>

const char* const kIdOutsideRom = "器件ID地址超出ROM范围，请重新设置ID起始地址！";
const char* const kIdTooLarge = "器件ID超出ID长度可表示的范围，请重新设置初始ID！";
const char* const kAskProgramLast = "烧写程序将为上次下载内容!";
const char* const kPinCheckError = "管脚检测错误,请查看芯片是否插入正确!";
const char* const kProgramResultUnknown = "烧写器没有回应编程命令，该芯片的编程结果未知！";
const char* const kIdMayBeWritten = "该芯片可能已写入器件ID：";
const char* const kNextIdIs = "下一个器件ID：";

namespace {

constexpr int kProgramReplyTimeoutMs = 10000;

using hextext::hex2;
using hextext::hex4;

// The hex digits of an ID of len bytes; a 64-bit value never needs more than 16,
// whatever len holds (2 * len may be no int).
int id_digits(int len) { return static_cast<int>(std::clamp<int64_t>(int64_t{2} * len, 0, 16)); }

// Shows the programmer's error reply (0xF2) as its text.
void show_program_error() {
    const auto& s = ws();
    const auto byte = [&s](int n) { return s.data_buf[static_cast<size_t>(n) + 1]; };  // data bytes from 0
    switch (byte(0)) {
    case 1:
        msg::plain("Command error!");
        break;
    case 3: {
        const unsigned address = byte(1) * 256u + byte(2);
        if (address >= 0x7D00) {
            msg::plain(kPinCheckError);
        } else {
            msg::info("Chip Addr:" + hex4(address) + " " + "Data:" + hex2(byte(4)) + "\n" +
                      "Flash_buffer data:" + hex2(byte(3)) + "\n" + "file_buffer data:" + hex2(s.file_buf[address]));
        }
        break;
    }
    case 5:
        msg::plain("Check_sum error!");
        break;
    default:
        break;
    }
}

// The next ID reaches the settings file at once, so that a crash or a power cut
// between two chips never hands out the same number twice. The dialog's initial ID
// follows it too, so reopening the dialog continues where a restart would.
void save_current_id() {
    auto& s = ws();
    s.id_start_text = hextext::hex_digits(static_cast<uint64_t>(s.id_current), id_digits(s.id_len));
    try {
        write_Update_CM();
    } catch (const std::exception& e) {
        msg::error(e.what());
    }
}

} // namespace

std::string id_hex(uint64_t value, int digits) { return hextext::hex_digits(value, digits); }

uint64_t id_value(const std::string& text) {
    if (!ishex(text)) return 0;
    return static_cast<uint32_t>(strtohex(text));
}

uint64_t id_max(int len) { return (uint64_t{1} << (8 * std::clamp(len, 1, 4))) - 1; }

void normalise_id_len() {
    auto& s = ws();
    if (s.id_len != 2 && s.id_len != 3) s.id_len = 2;
    s.id_len_text = std::to_string(s.id_len);
}

void reset_ids_for_dialog() {
    auto& s = ws();
    normalise_id_len();
    const size_t digits = static_cast<size_t>(2 * s.id_len);
    if (s.id_start_text.size() > digits) s.id_start_text = s.id_start_text.substr(s.id_start_text.size() - digits);
    s.id_start = static_cast<int64_t>(id_value(s.id_start_text));
    s.id_current = s.id_start;
    s.idStep = 1;
}

bool step_id(bool forward) {
    auto& s = ws();
    const int64_t next = forward ? s.id_current + s.idStep : s.id_current - s.idStep;
    if (next < 0) return false;
    s.id_current = next;
    return true;
}

std::string device_id_problem() {
    const auto& s = ws();
    const int64_t first = s.id_addr_start;
    const int64_t last = s.id_addr_start + s.id_len - 1;
    if (s.id_len < 1 || first < s.rom_addr_start || last > s.rom_addr_end || last >= static_cast<int64_t>(kImageSize))
        return kIdOutsideRom;
    if (s.id_current < 0 || static_cast<uint64_t>(s.id_current) > id_max(s.id_len)) return kIdTooLarge;
    return {};
}

std::string write_device_id() {
    auto& s = ws();
    if (std::string problem = device_id_problem(); !problem.empty()) return problem;
    uint64_t id = static_cast<uint64_t>(s.id_current);
    for (int i = s.id_len - 1; i >= 0; --i) {
        s.file_buf[static_cast<size_t>(s.id_addr_start + i)] = static_cast<uint8_t>(id & 0xFF);
        id >>= 8;
    }
    refresh_hexeditor();
    if (main_hooks().show_rom_address) main_hooks().show_rom_address(static_cast<int>(s.id_addr_start));
    // The ID changed the ROM: the check values that go to the programmer follow it.
    acount_checksum();
    show_config();
    return {};
}

bool program_chip(ProgramPanel& panel) {
    auto& s = ws();
    DeviceCommand running;
    bool programmed = false;
    panel.set_buttons_enabled(false);
    panel.set_id_controls_enabled(false);
    s.rbuf_length = 0;

    const auto finish = [&panel, &programmed] {
        panel.set_id_controls_enabled(true);
        panel.set_buttons_enabled(true);
        return programmed;
    };

    // What needs no programmer is checked first. A download of the image sends
    // the chip's parameter page with it: not a blank or partial one. An unread
    // page leaves no ROM range either, so it is named before the ID is judged
    // against that range.
    if (panel.id_config() || panel.download()) {
        if (const std::string refusal = parameter_page_refusal("编程失败！"); !refusal.empty()) {
            report_failure(refusal);
            return finish();
        }
    }
    // A program that the options no longer fit is not written cut.
    if (panel.download()) {
        if (const std::string refusal = program_past_rom_refusal(); !refusal.empty()) {
            report_failure(refusal);
            return finish();
        }
    }
    // The ID is checked before anything goes to the programmer.
    if (panel.id_config()) {
        const std::string problem = device_id_problem();
        if (!problem.empty()) {
            report_failure(problem);
            return finish();
        }
    }

    // Without a programmer there is nothing to link to.
    if (!hid_link().CurrentDevice) {
        report_failure(no_programmer_text());
        return finish();
    }
    if (!s.com_opened) s.com_opened = com_link();

    send_command(cmd::LenBare, 0, cmd::Link);
    delay::ms(1000);

    if (panel.id_config()) {
        // Checked again where the bytes are written: the settings are read now,
        // after the link and the pause, not when the command started.
        if (const std::string problem = write_device_id(); !problem.empty()) {
            report_failure(problem);
            return finish();
        }
        panel.set_download_box(true, false);
    } else {
        panel.set_download_box(panel.download(), true);
    }

    if (panel.download()) {
        send_command(cmd::LenBare, 0, cmd::StartDownload);
        delay::ms(1000);
        panel.set_status("数据下载中......");
        const bool ok = down_load();
        panel.set_progress(0);
        if (!ok) return finish();
    } else if (!msg::question(kAskProgramLast)) {
        return finish();
    }

    delay::ms(1000);
    panel.set_status("下载完毕!");
    send_command(cmd::LenBare, 0, cmd::Link);
    delay::ms(500);
    // The program command has gone out when it was written to a programmer:
    // from then on the chip may carry the ID, whatever becomes of the answer.
    send_command(cmd::LenBare, 0, cmd::Program);
    const bool program_sent = hid_link().CurrentDevice && s.WriteorRead_ERR_Flag;
    delay::ms(5000);
    {
        ScopedReceiveTimeout wait(kProgramReplyTimeoutMs);
        receive_ack();
    }
    const bool answered = s.WriteorRead_ERR_Flag && (s.command == cmd::Error || s.command == cmd::Programmed);

    if (program_sent && !answered && panel.id_config()) {
        // No answer (or none that can be read): the chip may have been written
        // with this ID. Count it as used, so that no second chip gets it.
        const std::string written = id_hex(static_cast<uint64_t>(s.id_current), id_digits(s.id_len));
        if (panel.auto_increase()) {
            step_id(true);
            panel.show_next_id(id_hex(static_cast<uint64_t>(s.id_current), id_digits(s.id_len)));
            save_current_id();
        }
        const std::string next = id_hex(static_cast<uint64_t>(s.id_current), id_digits(s.id_len));
        msg::warning(std::string(kProgramResultUnknown) + "\n" + kIdMayBeWritten + written + "\n" +
                     kNextIdIs + next);
    } else if (s.command == cmd::Error) {
        show_program_error();
    } else if (s.command == cmd::Programmed) {
        programmed = true;
        panel.set_status("编程完毕!");
        panel.set_progress(0);
        if (panel.id_config() && panel.auto_increase()) {
            // An ID past what id_len bytes hold is refused by the range check of
            // the next command rather than wrapping to a number already used.
            step_id(true);
            panel.show_next_id(id_hex(static_cast<uint64_t>(s.id_current), id_digits(s.id_len)));
        }
        if (panel.id_config()) save_current_id();
    }

    send_command(cmd::LenBare, 0, cmd::Link);
    delay::ms(500);
    return finish();
}
