#include "files/wrt_project.h"
#include "core/program_reach.h"
#include "core/check_values.h"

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
#include <optional>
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

// How many bytes of the record at a to write: all 32, but a record of the
// program space (below program_end, where the chip's other memories begin) that
// reaches past the ROM's end stops at that end or at its last byte past it that
// is not blank, made up to a whole word. A blank byte past the ROM is no part of
// the program (of a longer ROM the options may give either), and an open takes
// the program's end from where the records end.
int record_length(int32_t a, int32_t rom_end, int64_t program_end) {
    if (a >= program_end || rom_end >= a + kRecordBytes - 1) return kRecordBytes;
    const auto& buf = ws().file_buf;
    const ProgramBlank blank = ProgramBlank::of(current_model());
    int32_t last = a + kRecordBytes - 1;
    while (last > rom_end && last >= a && blank(last, buf[last])) --last;
    return std::min(kRecordBytes, (last - a + 2) & ~1);
}

// One section: records of 32 bytes from start while below end; a record that
// would reach past the image is not written.
void append_section(std::string& out, int32_t start, int32_t end, BlankTest test, uint8_t blank,
                    int32_t rom_end = -1, int64_t program_end = -1) {
    const auto& buf = ws().file_buf;
    if (start < 0) return;
    for (int32_t a = start; a < end && a + kRecordBytes <= static_cast<int32_t>(kImageSize); a += kRecordBytes) {
        bool skip = test == BlankTest::Word14 ? record_blank_words(buf, a) : record_blank(buf, a, blank);
        if (skip) continue;
        const int n = record_length(a, rom_end, program_end);
        unsigned sum = static_cast<unsigned>(n + 3) + ((a >> 8) & 0xFF) + (a & 0xFF);
        out += "S1";
        append_hex(out, static_cast<unsigned>(n + 3), 2);
        append_hex(out, static_cast<unsigned>(a), 4);
        for (int i = 0; i < n; ++i) {
            append_hex(out, buf[a + i], 2);
            sum += buf[a + i];
        }
        append_hex(out, 0xFF - (sum & 0xFF), 2);
        out += "\r\n";
    }
}

// ---- reading ------------------------------------------------------------------

// The name of a project's first line: the chip's name after its length in bytes
// as two hexadecimal digits (either case). Nothing when the line is no such line.
std::optional<std::string_view> header_name(std::string_view line) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (line.size() < 2 || digit(line[0]) < 0 || digit(line[1]) < 0) return std::nullopt;
    const size_t n = static_cast<size_t>(digit(line[0]) * 16 + digit(line[1]));
    if (line.size() != 2 + n) return std::nullopt;
    return line.substr(2);
}

std::string in_file(const std::string& file_name) { return "打开失败！WRT文件 " + file_name + " "; }

enum class Window { None, Rom, Other };

// The windows of the selected model that take a project's records besides the
// program space: the image's other memories (image_memories) but the parameter
// page, which comes from the chip's parameter file and never from a project. The
// word models (their records read as 16-bit words) take no record in the EEPROM
// window or the special area: none of them keeps its EEPROM or its program end
// there for a project to carry, so their records there are dropped. The MTP
// area's window takes the 15 bytes after it, as the S-record reader's does.
ImageMemories project_windows(bool word_model) {
    ImageMemories windows;
    for (ImageSpan span : image_memories()) {
        if (span.memory == ImageMemory::ParameterPage) continue;
        if (word_model && (span.memory == ImageMemory::EepromWindow || span.memory == ImageMemory::SpecialArea))
            continue;
        if (span.memory == ImageMemory::MtpArea) span.last += 15;
        windows.spans[windows.count++] = span;
    }
    return windows;
}

// The window that takes a record at address a: the program space (every ROM the
// options can give: a project saved with a shorter ROM chosen keeps a longer
// program whole) up to program_last, else one of windows.
Window route(int32_t a, int64_t rom_start, int64_t program_last, const ImageMemories& windows) {
    if (rom_start <= a && a <= program_last) return Window::Rom;
    for (const ImageSpan& w : windows)
        if (w.first <= a && a <= w.last) return Window::Other;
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

// Reads the records that follow the header (lines, from the file's line 3 on)
// by the one walk of every S-record text (imagefile::SrecWalk), listing each S1
// record in records; false after an S1 record whose checksum is wrong (the
// message has been shown). Any other fault of the text, and a text that ends
// without its end record, refuse the project, naming the file.
// last_data gets, for each record, the address of its last byte that is not
// blank (one below the record when none is).
bool read_records(const imagefile::RecordLines& lines, const std::string& file_name, bool& reserved_found,
                  S1Spans& records, std::vector<int32_t>& last_data) {
    const auto model = current_model();
    const bool word_model = model && imagefile::is_word_model(*model);
    const ImageMemories windows = project_windows(word_model);
    // How far the project's program reaches: its last byte that is not blank in a
    // record of the program space's window or of no window, below the chip's other
    // memories (a program saved for a longer ROM than the project's options choose).
    const ProgramBlank blank = ProgramBlank::of(model);
    const int64_t region_end = program_region_end(), rom_start = ws().rom_addr_start;
    const int64_t program_last = program_space_last();
    int32_t reach = -1;
    imagefile::SrecWalk walk(lines);
    imagefile::SRecord rec;
    while (walk.next_s1(rec)) {
        const auto a = static_cast<int32_t>(rec.address);
        records.push_back({a, rec.count});
        int32_t last = a + rec.data_len - 1;
        while (last >= a && blank(last, rec.data[last - a])) --last;
        last_data.push_back(last);
        const Window w = route(a, rom_start, program_last, windows);
        if (w != Window::Other) {
            const int64_t n = word_model ? rec.data_len & ~1 : rec.data_len;
            const int64_t from = std::max<int64_t>({rom_start, int64_t(reach) + 1, a}) - a;
            const int64_t to = std::min<int64_t>(region_end, int64_t(a) + n) - a;
            blank.each_given(a, rec.data, from, to, [&reach, a](int64_t i) {
                reach = static_cast<int32_t>(a + i);
                return false;
            });
        }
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
    if (walk.refused()) {
        const imagefile::SrecRefusal& r = walk.refusal();
        if (r.want_checksum >= 0) {
            // The box counts the header's lines as the reader always has: the
            // first record after them is line 4.
            char box[64];
            std::snprintf(box, sizeof box, "File  Error!%02X in line %d", static_cast<unsigned>(r.want_checksum), r.line + 1);
            msg::plain(box);
            return false;
        }
        if (r.line > 0) throw WrtError(in_file(file_name) + "第 " + std::to_string(r.line) + " 行" + r.why + "！");
        throw WrtError(in_file(file_name) + r.why + "！");
    }
    // Nothing after the header is a project without records; records without
    // their end record are a project cut short.
    if (walk.any_record() && !walk.ended()) throw WrtError(in_file(file_name) + "不完整，缺少结束记录 \"S9\"！");
    note_program_reach(reach);
    return true;
}

// The records of the program space that reach past the ROM the project's
// options give end, for the program end an open takes from them, at the ROM's
// end or at their last byte past it that is not blank; one that is blank there
// gives no program end at all. A blank byte is no data: earlier saves wrote
// such rows whole.
void end_records_at_rom(S1Spans& records, const std::vector<int32_t>& last_data) {
    const int32_t rom_end = current_model() ? check_rom_range(ws().file_buf).end : ws().rom_addr_end;
    const int64_t program_end = program_region_end();
    S1Spans kept;
    for (size_t i = 0; i < records.size(); ++i) {
        S1Span r = records[i];
        const int32_t record_last = r.address + r.count - 4;
        if (r.address < program_end && record_last > rom_end) {
            const int32_t last = std::max(rom_end, last_data[i]);
            if (last < r.address) continue;
            r.count -= record_last - last;
        }
        kept.push_back(r);
    }
    records = std::move(kept);
}

bool read_into_state(std::string_view content, const std::string& file_name, S1Spans& records) {
    auto& s = ws();
    imagefile::RecordLines lines(content);
    s.haveErrorCode7011 = false;

    std::string_view line;
    if (!lines.next(line)) throw WrtError(in_file(file_name) + "是空的，没有芯片名称！");
    const std::optional<std::string_view> header = header_name(line);
    if (!header)
        throw WrtError(in_file(file_name) + "第 " + std::to_string(lines.number()) +
                       " 行不是芯片名称：应为名称的字节数（两位十六进制数）和名称！");
    std::string name = wrt_map_trial_name(gbk::to_utf8(*header));
    if (!lines.next(line)) throw WrtError(in_file(file_name) + "不完整，缺少封装！");
    std::string pin = gbk::to_utf8(line);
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
    std::vector<int32_t> last_data;
    if (!read_records(lines, file_name, reserved_found, records, last_data)) return false;
    s.haveErrorCode7011 = reserved_found;
    imagefile::finish_s19_read(s.file_buf, reserved_found, file_name);
    calc_chip_config();
    end_records_at_rom(records, last_data);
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
                   imagefile::program_blank_byte(), s.rom_addr_end, program_region_end());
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

bool wrt_text_begins_as_project(std::string_view text) {
    imagefile::RecordLines lines(text);
    std::string_view line;
    return lines.next(line) && header_name(line).has_value();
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
