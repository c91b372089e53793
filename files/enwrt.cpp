#include "files/enwrt.h"

#include "core/working_state.h"
#include "core/settings.h"
#include "files/program_end.h"
#include "files/des.h"
#include "files/image_files.h"
#include "files/wrt_project.h"
#include "core/check_values.h"
#include "options/option_dispatch.h"
#include "platform/ini/savefile.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

const char* const kEnwrtDefaultKey = "40596273";
const char* const kEnwrtKeySection = "ENWRT";
const char* const kEnwrtKeyName = "DES_KEY";

namespace {

using M = Model;


// Models whose program end is taken from the opened project.
constexpr std::array<Model, 116> kProgramEndModels = {
    M::QX63P0288,  M::QX63P0268,  M::QX63P0298,  M::QX63E0298,  M::QX1137,     M::QX1130,     M::QX4536,
    M::QX1193,     M::QX1170,     M::QX1144,     M::QX63P0668,  M::QX1180,     M::QX1133,     M::QX1184,
    M::QX63P4898,  M::QX1124,     M::QX63P0628,  M::QX1198,     M::QX63P2383,  M::QX63P2363,  M::QX63F0508,
    M::QX63F0863,  M::QX63F0503,  M::QX63P0228,  M::QX63P0568,  M::QX3088,     M::QX62P0598,  M::QX62P0595,
    M::QX1120,     M::QX62P0525,  M::QX62P7538,  M::QX3033,     M::QX1152,     M::QX63P2895,  M::QX65P7575,
    M::QX4589,     M::QX65P7365,  M::QX65P7375,  M::QX65P7345,  M::QX63F0698,  M::QX63F0693,  M::QX1151,
    M::QX1185,     M::QX65P7315,  M::QX63F0696,  M::QX63F0573,  M::QX63F0543,  M::QX1121,     M::QX28F4889,
    M::QX28F0559,  M::QR28F4356,  M::QX28F4839,  M::QX28F4869,  M::QX28F0519,  M::QX63F0833,  M::QX65P2865,
    M::QX65P7305,  M::QX1192,     M::QX65F7185,  M::QX1489,     M::W553,       M::QX65P7395,  M::QX65P7325,
    M::QX1163,     M::QX1153,     M::QX4538,     M::QX65F7135,  M::QX65P7358,  M::QX63F0678,  M::QX63F0678B,
    M::QX1141,     M::QX1176,     M::QX1127,     M::QX63F0506,  M::QX1159B,    M::QX63F0673,  M::QX63F7138,
    M::QX65P7545,  M::QX65P7505,  M::QX1102,     M::QX28F0542,  M::QX28F0549,  M::QX9559,     M::QX28F0939,
    M::QX28F0939B, M::QX65P4875,  M::QX63F0336,  M::QX63F0356,  M::QX4526,     M::QX63F4823,  M::QX63F0513,
    M::QX9553,     M::QX65P7685,  M::QX63P0248,  M::QX28F4899,  M::QN1118,     M::J655,       M::QX63F0673B,
    M::QX63P0528,  M::QN28FXKW,   M::QN4597,     M::QX63F0573B, M::QX1121B,    M::QX65P7325B, M::QX65P7345B,
    M::QX63T0528,  M::QX63F0526,  M::QX63P0628C, M::RHL54,      M::QX28F4829,  M::QX1122B,    M::QX63F4828,
    M::QX1171,     M::RHL57,      M::W550,       M::QX63F0578B};

// Models with 14-bit program words whose high bytes are masked after opening.
constexpr std::array<Model, 20> kMaskedWordModels = {
    M::QX65P7365, M::QX65P7375, M::QX65P2865, M::QX65P7395,  M::QX65P7345,  M::QX65P7315, M::QX65P7325,
    M::QX65P7305, M::QX1163,    M::QX65P7358, M::QX65F7185,  M::QX1489,     M::W553,      M::QX65F7135,
    M::QX65P4875, M::QX65P7685, M::QX65P7325B, M::QX65P7345B, M::QX1122B,   M::W550};

// Far above any project: the hexadecimal text of a 64 KiB image's project is
// some 300 KiB.
constexpr size_t kMaxEnwrtSize = 16u << 20;

// A deciphered project begins as every WRT text does: the length of the chip
// name as two hexadecimal digits, the name, and a line end. Text deciphered with
// another key (or from a file that is no .ENWRT file) almost never does.
bool deciphered_as_project(std::string_view wrt) {
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); };
    if (wrt.size() < 4 || !hex(wrt[0]) || !hex(wrt[1])) return false;
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    const size_t n = static_cast<size_t>(digit(wrt[0]) * 16 + digit(wrt[1]));
    return wrt.size() >= 2 + n + 2 && wrt.substr(2 + n, 2) == "\r\n";
}

// The key, or nothing after a message when the settings file cannot be read.
std::optional<std::string> key_or_message() {
    try {
        return enwrt_key();
    } catch (const ini::ReadError& e) {
        msg::error(e.what());
        return std::nullopt;
    }
}

} // namespace

std::string enwrt_key() {
    const ini::IniFile settings(settings_path());
    const auto key = settings.Find(kEnwrtKeySection, kEnwrtKeyName);
    return key && !key->empty() ? *key : std::string(kEnwrtDefaultKey);
}

std::string enwrt_encode(std::string_view wrt_text, std::string_view key) {
    return StandardDES::EncryStrHex(wrt_text, key);
}

std::string enwrt_decode(std::string_view enwrt_text, std::string_view key) {
    return StandardDES::DecryStrHex(enwrt_text, key);
}

bool save_enwrt(const std::string& chosen_name) {
    const auto& s = ws();
    const auto key = key_or_message();
    if (!key) return false;
    const std::string hex = enwrt_encode(wrt_text(s.rom_addr_start, s.config_pwaddr_end), *key);
    std::string error;
    if (!imagefile::save_file(chosen_name + ".ENWRT", hex, error)) {
        msg::error(error);
        return false;
    }
    return true;
}

bool open_enwrt(const std::string& file_name) {
    savefile::ReadResult r = savefile::read(file_name, kMaxEnwrtSize);
    if (r.status == savefile::ReadStatus::TooLarge) {
        msg::error("打开失败！文件过大，不是.ENWRT文件：" + file_name);
        return false;
    }
    if (!r) {
        msg::error("无法读取文件 " + file_name);
        return false;
    }
    return open_enwrt_text(r.data, file_name);
}

bool open_enwrt_text(std::string_view content, const std::string& file_name) {
    const auto key = key_or_message();
    if (!key) return false;
    const std::string wrt = enwrt_decode(content, *key);
    if (!deciphered_as_project(wrt)) {
        msg::error("打开失败！无法解密文件 " + file_name + "：密钥不对，或者不是.ENWRT文件！");
        return false;
    }
    // A project refused at any step below leaves the state as it was.
    auto saved = std::make_unique<WorkingState>(ws());
    auto refuse = [&saved](const std::string& message) {
        ws() = *saved;
        if (!message.empty()) msg::error(message);
        return false;
    };
    try {
        // The first read selects the project's chip and its memory map; the second
        // places the records in the image blanked for that chip.
        if (!read_wrt_bytes(wrt)) return refuse({});
        ws().file_buf.fill(imagefile::program_blank_byte());
        if (!read_wrt_bytes(wrt)) return refuse({});
    } catch (const WrtError& e) {
        return refuse(e.what());
    }
    anal_cfg();
    if (chip_is_any(kProgramEndModels)) {
        FileResult r = programend::scan_program_end(wrt, true, file_name);
        if (!r) return refuse(r.message);
    }
    auto& st = ws();
    if (chip_is_any(kMaskedWordModels)) {
        const int32_t end = std::min<int32_t>(st.pin_addr_start, static_cast<int32_t>(kImageSize));
        for (int32_t a = std::max<int32_t>(st.rom_addr_start, 0); a < end; ++a)
            if (a % 2 == 1) st.file_buf[a] &= 0x3F;
    }
    acount_checksum();
    show_config();
    return true;
}

void blank_after_enwrt() {
    auto& s = ws();
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(s.rom_addr_end) + 15, kImageSize - 1);
    for (int64_t a = 0; a <= end; ++a) s.file_buf[static_cast<size_t>(a)] = 0xFF;
}
