#include "files/wrt_project.h"

#include "core/working_state.h"
#include "files/program_end.h"
#include "files/image_files.h"
#include "platform/gbk/gbk.h"
#include "platform/ini/savefile.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <utility>

namespace {

using M = Model;

// Models with 14-bit program words: a word 0x3FFF (bytes FF 3F) is blank.
constexpr std::array<Model, 21> kWord14 = {
    M::QX65P7365, M::QX65P7375, M::QX65P2865, M::QX65P7395, M::QX65F7185,  M::QX1489,     M::W553,
    M::QX65F7135, M::QX65P7325, M::QX65P7305, M::QX65P7345, M::QX65P7315,  M::QX1163,     M::QX65P7358,
    M::QX65P4875, M::QX65P7685, M::QX65P7505, M::QX65P7325B, M::QX65P7345B, M::QX1122B,   M::W550};

// Models whose project carries the special configuration area.
constexpr std::array<Model, 57> kSpecialArea = {
    M::QX63F0696, M::QX63F0508,  M::QX63F0573,  M::QX63F0543, M::QX1121,    M::QX28F4889,  M::QX28F0559, M::QR28F4356,
    M::QX63F0833, M::QX63F0698,  M::QX63F0693,  M::QX1151,    M::QX1185,    M::QX65F7185,  M::QX1489,    M::W553,
    M::QX65F7135, M::QX28F4839,  M::QX63F0678,  M::QX63F0678B, M::QX1141,   M::QX63F7138,  M::QX63F0863, M::QX63F0503,
    M::QX1176,    M::QX1102,     M::QX28F0542,  M::QX28F0549, M::QX9559,    M::QX63F0506,  M::QX1159B,   M::QX28F0939,
    M::QX28F0939B, M::QX63F0673, M::QX63F0336,  M::QX63F0356, M::QX4526,    M::QX28F4869,  M::QX28F0519, M::QX63F4823,
    M::QX63F0513, M::QX9553,     M::QX28F4899,  M::QN1118,    M::J655,      M::QX63F0673B, M::QN28FXKW,  M::QN4597,
    M::QX63F0573B, M::QX1121B,   M::QX28F4829,  M::QX63F0526, M::RHL54,     M::RHL57,      M::QX63F4828, M::QX1171,
    M::QX63F0578B};

// Models whose project carries the EEPROM window of the program image.
constexpr std::array<Model, 3> kEepromWindow = {M::QN1118, M::RHL54, M::RHL57};

constexpr std::array<Model, 2> kMtpWindow = {M::QX63P2383, M::QX63P2363};

struct NameRow {
    std::string_view old_name;
    Model model;
};

constexpr std::array<NameRow, 2> kTrialNames = {{
    {"QX63P0688(试用版)", M::QX63P0688},
    {"QX63P0278(试用版)", M::QX63P0278},
}};

constexpr std::array<NameRow, 21> kOldNames = {{
    {"QX35P58", M::VK62P83},   {"QX35P39", M::VZ33P79},   {"QX35P53", M::VZ33P53},   {"QX85P53", M::VZ62P53R},
    {"QX85P88", M::QX85P88},   {"QX85P58", M::QX85P58},   {"QX35P458", M::QX35P69},  {"QX35P33", M::QX35P33},
    {"QX85P04", M::QX85P04},   {"QX35P74", M::QX35P74},   {"QX65P588", M::QX65P58},  {"QX63P38", M::QX63P38},
    {"QX63P79", M::QX63P79},   {"QX68P88", M::QX68P88},   {"QX63P438", M::QX63P438}, {"QX66P04", M::QX66P04},
    {"QX65P548", M::QX65P548}, {"QX69P58", M::QX69P58},   {"QX66P887", M::QX66P887}, {"QXA305", M::QXA305},
    {"QX66P09", M::QX66P09},
}};

constexpr int kRecordBytes = 32;
constexpr size_t kMaxWrtSize = 16u << 20;  // far above any project (64 KiB image as text)

bool record_blank(const Image& buf, int32_t a, uint8_t blank) {
    for (int i = 0; i < kRecordBytes; ++i)
        if (buf[a + i] != blank) return false;
    return true;
}

bool record_blank_words(const Image& buf, int32_t a) {
    for (int i = 0; i < kRecordBytes; i += 2)
        if (buf[a + i] != 0xFF || buf[a + i + 1] != 0x3F) return false;
    return true;
}

enum class BlankTest { Byte, Word14 };

void append_hex(std::string& out, unsigned value, int digits) {
    static const char* kDigits = "0123456789ABCDEF";
    for (int d = digits - 1; d >= 0; --d) out.push_back(kDigits[(value >> (4 * d)) & 0xF]);
}

// One section: records of 32 bytes from start while below end; a record that
// would reach past the image is not written.
void append_section(std::string& out, int32_t start, int32_t end, BlankTest test, uint8_t blank) {
    const auto& buf = ws().file_buf;
    if (start < 0) return;
    for (int32_t a = start; a < end && a + kRecordBytes <= static_cast<int32_t>(kImageSize); a += kRecordBytes) {
        bool skip = test == BlankTest::Word14 ? record_blank_words(buf, a) : record_blank(buf, a, blank);
        if (skip) continue;
        unsigned sum = 0x23 + ((a >> 8) & 0xFF) + (a & 0xFF);
        out += "S123";
        append_hex(out, static_cast<unsigned>(a), 4);
        for (int i = 0; i < kRecordBytes; ++i) {
            append_hex(out, buf[a + i], 2);
            sum += buf[a + i];
        }
        append_hex(out, 0xFF - (sum & 0xFF), 2);
        out += "\r\n";
    }
}

// ---- reading ------------------------------------------------------------------

// Reads the characters of a WRT file one or two at a time.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    std::string_view take(size_t n) {
        if (text_.size() - pos_ < n)
            throw WrtError("打开失败！WRT文件不完整，缺少结束记录 \"S9\"！");
        auto part = text_.substr(pos_, n);
        pos_ += n;
        return part;
    }
    void skip(size_t n) { take(n); }

    // A hexadecimal field of n digits, either case.
    unsigned hex(size_t n, int line) {
        unsigned v = 0;
        for (char c : take(n)) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else throw WrtError(line > 0 ? "打开失败！WRT文件第 " + std::to_string(line - 1) + " 行含有非十六进制字符！"
                                         : std::string("打开失败！WRT文件的芯片名称长度不是十六进制数！"));
            v = v * 16 + static_cast<unsigned>(d);
        }
        return v;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

enum class Window { None, Rom, Other };

// The window of the selected model that takes a record at address a.
Window route(int32_t a, bool word_model) {
    const auto& s = ws();
    auto within = [a](int32_t lo, int32_t hi) { return lo <= a && a <= hi; };
    if (within(s.rom_addr_start, s.rom_addr_end + 15)) return Window::Rom;
    if (!word_model && within(s.eeprom_addr_start, s.eeprom_addr_end)) return Window::Other;
    if (within(s.config_addr_start, s.config_addr_end)) return Window::Other;
    if (within(s.config_pwaddr_start, s.config_pwaddr_end)) return Window::Other;
    if (within(s.chip_addr_start, s.chip_addr_end)) return Window::Other;
    if (!word_model && within(s.spec_cfg_start, s.spec_cfg_end)) return Window::Other;
    if (chip_is_any(kMtpWindow) && within(s.mtprom_addr_start, s.mtprom_addr_end + 15)) return Window::Other;
    return Window::None;
}

void store(int32_t a, uint8_t value) {
    if (a >= 0 && a < static_cast<int32_t>(kImageSize)) ws().file_buf[a] = value;
}

bool safe_package(const std::string& pin) {
    return pin.size() == 2 && std::all_of(pin.begin(), pin.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool safe_chip_name(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

// Reads the records; false after a record whose checksum is wrong (the message
// has been shown).
bool read_records(Reader& in, bool& reserved_found) {
    const auto model = current_model();
    const bool word_model = model && imagefile::is_word_model(*model);
    int line = 3;
    for (;;) {
        auto pair = in.take(2);
        if (pair == "S9") return true;
        if (pair != "S1") continue;
        ++line;
        unsigned count = in.hex(2, line);
        unsigned address = in.hex(4, line);
        unsigned sum = count + (address >> 8) + (address & 0xFF);
        int32_t a = static_cast<int32_t>(address);
        Window w = route(a, word_model);
        int data_count = static_cast<int>(count) - 3;
        // Data past the top of the image would wrap the program end.
        if (a + data_count - 1 > static_cast<int32_t>(kImageSize) - 1)
            throw WrtError("打开失败！WRT文件第 " + std::to_string(line - 1) + " 行的数据超出 64K 映像范围！");
        if (word_model) {
            for (int k = 0; k < data_count / 2; ++k) {
                uint8_t lo = static_cast<uint8_t>(in.hex(2, line));
                uint8_t hi = static_cast<uint8_t>(in.hex(2, line));
                sum += lo + hi;
                if (w == Window::None) continue;
                store(a + 2 * k, lo);
                store(a + 2 * k + 1, hi);
                if (w == Window::Rom && imagefile::is_reserved_word(*model, hi, lo)) reserved_found = true;
            }
        } else {
            for (int i = 0; i < data_count; ++i) {
                uint8_t b = static_cast<uint8_t>(in.hex(2, line));
                sum += b;
                if (w != Window::None) store(a + i, b);
            }
        }
        unsigned checksum = in.hex(2, line);
        if (((sum + checksum) & 0xFF) != 0xFF) {
            char text[64];
            std::snprintf(text, sizeof text, "File  Error!%02X in line %d", 0xFF - (sum & 0xFF), line);
            msg::plain(text);
            return false;
        }
        in.skip(2);
    }
}

bool read_into_state(std::string_view content) {
    auto& s = ws();
    Reader in(content);
    s.haveErrorCode7011 = false;

    unsigned n = in.hex(2, 0);
    std::string name = gbk::to_utf8(in.take(n));
    name = wrt_map_trial_name(name);
    in.skip(2);
    std::string pin = gbk::to_utf8(in.take(2));
    in.skip(2);
    name = wrt_map_old_name(name);

    if (msg::has_control(name))
        throw WrtError("打开失败！WRT文件中的芯片型号 \"" + msg::printable(name) + "\" 含有控制字符！");
    if (!safe_package(pin)) throw WrtError("打开失败！WRT文件中的封装 \"" + msg::printable(pin) + "\" 无效！");
    s.chip_message = name;
    s.pin_message = pin;
    if (!safe_chip_name(name) || !current_model())
        throw WrtError("打开失败！WRT文件中的芯片型号 \"" + msg::printable(name) + "\" 不在芯片列表中！");

    set_pages_of_family();
    const std::string param_name = name + "_" + pin + ".S19";
    const std::string param_path = s.file_path + "info/" + param_name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(param_path, ec))
        throw WrtError("打开失败！找不到芯片参数文件 info/" + param_name + "！");
    FileResult param = read_s19(s.pin_addr_start, s.chip_addr_end, param_path, 0);
    if (!param) throw WrtError("打开失败！芯片参数文件 info/" + param_name + " 读取错误：" + param.message);
    calc_addr();

    // The parameter file's reserved-word finding counts with the project's.
    bool reserved_found = s.haveErrorCode7011;
    if (in.peek() == 'S' && !read_records(in, reserved_found)) return false;
    s.haveErrorCode7011 = reserved_found;
    imagefile::finish_s19_read(s.file_buf, reserved_found);
    calc_chip_config();
    return true;
}

} // namespace

std::string wrt_map_trial_name(const std::string& name) {
    std::string result = name;
    for (const auto& row : kTrialNames)
        if (result == row.old_name) result = slot(row.model);
    return result;
}

std::string wrt_map_old_name(const std::string& name) {
    for (const auto& row : kOldNames)
        if (name == row.old_name) return slot(row.model);
    return name;
}

std::string wrt_text(int32_t start_addr, int32_t end_addr) {
    const auto& s = ws();
    std::string name = gbk::from_utf8(s.chip_message);
    if (name.size() > 0xFF) throw std::runtime_error("chip name too long for a project file");
    std::string out;
    out.reserve(16384);
    append_hex(out, static_cast<unsigned>(name.size()), 2);
    out += name + "\r\n";
    out += gbk::from_utf8(s.pin_message) + "\r\n";

    const bool word14 = chip_is_any(kWord14);
    append_section(out, start_addr, end_addr, word14 ? BlankTest::Word14 : BlankTest::Byte, imagefile::program_blank_byte());
    if (chip_is_any(kEepromWindow)) append_section(out, s.eeprom_addr_start, s.eeprom_addr_end, BlankTest::Byte, 0xFF);
    append_section(out, s.chip_addr_start, s.chip_addr_end, BlankTest::Byte, 0xFF);
    if (chip_is_any(kSpecialArea)) append_section(out, s.spec_cfg_start, s.spec_cfg_end, BlankTest::Byte, 0xFF);
    out += "S9030000FC\r\n";
    return out;
}

void write_wrt(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    std::string error;
    if (!imagefile::save_file(file_name, wrt_text(start_addr, end_addr), error)) throw std::runtime_error(error);
}

bool read_wrt_bytes(std::string_view content) {
    // Read into a scratch copy; the caller's state comes back on every refusal.
    auto saved = std::make_unique<WorkingState>(ws());
    try {
        if (read_into_state(content)) return true;
    } catch (...) {
        ws() = *saved;
        throw;
    }
    ws() = *saved;
    return false;
}

bool read_wrt(const std::string& file_name) {
    savefile::ReadResult r = savefile::read(file_name, kMaxWrtSize);
    if (r.status == savefile::ReadStatus::TooLarge) throw WrtError("打开失败！文件过大，不是WRT工程文件：" + file_name);
    if (!r) throw WrtError("打开失败！无法读取文件 " + file_name);
    return read_wrt_bytes(r.data);
}

bool wrt_compat() {
    const auto& s = ws();
    auto opt = [&s](int i) { return s.file_buf[(s.config_addr_start + i) & 0xFFFF]; };
    if (chip_is(M::QX62P0598) || chip_is(M::QX62P7538) || chip_is(M::QX3033) || chip_is(M::QX1152)) {
        int lo2 = opt(2) & 0x0F;
        if (lo2 != 6 && lo2 != 10 && lo2 != 13 && lo2 != 14) return true;
        int lo9 = opt(9) & 0x0F;
        return lo9 != 5 && lo9 != 13;
    }
    if (chip_is(M::QX63P0568)) return (opt(0) & 0x07) != 5;
    if (chip_is(M::QX68P88)) return (opt(0) & 0x0C) == 0;
    return false;
}
