#include "link/read_command.h"

#include "core/main_hooks.h"
#include "files/firmware_list.h"
#include "core/check_values.h"
#include "link/download_command.h"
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

using enum Model;

namespace {

ReadOutcome g_outcome = ReadOutcome::Done;

bool in(std::initializer_list<Model> list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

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

// ---- parameter blocks --------------------------------------------------------------------

const std::initializer_list<Model> kParam7D00 = {
    VK62P83,   VZ62P53,   VZ33P79,   VZ33P89,   VZ33P53,   VZ33P54,   VZ62P53R,  QX35P39B,  QX85P88,   QX85P58,
    QX35P53B,  QX35P69,   QX35P33,   QX35P59,   QX68P88,   QX63E33,   QX63T4863, QX35P64,   QX85P04,   QX35P74,
    QX35T58,   QX85P587,  QX66P087,  QX66P19,   QX65P58,   QX63P38,   QX63P438,  QX63P79,   QX63P738,  QX63P0285,
    QX66P04,   QX66P09,   QX65P548,  QX69P58,   QX63P0383, QX63P2683, QX63P0533, QX65P7575, QX4589,    QX3088,
    QX63P0568, QX63P0688, QX63P0288, QX63P2383, QX63P0278, QX65P7505, QX63P0636, QX63P0268, QX65P7545, QX65P7515,
    QX63P0638, QX62P0598, QX1152,    QX62P7538, QX3033,    QX63P2363, QX1153,    QX4538};
const std::initializer_list<Model> kParam3Blocks = {QX28F4869, QX28F4839, QX28F0559, QX28F0519, QR28F4356,
                                                    QX28F0542, QX28F0939, QN28FXKW,  QN4597,    QX28F0939B,
                                                    QX28F0549, QX9559,    QX28F4829, QX28F4899};

// ---- EEPROM models ----------------------------------------------------------------------------

// Their EEPROM is read before the address box is set; every other model of the
// EEPROM table after it.
const std::initializer_list<Model> kEepromFirst = {QX28F0939, QX28F0939B, QN28FXKW, QN4597,
                                                   QX28F0549, QX9559,     QX28F4829};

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

struct CopyRow {
    std::initializer_list<Model> models;
    int last;  // copy[0..last]
};
const CopyRow kOptionCopies[] = {
    {{QX65P7575, QX3088, QX63P0288, QX63P0568, QX63P0268, QX62P0598, QX1152, QX62P7538, QX3033, QX4589, QX63P2363}, 9},
    {{QX62P0595, QX62P0525, QX1120}, 23},
    {{QX63P0688, QX63P0278, QX63P0638, QX65P2865}, 7},
    {{QX63P0298, QX63E0298, QX1137, QX1130, QX4536}, 13},
    {{QXA305, QX65P7395}, 11},
    {{QX1153, QX4538}, 15},
    {{QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503}, 5},
    {{QX28F4889}, 31},
};

void copy_options(int last) {
    const WorkingState& s = ws();
    for (int i = 0; i <= last; ++i) img(int64_t(s.config_pwaddr_start) + i) = img(int64_t(s.config_addr_start) + i);
}

// Calibration by a[2] AND 0xE0 (and a[8]) and image 0x7D22 by a[7], the rule of
// QX65P7515 and QX65P7505.
void calibrate_7515(const uint8_t* a) {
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

void rebuild_option_copy(Model m) {
    WorkingState& s = ws();
    const int64_t A = s.config_addr_start;
    auto a = [&](int i) -> uint8_t& { return img(A + i); };
    for (const CopyRow& r : kOptionCopies)
        if (in(r.models, m)) copy_options(r.last);

    if (in({QX35P64, QX85P04, QX35P74, QX35T58, QX85P587, QX66P087, QX66P04, QX66P19, QX66P09}, m)) img(0x4120) = img(0x4100);
    if (m == QX69P58)
        for (int i = 0; i < 6; ++i) a(i) = img(0x213A + i);
    if (m == QX63P2683) {
        for (int i = 0x2110; i <= 0x211F; ++i) img(i) = 0xFF;
        for (int i = 0x2130; i <= 0x213F; ++i) img(i) = 0xFF;
    }
    if (m == QX65P548) {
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
        copy_options(7);
    }
    if (m == QX63P0383) {
        copy_options(9);
        const int k = a(8) & 7;
        if (k <= 4) put_calibration(kSetA);
        else if (k == 5) put_calibration(kSetB);
    }
    if (m == QX63P2383) {
        const int k = a(5) & 7;
        if (k <= 4) put_calibration(kSetA);
        else if (k == 5) put_calibration(kSetB);
        copy_options(7);
    }
    if (m == QX65P7505 || m == QX65P7515) {
        if (m == QX65P7505) copy_options(9);
        uint8_t bytes[9];
        for (int i = 0; i < 9; ++i) bytes[i] = a(i);
        calibrate_7515(bytes);
    }
    if (m == QX65P7545) {
        copy_options(9);
        const int k = a(8) & 0x38;
        if (k <= 0x20) put_calibration(kSetA);
        else if (k == 0x28) put_calibration(kSetB);
        const int low = a(8) & 7;
        img(0x7D22) = (low == 3 || low == 6 || low == 7) ? 1 : 0;
    }
    if (m == QX65P7365 || m == QX65P7375) {
        copy_options(7);
        const bool b = (a(2) & 0xE0) == 0x80;
        const uint16_t w[3] = {static_cast<uint16_t>(b ? 0x045B : 0x04C9), static_cast<uint16_t>(b ? 0x0471 : 0x04E2),
                               static_cast<uint16_t>(b ? 0x0488 : 0x04FB)};
        for (int i = 0; i < 3; ++i) {
            img(0xF001 + 2 * i) = static_cast<uint8_t>(w[i] >> 8);
            img(0xF002 + 2 * i) = static_cast<uint8_t>(w[i] & 0xFF);
        }
    }
}

// ---- program end --------------------------------------------------------------------------

const std::initializer_list<Model> kEndShiftedParam = {
    QX65P7575, QX3088, QX63P0688, QX63P0288, QX63P2383, QX65P7505, QX63P0568, QX63P0268, QX65P7545,
    QX62P0598, QX1152, QX62P7538, QX3033,    QX4589,    QX63P2363, QX1153,    QX4538};
const std::initializer_list<Model> kEndPlainSpec = {QX28F4869, QX28F4839, QX28F4889, QX28F0559, QX28F0542,
                                                    QX28F0939, QX28F0939B, QX28F0549, QX28F0519, QX28F4899,
                                                    QN28FXKW,  QN4597,    QR28F4356, QX9559,    QX28F4829};
const std::initializer_list<Model> kEndShiftedSpec = {
    QX62P0595,  QX62P0525,  QX63P0298,  QX63E0298, QX1137,     QX1130,    QX4536,     QX65P7315, QX1170,    QX1144,
    QX63P0668,  QX1180,     QX1133,     QX1198,    QX65P7305,  QX65P7345, QX65F7185,  QX65F7135, QX65P7365, QX65P7375,
    QX65P7395,  QX65P7325,  QX1163,     QX65P7358, QX65P2865,  QX1193,    QX1184,     QX63P4898, QX63P0628, QX63F0696,
    QX63F0508,  QX63F0698,  QX63F0693,  QX63F0573, QX1192,     QX1151,    QX1185,     QX63F0833, QX63F0678, QX63F7138,
    QX63F0863,  QX63F0503,  QX1176,     QX63P0228, QX1102,     QX1127,    QX63F0506,  QX63F0673, QX65P4875, QX63P2895,
    QX63F0336,  QX63F0356,  QX63F4823,  QX63F0543, QX63P0248,  QX65P7685, QN1118,     QX63F0673B, QX63P0528, QX1120,
    QX1124,     QX1121,     QX1141,     W553,      J655,       QX63F0678B, QX4526,    QX1489,    QX9553,    QX63F0513,
    QX1159B,    QX63F0573B, QX1121B,    QX65P7325B, QX65P7345B, QX63T0528, QX63F0526, QX63P0628C, RHL54,    QX1122B,
    QX63F4828,  QX1171,     RHL57,      W550,      QX63F0578B};

void write_program_end(Model m) {
    const WorkingState& s = ws();
    const int64_t p = s.pin_addr_start;
    const int64_t sp = s.spec_cfg_start;
    if (in(kEndShiftedParam, m)) put_low_first(p + 0x80, static_cast<uint16_t>(word_hl(p + 6, p + 7) >> 1));
    else if (in(kEndPlainSpec, m)) put_low_first(sp, word_hl(p + 9, p + 10));
    else if (in(kEndShiftedSpec, m)) put_low_first(sp, static_cast<uint16_t>(word_hl(p + 9, p + 10) >> 1));
}

// ---- read-back values ----------------------------------------------------------------------

enum class Target { Sum, Option, Eeprom, Boot };
enum class Base { A, C, Image };
struct Value {
    Target target;
    int hi, lo;
};
struct ValueRow {
    std::initializer_list<Model> models;
    Base base;
    int m_value;  // -1: always the first list
    std::initializer_list<Value> when;
    std::initializer_list<Value> otherwise;
};
constexpr Target S = Target::Sum;

const ValueRow kReadBack[] = {
    {{QX65P58}, Base::A, -1, {{S, 0x1C, 0x1E}}, {}},
    {{QX63P38, QX63P438, QX63P79, QX66P04, QX65P548, QX63P738, QX66P09, QX63P0285, QX63P2383}, Base::A, -1,
     {{S, 0x1F, 0x1E}}, {}},
    {{QX69P58, QX63P2363}, Base::A, -1, {{S, 0x19, 0x18}}, {}},
    {{QX63P2683}, Base::C, -1, {{S, 0x0F, 0x0E}}, {}},
    {{QX65P7575, QX65P7505, QX65P7545, QX65P7515, QX4589, QX65P7365, QX65P7375}, Base::C, 3, {{S, 0x19, 0x18}},
     {{S, 0x17, 0x16}}},
    {{QX3088, QX63P0568}, Base::C, 3, {{S, 0x1D, 0x1C}}, {{S, 0x1B, 0x1A}}},
    {{QX63P0288, QX1127, QX63P0636}, Base::C, 3, {{S, 0x1B, 0x1A}}, {{S, 0x19, 0x18}}},
    {{QX65P7315, QX65P7305, QX65P7345, QX65P7395, QX65P7325, QX65P7358, QX65P4875, QX65P7685, QX65P7325B, QX65P7345B,
      QX1122B, W550},
     Base::C, 3, {{S, 0x23, 0x22}}, {{S, 0x21, 0x20}}},
    {{QX1170, QX1144, QX1198, QX1193, QX1184, QX63P0248, QX63P0528}, Base::C, 3, {{S, 0x39, 0x38}}, {{S, 0x19, 0x18}}},
    {{QX1163}, Base::C, 3, {{S, 0x2B, 0x2A}}, {{S, 0x29, 0x28}}},
    {{QX1153, QX4538}, Base::C, 4, {{S, 0x19, 0x18}}, {{S, 0x17, 0x16}}},
    {{QX62P0598, QX1152, QX62P7538, QX3033}, Base::Image, 3, {{S, 0x215D, 0x215C}}, {{S, 0x213D, 0x213C}}},
    {{QX62P0595, QX62P0525, QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1133, QX65F7185,
      QX65F7135, QX63P4898, QX63P0628, QX63F0573, QX1192, QX63F0678, QX63F7138, QX1176, QX63P0228, QX63P2895,
      QX63F0543, QX1120, QX1124, QX1121, QX1141, W553, QX63F0678B, QX1489, QX63T0528, QX63P0628C},
     Base::C, -1, {{S, 0x19, 0x18}}, {}},
    {{QX63P0688, QX63P0278}, Base::A, -1, {{S, 0x11, 0x10}}, {}},
    {{QX63P0668, QX1180}, Base::C, -1, {{S, 0x11, 0x10}}, {}},
    {{QX65P2865}, Base::C, -1, {{S, 0x17, 0x16}}, {}},
    {{QX63F0863, QX63F0503}, Base::C, -1, {{S, 0x31, 0x30}}, {}},
    {{QX1102, QX63F0506, QX63F0673, QX63F0336, QX63F0356, QX63F4823, QN1118, QX63F0673B, J655, QX4526, QX9553,
      QX63F0513, QX1159B, QX63F0573B, QX1121B, RHL54, QX63F4828, QX1171, RHL57, QX63F0578B},
     Base::C, -1, {{S, 0x39, 0x38}}, {}},
    {{QX63F0526}, Base::C, -1, {{S, 0x59, 0x58}}, {}},
    {{QX63F0508}, Base::C, -1, {{Target::Option, 0x18, 0x16}}, {}},
    {{QX63F0833}, Base::C, -1, {{S, 0x2F, 0x2E}, {Target::Option, 0x2D, 0x2C}}, {}},
    {{QX28F4889}, Base::C, -1, {{S, 0x40, 0x41}, {Target::Option, 0x42, 0x43}}, {}},
    {{QX28F4899}, Base::C, -1, {{S, 9, 8}, {Target::Eeprom, 0x0B, 0x0A}}, {}},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0519, QN28FXKW, QN4597, QR28F4356},
     Base::C, -1, {{S, 0x71, 0x70}, {Target::Eeprom, 0x73, 0x72}, {Target::Option, 0x75, 0x74}}, {}},
    {{QX28F0549, QX9559, QX28F4829}, Base::C, -1,
     {{S, 0x71, 0x70}, {Target::Eeprom, 0x73, 0x72}, {Target::Option, 0x75, 0x74}, {Target::Boot, 0x77, 0x76}}, {}},
};

void assign(Target t, uint16_t v) {
    WorkingState& s = ws();
    switch (t) {
    case Target::Sum: s.file_check_sum2 = v; break;
    case Target::Option: s.read_option_sum2 = v; break;
    case Target::Eeprom: s.read_eeprom_sum2 = v; break;
    case Target::Boot: s.read_crc_value_bootloader = v; break;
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

enum class DeviceResult { Ok, VersionMismatch, NoCatalogue, LinkFailed, BlockFailed };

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
    if (ok && in(kEepromFirst, m)) ok = read_eeprom_code(b);
    if (ok && !in(kEepromFirst, m) && eeprom_last(m)) ok = read_eeprom_code(b);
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
    if (in(kParam7D00, m)) return {{0x7D00, cmd::LenParamPage}};
    if (m == QX66P887 || m == QXA305) return {{0x8D00, cmd::LenParamPage}};
    if (in(kParam3Blocks, m)) return {{0xF000, cmd::LenParamF000}, {0xF039, cmd::LenParamF000}, {0xF072, cmd::LenParamF000}};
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

    if (m == QX66P887 || m == QXA305) {
        if (F == 5 && M == 7) s.file_check_sum2 = word_hl(Cp + 0x19, Cp + 0x18);
        else if (F == 3 || F == 5) s.file_check_sum2 = word_hl(Cp + 0x1B, Cp + 0x1A);
        else if (F == 6) s.checksum_show = false;
        return;
    }
    if (m == QX63P0533) {
        if (F == 3 || (F == 5 && M == 7)) s.file_check_sum2 = word_hl(0x215B, 0x215A);
        else if (F == 5) s.file_check_sum2 = word_hl(0x215D, 0x215C);
        else if (F == 6) s.checksum_show = false;
        return;
    }
    for (const ValueRow& row : kReadBack) {
        if (!in(row.models, m)) continue;
        const int64_t base = row.base == Base::A ? A : row.base == Base::C ? Cp : 0;
        const auto& list = (row.m_value < 0 || M == row.m_value) ? row.when : row.otherwise;
        for (const Value& v : list) assign(v.target, word_hl(base + v.hi, base + v.lo));
        return;
    }
}

void read_rebuild() {
    WorkingState& s = ws();
    auto model = current_model();
    if (model) rebuild_option_copy(*model);
    if (model && in({QX65P7325, QX65P7685, QX65P7358, QX65P7315}, *model)) {
        const int32_t first = std::max(s.rom_addr_start, 0);
        const int32_t last = std::min<int32_t>(s.pin_addr_start - 1, int32_t(kImageSize) - 1);
        for (int32_t a = first | 1; a <= last; a += 2) s.file_buf[size_t(a)] &= 0x3F;
    }
    call(read_hooks().clear_status_label);
    acount_checksum();
    if (model) write_program_end(*model);
    const std::optional<int32_t> E = model ? eeprom_last(*model) : std::nullopt;
    if (E) put_low_first(int64_t(s.spec_cfg_start) + 8, static_cast<uint16_t>(*E));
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
    if (E && main_hooks().load_eeprom_view) main_hooks().load_eeprom_view(s.file_eeprom_buf.data(), size_t(*E + 1));
    if (model && in(kEepromFirst, *model) && main_hooks().load_bootloader_view)
        main_hooks().load_bootloader_view(s.file_bootloadrom_buf.data(), 2048);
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

    if (!hid_link().CurrentDevice) return end_early(ReadOutcome::NoProgrammer, kCommError2);
    auto model = current_model();

    ReadBuffers b = make_read_buffers();
    std::fill(b.file_buf.begin(), b.file_buf.begin() + 0x7D00, uint8_t(0xFF));

    DeviceResult r = model ? device_part(b, *model) : DeviceResult::BlockFailed;
    switch (r) {
    case DeviceResult::VersionMismatch: return end_early(ReadOutcome::VersionMismatch, kReadVersionMismatch);
    case DeviceResult::NoCatalogue: {
        const std::string text = "读取失败！" + g_catalogue_problem;
        return end_early(ReadOutcome::NoCatalogue, text.c_str());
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
        report_failure(kCommError2);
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
