#include "link/read_command.h"

#include "chip/chip.h"
#include "core/program_reach.h"
#include "core/main_hooks.h"
#include "files/firmware_list.h"
#include "files/image_files.h"
#include "files/program_end.h"
#include "core/check_values.h"
#include "core/special_area.h"
#include "link/download_command.h"
#include "link/firmware_update.h"
#include "link/hid_link.h"
#include "link/read_back.h"
#include "options/option_dispatch.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <cstdio>
#include <exception>

const char* const kReadVersionMismatch = "读取失败！固件版本不一致，请点击下载程序！";
const char* const kReadIncomplete = "读取失败！数据未完整读出，缓冲区保持不变！";

const char* const kChipBlank = "芯片为空!";
const char* const kCommandError = "Command error!";
const char* const kPinError2 = "引脚错误2,检查芯片是否正确!";
const char* const kChecksumError = "Check_sum error!";

namespace {

ReadOutcome g_outcome = ReadOutcome::Done;

uint8_t& img(int64_t addr) {
    static uint8_t sink = 0;
    if (addr < 0 || addr >= int64_t(kImageSize)) return sink = 0;
    return ws().file_buf[size_t(addr)];
}

uint16_t word_hl(int64_t hi, int64_t lo) { return static_cast<uint16_t>((img(hi) << 8) | img(lo)); }

void put_low_first(int64_t addr, uint16_t value) {
    img(addr) = static_cast<uint8_t>(value & 0xFF);
    img(addr + 1) = static_cast<uint8_t>(value >> 8);
}

template <class F>
void call(const F& f) {
    if (f) f();
}

// ---- option copy and calibration words --------------------------------------------------

struct Calibration {
    uint16_t w[3];
};
constexpr Calibration kSetA{{0x04ED, 0x04D7, 0x04E2}};
constexpr Calibration kSetB{{0x08F7, 0x08CF, 0x08E3}};
constexpr Calibration kSetB2{{0x08F8, 0x08CE, 0x08E3}};
constexpr Calibration kSetC{{0x047C, 0x0468, 0x0472}};
constexpr Calibration kSetD{{0x0450, 0x043C, 0x0446}};
constexpr Calibration kSetE{{0x058B, 0x0571, 0x057E}};

void put_calibration(const Calibration& c) {
    for (int i = 0; i < 3; ++i) {
        img(0x7D0E + 2 * i) = static_cast<uint8_t>(c.w[i] >> 8);
        img(0x7D0F + 2 * i) = static_cast<uint8_t>(c.w[i] & 0xFF);
    }
}

void copy_options(int last) {
    const WorkingState& s = ws();
    for (int i = 0; i <= last; ++i) img(int64_t(s.config_pwaddr_start) + i) = img(int64_t(s.config_addr_start) + i);
}

// Calibration by a[2] AND 0xE0 (and a[8]) and image 0x7D22 by a[7].
void calibrate_by_a2(const uint8_t* a) {
    switch (a[2] & 0xE0) {
    case 0x20: case 0x40: case 0x60: case 0x80: put_calibration(kSetA); break;
    case 0xA0: put_calibration(kSetC); break;
    case 0x00:
        switch (a[8] & 0xC0) {
        case 0x40: put_calibration(kSetD); break;
        case 0x80: put_calibration(kSetE); break;
        case 0xC0: put_calibration(kSetA); break;
        default: break;
        }
        break;
    default: break;
    }
    switch (a[7] & 7) {
    case 3: case 7: img(0x7D22) = 1; break;
    case 0: case 1: case 2: case 5: img(0x7D22) = 0; break;
    default: break;
    }
}

// The option-area bytes that the chip keeps but the read leaves out of the image
// (option copy, calibration words and nearby bytes), rebuilt after a read.
void rebuild_option_copy(Model m) {
    WorkingState& s = ws();
    const ReadCommandFacts& f = chip(m).read_command;
    const int64_t A = s.config_addr_start;
    auto a = [&](int i) -> uint8_t& { return img(A + i); };
    // Two rebuilds change option bytes or depend on the order: the copy follows them.
    const bool copy_last =
        f.option_rebuild == OptionRebuild::CalibrationByF || f.option_rebuild == OptionRebuild::CalibrationByA5;
    if (f.option_copy_bytes && !copy_last) copy_options(f.option_copy_bytes - 1);

    switch (f.option_rebuild) {
    case OptionRebuild::None: break;
    case OptionRebuild::FirstByteTo4120: img(0x4120) = img(0x4100); break;
    case OptionRebuild::OptionsFrom213A:
        for (int i = 0; i < 6; ++i) a(i) = img(0x213A + i);
        break;
    case OptionRebuild::Clear2110And2130:
        for (int i = 0x2110; i <= 0x211F; ++i) img(i) = 0xFF;
        for (int i = 0x2130; i <= 0x213F; ++i) img(i) = 0xFF;
        break;
    case OptionRebuild::CalibrationByF: {
        static const uint8_t pairs[5][2] = {{0x01, 0x06}, {0x03, 0x05}, {0x05, 0x04}, {0x07, 0x03}, {0x09, 0x02}};
        const int F = (a(0) >> 4) & 7;
        if (F <= 4) {
            put_calibration(kSetA);
            a(6) = pairs[F][0];
            a(7) = pairs[F][1];
        } else if (F == 5) {
            put_calibration(kSetB2);
            a(6) = 0x0B;
            a(7) = 0x00;
        }
        break;
    }
    case OptionRebuild::CalibrationByA8: {
        const int k = a(8) & 7;
        if (k <= 4) put_calibration(kSetA);
        else if (k == 5) put_calibration(kSetB);
        break;
    }
    case OptionRebuild::CalibrationByA5: {
        const int k = a(5) & 7;
        if (k <= 4) put_calibration(kSetA);
        else if (k == 5) put_calibration(kSetB);
        break;
    }
    case OptionRebuild::CalibrationByA2: {
        uint8_t bytes[9];
        for (int i = 0; i < 9; ++i) bytes[i] = a(i);
        calibrate_by_a2(bytes);
        break;
    }
    case OptionRebuild::CalibrationByA8High: {
        const int k = a(8) & 0x38;
        if (k <= 0x20) put_calibration(kSetA);
        else if (k == 0x28) put_calibration(kSetB);
        const int low = a(8) & 7;
        img(0x7D22) = (low == 3 || low == 6 || low == 7) ? 1 : 0;
        break;
    }
    case OptionRebuild::LimitsAtF001: {
        const bool b = (a(2) & 0xE0) == 0x80;
        const uint16_t w[3] = {static_cast<uint16_t>(b ? 0x045B : 0x04C9), static_cast<uint16_t>(b ? 0x0471 : 0x04E2),
                               static_cast<uint16_t>(b ? 0x0488 : 0x04FB)};
        for (int i = 0; i < 3; ++i) {
            img(0xF001 + 2 * i) = static_cast<uint8_t>(w[i] >> 8);
            img(0xF002 + 2 * i) = static_cast<uint8_t>(w[i] & 0xFF);
        }
        break;
    }
    }
    if (f.option_copy_bytes && copy_last) copy_options(f.option_copy_bytes - 1);
}

// ---- read-back values ----------------------------------------------------------------------

void assign(StoredValue v, uint16_t value) {
    WorkingState& s = ws();
    switch (v) {
    case StoredValue::None: break;
    case StoredValue::Sum: s.file_check_sum2 = value; break;
    case StoredValue::Option: s.read_option_sum2 = value; break;
    case StoredValue::Eeprom: s.read_eeprom_sum2 = value; break;
    case StoredValue::Boot: s.read_crc_value_bootloader = value; break;
    }
}

std::string version_text(const WorkingState& s) {
    char t[64];
    std::snprintf(t, sizeof t, "v%d.%d_20%d.%d.%d", s.data_buf[1], s.data_buf[2], s.data_buf[3], s.data_buf[4],
                  s.data_buf[5]);
    return t;
}


// One exchange of the device part: send, check, read the reply, check.
bool exchange(uint8_t length, int32_t address, uint8_t command) {
    WorkingState& s = ws();
    send_command(length, address, command);
    if (!s.WriteorRead_ERR_Flag) return false;
    receive_ack();
    delay::process_events();
    return s.WriteorRead_ERR_Flag;
}

enum class DeviceResult { Ok, VersionMismatch, NoCatalogue, InBootLoader, LinkFailed, BlockFailed };

// Why the firmware catalogue gave no version for the model (device_part).
std::string g_catalogue_problem;

DeviceResult device_part(ReadBuffers& b, Model m) {
    WorkingState& s = ws();
    // Version query.
    send_command(cmd::LenBare, 0, cmd::Version);
    if (!s.WriteorRead_ERR_Flag) return DeviceResult::LinkFailed;
    s.command = 0;
    receive_ack();
    if (!s.WriteorRead_ERR_Flag) return DeviceResult::LinkFailed;
    // The boot loader of a cut-off update answers: nothing can be read from it.
    if (answered_by_boot_loader()) return DeviceResult::InBootLoader;
    if (s.command == cmd::VersionData) {
        const std::string shown = version_text(s);
        if (main_hooks().set_status) main_hooks().set_status(0, shown);
        // Without the catalogue's file name there is no version to compare:
        // say that, rather than calling it a mismatch.
        std::string file;
        if (!catalogue_firmware_file(file, g_catalogue_problem)) return DeviceResult::NoCatalogue;
        s.sVersion = firmware_version_of(file);
        if (shown != s.sVersion) return DeviceResult::VersionMismatch;
    }
    if (!exchange(cmd::LenBare, 0, cmd::Link)) return DeviceResult::LinkFailed;
    for (const ParamBlock& pb : read_param_blocks(m))
        if (!exchange(pb.length, pb.address, cmd::ParamBlock)) return DeviceResult::LinkFailed;
    if (!exchange(cmd::LenBare, 0, cmd::ReadStart)) return DeviceResult::LinkFailed;

    bool ok = read_code(b);
    // The boot-loader models read their EEPROM before the address box is set,
    // the other EEPROM models after it; each once.
    const bool eeprom_first = chip(m).memory.bootloader_page;
    if (ok && eeprom_first) ok = read_eeprom_code(b);
    if (ok && !eeprom_first && eeprom_last(m)) ok = read_eeprom_code(b);
    if (!ok && b.link_failed) return DeviceResult::LinkFailed;

    // End of the read and the closing link command; also after a bad block,
    // so that the programmer leaves its read.
    if (!exchange(cmd::LenBare, 0, cmd::ReadEnd)) return DeviceResult::LinkFailed;
    send_command(cmd::LenBare, 0, cmd::Link);
    if (!ok) return DeviceResult::BlockFailed;
    return s.WriteorRead_ERR_Flag ? DeviceResult::Ok : DeviceResult::LinkFailed;
}

} // namespace

ReadCommandHooks& read_hooks() {
    static ReadCommandHooks hooks;
    return hooks;
}

ReadOutcome last_read_outcome() { return g_outcome; }

std::vector<ParamBlock> read_param_blocks(Model m) {
    const Chip& c = chip(m);
    switch (c.memory.family) {
    case Family::F7D00: return {{0x7D00, cmd::LenParamPage}};
    case Family::F8D00: return {{0x8D00, cmd::LenParamPage}};
    case Family::FF000: break;
    }
    if (c.read_command.third_param_block)
        return {{0xF000, cmd::LenParamF000}, {0xF039, cmd::LenParamF000}, {0xF072, cmd::LenParamF000}};
    return {{0xF000, cmd::LenParamF000}, {0xF039, cmd::LenParamF000}};
}

void set_read_back_values() {
    WorkingState& s = ws();
    auto model = current_model();
    if (!model) return;
    const Model m = *model;
    const int64_t A = s.config_addr_start;
    const int64_t Cp = s.config_pwaddr_start;
    const uint8_t a0 = img(A);
    const int M = a0 & 7;
    const int F = (a0 >> 4) & 7;

    const StoredValues& v = chip(m).read_command.stored;
    switch (v.rule) {
    case StoredRule::ByFOptionCopy:
        if (F == 5 && M == 7) s.file_check_sum2 = word_hl(Cp + 0x19, Cp + 0x18);
        else if (F == 3 || F == 5) s.file_check_sum2 = word_hl(Cp + 0x1B, Cp + 0x1A);
        else if (F == 6) s.checksum_show = false;
        return;
    case StoredRule::ByFImage:
        if (F == 3 || (F == 5 && M == 7)) s.file_check_sum2 = word_hl(0x215B, 0x215A);
        else if (F == 5) s.file_check_sum2 = word_hl(0x215D, 0x215C);
        else if (F == 6) s.checksum_show = false;
        return;
    case StoredRule::Pairs: break;
    }
    if (v.base == StoredBase::None) return;
    const int64_t base = v.base == StoredBase::OptionArea ? A : v.base == StoredBase::OptionCopy ? Cp : 0;
    if (v.variant < 0 || M == v.variant) {
        for (const StoredPair& p : v.when) assign(p.value, word_hl(base + p.hi, base + p.lo));
    } else {
        assign(v.otherwise.value, word_hl(base + v.otherwise.hi, base + v.otherwise.lo));
    }
}

void read_rebuild() {
    WorkingState& s = ws();
    auto model = current_model();
    if (model) rebuild_option_copy(*model);
    if (model && chip(*model).read_command.mask_rom_words) {
        const int32_t first = std::max(s.rom_addr_start, 0);
        const int32_t last = std::min<int32_t>(s.pin_addr_start - 1, int32_t(kImageSize) - 1);
        for (int32_t a = first | 1; a <= last; a += 2) s.file_buf[size_t(a)] &= 0x3F;
    }
    call(read_hooks().clear_status_label);
    acount_checksum();
    // The program end of the program read: the ROM the chip's options give, on
    // every model with one, so that no earlier program's end survives the read.
    programend::end_of_rom();
    const std::optional<int32_t> E = model ? eeprom_last(*model) : std::nullopt;
    if (E) put_low_first(special_area::address(special_area::kEepromEnd), static_cast<uint16_t>(*E));
    call(read_hooks().close_read_window);
    anal_cfg();
    s.checksum_show = true;
    set_read_back_values();
    show_config();
    refresh_hexeditor();
    if (read_hooks().position_rom_view) {
        const int row = (s.rom_addr_start + 0x60) / 16;
        const int top = s.rom_addr_start == 0 ? 0 : (s.rom_addr_start - 0x20) / 16;
        read_hooks().position_rom_view(row, top);
    }
    if (E && main_hooks().load_eeprom_view) main_hooks().load_eeprom_view(s.file_eeprom_buf.data(), eeprom_view_length(model));
    if (model && chip(*model).memory.bootloader_page && main_hooks().load_bootloader_view)
        main_hooks().load_bootloader_view(s.file_bootloadrom_buf.data(), bootloader_view_length(model));
}

void read_command() {
    WorkingState& s = ws();
    DeviceCommand running;
    // The read window clears the ROM part of the image when it shows; the
    // clearing belongs to the read's own copy, so the user's image is kept.
    const Image saved = s.file_buf;
    call(read_hooks().open_read_window);
    s.file_buf = saved;

    auto end_early = [&](ReadOutcome outcome, const char* text) {
        g_outcome = outcome;
        call(read_hooks().close_read_window);
        if (text) report_failure(text);
    };

    if (!hid_link().CurrentDevice) {
        const std::string text = no_programmer_text();
        return end_early(ReadOutcome::NoProgrammer, text.c_str());
    }
    // The read sends the chip's parameter page: not a blank or partial one.
    if (const std::string refusal = parameter_page_refusal("读取失败！"); !refusal.empty())
        return end_early(ReadOutcome::Failed, refusal.c_str());
    auto model = current_model();

    // What the read does not bring back below the parameter page, and in every
    // ROM the chip's options can give, holds no program: the model's blank, as
    // after an open (nothing of the program before the read survives).
    ReadBuffers b = make_read_buffers();
    blank_program_space(b.file_buf);
    blank_past_program_space(b.file_buf, 0x7CFF);

    DeviceResult r = model ? device_part(b, *model) : DeviceResult::BlockFailed;
    switch (r) {
    case DeviceResult::VersionMismatch: return end_early(ReadOutcome::VersionMismatch, kReadVersionMismatch);
    case DeviceResult::NoCatalogue: {
        const std::string text = "读取失败！" + g_catalogue_problem;
        return end_early(ReadOutcome::NoCatalogue, text.c_str());
    }
    case DeviceResult::InBootLoader: {
        const std::string text = std::string(kReadIncomplete) + "\n烧写器停留在BootLoader中，" + kUpdateWayOut;
        return end_early(ReadOutcome::Failed, text.c_str());
    }
    case DeviceResult::LinkFailed:
    case DeviceResult::BlockFailed: return end_early(ReadOutcome::Failed, kReadIncomplete);
    case DeviceResult::Ok: break;
    }

    // Every step succeeded: the read becomes the user's image.
    s.file_buf = b.file_buf;
    s.file_eeprom_buf = b.file_eeprom_buf;
    s.file_bootloadrom_buf = b.file_bootloadrom_buf;
    s.rom_addr_start = b.rom_addr_start;
    s.rom_addr_end = b.rom_addr_end;
    optionaddr_temp() = b.optionaddr_temp;
    if (read_hooks().set_goto_text) read_hooks().set_goto_text(optionaddr_temp());
    g_outcome = ReadOutcome::Done;
    read_rebuild();
    // The chip's program: what the ROM that the read chose holds.
    note_program_reach_in_rom();
}

// ---- blank check --------------------------------------------------------------------------------

BlankAnswer blank_check_answer(uint8_t code, const std::array<uint8_t, 33>& d) {
    using Box = BlankAnswer::Box;
    char t[96];
    switch (code) {
    case cmd::Blank: return {Box::Info, kChipBlank};
    case cmd::Programmed: return {};
    case cmd::Error:
        switch (d[1]) {
        case 1: return {Box::Plain, kCommandError};
        case 3: {
            const int a = d[2] * 256 + d[3];
            if (a >= 0x7D00) return {Box::Info, kPinError2};
            std::snprintf(t, sizeof t, "Chip not blank!\nChip Addr:%04X Data:%02X", a, d[5]);
            return {Box::Info, t};
        }
        case 5: return {Box::Info, kChecksumError};
        default: return {};
        }
    default:
        std::snprintf(t, sizeof t, "%02X00", code);
        return {Box::InfoLine, t};
    }
}

void BlkChk() {
    WorkingState& s = ws();
    DeviceCommand running;
    // Disabled: the button, then the main window; enabled again in reverse order.
    auto enable = [](bool on) {
        auto& h = main_hooks();
        if (on && h.set_main_enabled) h.set_main_enabled(true);
        if (h.set_control_enabled) h.set_control_enabled("btnBlkChk", on);
        if (!on && h.set_main_enabled) h.set_main_enabled(false);
    };
    enable(false);
    if (!hid_link().CurrentDevice) {
        // Nothing to ask: say so instead of waiting for replies that cannot come.
        report_failure(no_programmer_text());
        enable(true);
        return;
    }
    // The check sends the chip's parameter page: not a blank or partial one.
    if (const std::string refusal = parameter_page_refusal("查空失败！"); !refusal.empty()) {
        report_failure(refusal);
        enable(true);
        return;
    }
    send_command(cmd::LenBare, 0, cmd::Link);
    delay::ms(1000);
    send_command(cmd::LenBlankParam, 0x7D00, cmd::ParamBlock);
    delay::ms(2000);
    send_command(cmd::LenBare, 0, cmd::BlankCheck);
    delay::ms(3000);
    receive_ack();
    const BlankAnswer answer = blank_check_answer(s.command, s.data_buf);
    switch (answer.box) {
    case BlankAnswer::Box::Info: msg::info(answer.text); break;
    case BlankAnswer::Box::Plain: msg::plain(answer.text); break;
    case BlankAnswer::Box::InfoLine:
        if (read_hooks().add_info_line) read_hooks().add_info_line(answer.text);
        delay::ms(3000);
        break;
    case BlankAnswer::Box::None: break;
    }
    send_command(cmd::LenBare, 0, cmd::Link);
    delay::ms(1000);
    enable(true);
}
