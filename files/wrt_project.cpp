#include "files/wrt_project.h"

#include "chip/chip.h"
#include "core/working_state.h"
#include "files/program_end.h"
#include "files/image_files.h"
#include "files/parameter_page.h"
#include "options/programming_target.h"
#include "platform/gbk/gbk.h"
#include "platform/ini/savefile.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <utility>

namespace {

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

// Reads the two header lines of a WRT file, character by character; rest() is
// the text of the records.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::string_view take(size_t n) {
        if (text_.size() - pos_ < n)
            throw WrtError("打开失败！WRT文件不完整，缺少结束记录 \"S9\"！");
        auto part = text_.substr(pos_, n);
        pos_ += n;
        return part;
    }
    void skip(size_t n) { take(n); }
    std::string_view rest() const { return text_.substr(pos_); }

    // The header's name length: two hexadecimal digits, either case.
    unsigned name_length() {
        unsigned v = 0;
        for (char c : take(2)) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else throw WrtError("打开失败！WRT文件的芯片名称长度不是十六进制数！");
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
Window route(int32_t a, bool word_model, bool mtp_window) {
    const auto& s = ws();
    auto within = [a](int32_t lo, int32_t hi) { return lo <= a && a <= hi; };
    if (within(s.rom_addr_start, s.rom_addr_end + 15)) return Window::Rom;
    if (!word_model && within(s.eeprom_addr_start, s.eeprom_addr_end)) return Window::Other;
    if (within(s.config_addr_start, s.config_addr_end)) return Window::Other;
    if (within(s.config_pwaddr_start, s.config_pwaddr_end)) return Window::Other;
    if (within(s.chip_addr_start, s.chip_addr_end)) return Window::Other;
    if (!word_model && within(s.spec_cfg_start, s.spec_cfg_end)) return Window::Other;
    if (mtp_window && within(s.mtprom_addr_start, s.mtprom_addr_end + 15)) return Window::Other;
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

// Reads the records that follow the header (text, from the file's line 3 on) as
// every S-record text is read (imagefile::RecordLines), listing each S1 record in
// records; false after a record whose checksum is wrong (the message has been
// shown). A line that is no S-record, a malformed record and a text that ends
// without its S9 record refuse the project.
bool read_records(std::string_view text, const std::string& file_name, bool& reserved_found, S1Spans& records) {
    const auto model = current_model();
    const bool word_model = model && imagefile::is_word_model(*model);
    const bool mtp_window = model && chip(*model).memory.has_mtp_area();
    imagefile::RecordLines lines(text, 2);
    std::string_view line;
    imagefile::S1Record rec;
    std::string why;
    bool any = false;
    while (lines.next(line)) {
        any = true;
        const int number = lines.number();
        if (line[0] != 'S' || line.size() < 2)
            throw WrtError("打开失败！WRT文件 " + file_name + " 第 " + std::to_string(number) + " 行不是 S-record 记录！");
        if (line[1] == '9') return true;
        if (line[1] != '1') continue;  // records of other types are passed over
        int want = -1;
        if (!imagefile::decode_s1(line, rec, why, &want)) {
            if (want < 0) throw WrtError("打开失败！WRT文件第 " + std::to_string(number) + " 行" + why + "！");
            // The box counts the header's lines as the reader always has: the
            // first record after them is line 4.
            char box[64];
            std::snprintf(box, sizeof box, "File  Error!%02X in line %d", static_cast<unsigned>(want), number + 1);
            msg::plain(box);
            return false;
        }
        const int32_t a = rec.address;
        // Data past the top of the image would wrap the program end.
        if (a + rec.data_len - 1 > static_cast<int32_t>(kImageSize) - 1)
            throw WrtError("打开失败！WRT文件第 " + std::to_string(number) + " 行的数据超出 64K 映像范围！");
        records.push_back({rec.address, rec.count});
        const Window w = route(a, word_model, mtp_window);
        if (w == Window::None) continue;
        if (word_model) {
            for (int k = 0; k < rec.data_len / 2; ++k) {
                const uint8_t lo = rec.data[2 * k], hi = rec.data[2 * k + 1];
                store(a + 2 * k, lo);
                store(a + 2 * k + 1, hi);
                if (w == Window::Rom && imagefile::is_reserved_word(*model, hi, lo)) reserved_found = true;
            }
        } else {
            for (int i = 0; i < rec.data_len; ++i) store(a + i, rec.data[i]);
        }
    }
    // Nothing after the header: a project without records.
    if (any) throw WrtError("打开失败！WRT文件不完整，缺少结束记录 \"S9\"！");
    return true;
}

bool read_into_state(std::string_view content, const std::string& file_name, S1Spans& records) {
    auto& s = ws();
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);  // UTF-8 byte-order mark
    Reader in(content);
    s.haveErrorCode7011 = false;

    unsigned n = in.name_length();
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

    // The chip's pages from its parameter file, whole, or the project is refused
    // (the caller puts back the state it started from). The reader's message
    // names the file.
    set_pages_of_family();
    if (const ParameterPage page = read_parameter_page(); !page)
        throw WrtError("打开失败！芯片参数文件读取错误：" + page.message);
    calc_addr_from_page();

    // The parameter file's reserved-word finding counts with the project's.
    bool reserved_found = s.haveErrorCode7011;
    if (!read_records(in.rest(), file_name, reserved_found, records)) return false;
    s.haveErrorCode7011 = reserved_found;
    imagefile::finish_s19_read(s.file_buf, reserved_found);
    calc_chip_config();
    return true;
}

} // namespace

std::string wrt_map_trial_name(const std::string& name) {
    // One rule after the other, each on the outcome of the one before.
    std::string result = name;
    for (const Chip& c : chip_table())
        if (!c.files.wrt_trial_name.empty() && result == c.files.wrt_trial_name) result = slot(c.model);
    return result;
}

std::string wrt_map_old_name(const std::string& name) {
    for (const Chip& c : chip_table())
        if (!c.files.wrt_old_name.empty() && name == c.files.wrt_old_name) return slot(c.model);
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

    const auto model = current_model();
    const MemoryFacts memory = model ? chip(*model).memory : MemoryFacts{};
    append_section(out, start_addr, end_addr, memory.word14 ? BlankTest::Word14 : BlankTest::Byte,
                   imagefile::program_blank_byte());
    if (memory.eeprom_in_image) append_section(out, s.eeprom_addr_start, s.eeprom_addr_end, BlankTest::Byte, 0xFF);
    append_section(out, s.chip_addr_start, s.chip_addr_end, BlankTest::Byte, 0xFF);
    if (model && wrt_carries_special_area(*model))
        append_section(out, s.spec_cfg_start, s.spec_cfg_end, BlankTest::Byte, 0xFF);
    out += "S9030000FC\r\n";
    return out;
}

// The special configuration area of a project is the chip's EEPROM page.
bool wrt_carries_special_area(Model m) { return chip(m).memory.eeprom_page; }

void write_wrt(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    std::string error;
    if (!imagefile::save_file(file_name, wrt_text(start_addr, end_addr), error)) throw std::runtime_error(error);
}

bool read_wrt_bytes(std::string_view content, const std::string& file_name, S1Spans* records) {
    // Read into a scratch copy; the caller's state comes back on every refusal.
    auto saved = std::make_unique<WorkingState>(ws());
    S1Spans read;
    try {
        if (read_into_state(content, file_name, read)) {
            if (records) *records = std::move(read);
            return true;
        }
    } catch (...) {
        restore_working_state(*saved);
        throw;
    }
    restore_working_state(*saved);
    return false;
}

std::string read_wrt_file(const std::string& file_name) {
    savefile::ReadResult r = savefile::read(file_name, kMaxWrtSize);
    if (r.status == savefile::ReadStatus::TooLarge) throw WrtError("打开失败！文件过大，不是WRT工程文件：" + file_name);
    if (!r) throw WrtError("打开失败！无法读取文件 " + file_name);
    return std::move(r.data);
}

bool read_wrt(const std::string& file_name, S1Spans* records) {
    return read_wrt_bytes(read_wrt_file(file_name), file_name, records);
}

bool wrt_compat() {
    const auto& s = ws();
    auto opt = [&s](int i) { return s.file_buf[(s.config_addr_start + i) & 0xFFFF]; };
    const auto model = current_model();
    switch (model ? chip(*model).files.wrt_compat : WrtCompat::None) {
    case WrtCompat::Option2And9: {
        int lo2 = opt(2) & 0x0F;
        if (lo2 != 6 && lo2 != 10 && lo2 != 13 && lo2 != 14) return true;
        int lo9 = opt(9) & 0x0F;
        return lo9 != 5 && lo9 != 13;
    }
    case WrtCompat::Option0Low3: return (opt(0) & 0x07) != 5;
    case WrtCompat::Option0Bits2To3: return (opt(0) & 0x0C) == 0;
    case WrtCompat::None: break;
    }
    return false;
}
