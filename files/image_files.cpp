#include "files/image_files.h"

#include "chip/chip.h"
#include "core/main_hooks.h"
#include "core/program_reach.h"
#include "core/special_area.h"
#include "core/startup_files.h"
#include "platform/ini/savefile.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

namespace imagefile {
namespace {

constexpr int64_t kLastAddr = static_cast<int64_t>(kImageSize) - 1;
constexpr char kUpperHex[] = "0123456789ABCDEF";

// ---- text helpers

constexpr std::array<int8_t, 256> make_hex_values() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = static_cast<int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) t[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) t[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'a' + 10);
    return t;
}
constexpr std::array<int8_t, 256> kHexValues = make_hex_values();

inline int hex_digit(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

// Two hexadecimal characters at s[i], s[i+1]; -1 when either is not a digit.
inline int hex_byte(std::string_view s, size_t i) {
    int h = hex_digit(s[i]), l = hex_digit(s[i + 1]);
    return (h < 0 || l < 0) ? -1 : h * 16 + l;
}

void put_hex2(std::string& out, unsigned v) {
    out += kUpperHex[(v >> 4) & 0xF];
    out += kUpperHex[v & 0xF];
}

FileResult fail(std::string message) {
    FileResult r;
    r.ok = false;
    r.message = std::move(message);
    return r;
}

FileResult bad_line(const std::string& file_name, int line, const std::string& why) {
    return fail("文件 " + file_name + " 第 " + std::to_string(line) + " 行：" + why);
}

// ---- model tables

struct ByteRange {
    uint8_t lo, hi;
};

// One row of the reserved-word tables: the word is reserved when its high byte lies
// in one of the ranges and its low byte is one of the values.
struct ReservedRow {
    ReservedWords group;
    int row;
    std::array<ByteRange, 5> high;
    int high_count;
    std::array<uint8_t, 6> low;
    int low_count;
};

constexpr std::array<ReservedRow, 9> kReservedWords = {{
    {ReservedWords::Marked, 1, {{{0x50, 0x54}, {0x58, 0x5C}, {0x70, 0x74}, {0x78, 0x7C}}}, 4, {0xD0}, 1},
    {ReservedWords::Marked, 2, {{{0x50, 0x55}, {0x58, 0x5D}, {0x70, 0x75}, {0x78, 0x7D}}}, 4, {0xD4}, 1},
    {ReservedWords::Marked, 3, {{{0x52, 0x54}, {0x5A, 0x5C}, {0x72, 0x74}, {0x7A, 0x7C}}}, 4, {0xD5}, 1},
    {ReservedWords::Marked, 4, {{{0x50, 0x5F}, {0x70, 0x7F}}}, 2, {0xDB, 0xDD, 0xED}, 3},
    {ReservedWords::Marked, 5, {{{0x07, 0x07}, {0x15, 0x16}, {0x25, 0x26}}}, 3, {0xD0, 0xD4, 0xD5, 0xDB, 0xDD, 0xED}, 6},
    {ReservedWords::Refused, 1, {{{0x10, 0x10}, {0x12, 0x12}, {0x15, 0x15}, {0x17, 0x17}, {0x1F, 0x1F}}}, 5, {0xC7, 0xC8}, 2},
    {ReservedWords::Refused, 2, {{{0x38, 0x38}, {0x3A, 0x3B}}}, 2, {0x50}, 1},
    {ReservedWords::Refused, 3, {{{0x38, 0x3A}}}, 1, {0xD0}, 1},
    {ReservedWords::Refused, 4, {{{0x39, 0x39}}}, 1, {0x52}, 1},
}};

bool in_window(int64_t a, int64_t start, int64_t end_plus) { return a >= start && a <= end_plus; }

// ---- file edge

// Far above any image or project text for a 64 KiB image; a larger file is not one.
constexpr size_t kMaxTextFile = 16u << 20;

bool read_file(const std::string& file_name, std::string& content, std::string& error) {
    savefile::ReadResult r = savefile::read(file_name, kMaxTextFile);
    if (r) {
        content = std::move(r.data);
        return true;
    }
    error = read_error_text(r.status, file_name);
    return false;
}

FileResult write_file(const std::string& file_name, const std::string& content) {
    std::string error;
    if (!save_file(file_name, content, error)) return fail(error);
    return {};
}

// Reads at most limit bytes (and never more than the image, or the text limit
// where whole is asked) of a plain image, and its size.
bool read_bin_file(const std::string& file_name, int64_t limit, std::string& head, int64_t& size, std::string& error,
                   bool whole = false) {
    const int64_t cap = whole ? static_cast<int64_t>(kMaxTextFile) : static_cast<int64_t>(kImageSize);
    const size_t n = static_cast<size_t>(std::clamp<int64_t>(limit, 0, cap));
    savefile::ReadResult r = savefile::read_head(file_name, n);
    if (!r) {
        error = read_error_text(r.status, file_name);
        return false;
    }
    head = std::move(r.data);
    size = static_cast<int64_t>(r.size);
    return true;
}

int32_t clamp_i32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---- what a program read takes from a record

// The program space of a program read, first .. last: the ROM, or the MTP area;
// the counts of ProgramBytes are taken against it (the window that stores a
// record may reach past it). kNoSpace: none, for a record the read drops.
struct Space {
    int64_t first = 0, last = -1;
};
constexpr Space kNoSpace{static_cast<int64_t>(kImageSize), -1};

// One record of a program read, data[0..count) from address a: the bytes within
// space are the program's, in_space(from, to) gets their indexes (one run, none
// when the record lies elsewhere); every other byte lies outside it, where a
// program file's blank byte gives nothing (ProgramBlank::each_given): outside(i)
// gets each index that gives a byte there. A chip parameter file, read without a
// blank, gives all its bytes.
template <class InSpace, class Outside>
void split_record(int64_t a, const uint8_t* data, int64_t count, Space space, const ProgramBlank* blank,
                  InSpace in_space, Outside outside) {
    if (a >= space.first && a + count - 1 <= space.last) {  // the whole record (the common case)
        if (count > 0) in_space(0, count);
        return;
    }
    const int64_t lo = std::clamp<int64_t>(space.first - a, 0, count);
    const int64_t hi = std::clamp<int64_t>(space.last + 1 - a, lo, count);
    if (hi > lo) in_space(lo, hi);
    if (!blank) {
        for (int64_t i = 0; i < count; ++i)
            if (i < lo || i >= hi) outside(i);
        return;
    }
    const auto given = [&outside](int64_t i) {
        outside(i);
        return true;
    };
    blank->each_given(a, data, 0, lo, given);
    blank->each_given(a, data, hi, count, given);
}

// ---- Intel HEX reader on a scratch copy of a buffer

// The program image's read: its program space (the ROM) and the blank of the
// model. The EEPROM and boot-loader images are read without one: a record in
// their window is stored whole, and nothing is counted.
struct ProgramRead {
    Space rom;
    ProgramBlank blank;
};

struct HexCounts {
    int64_t window = 0, rom = 0, outside = 0;
};

// One data record of a program's HEX text that does not lie in the ROM whole,
// data[0..count) at address, stored whole or dropped (stored), counted against
// space. Kept out of line, so that the decoding of the lines keeps its registers.
[[gnu::noinline]] void take_program_record(Image& buf, int64_t address, const uint8_t* data, int64_t count, Space space,
                                           const ProgramBlank& blank, bool stored, HexCounts& counts) {
    split_record(
        address, data, count, space, &blank,
        [&](int64_t from, int64_t to) {
            std::memcpy(buf.data() + address + from, data + from, static_cast<size_t>(to - from));
            counts.window += to - from;
            counts.rom += to - from;
        },
        [&](int64_t i) {
            ++counts.outside;
            if (!stored) return;
            buf[static_cast<size_t>(address + i)] = data[i];
            ++counts.window;
        });
}

template <class Window>
FileResult parse_hex_into(Image& buf, Window in_win, std::string_view content, const std::string& file_name,
                          std::optional<ProgramRead> program) {
    const bool counted = program.has_value();
    const Space space = counted ? program->rom : kNoSpace;
    const ProgramBlank blank = counted ? program->blank : ProgramBlank{};
    FileResult result;
    int64_t highest = 0;
    int64_t base = 0;  // from extended segment (type 02) or linear (type 04) records
    HexCounts counts;
    bool ended = false;
    RecordLines lines(content);
    std::string_view line;
    while (lines.next(line)) {
        if (line[0] != ':') return bad_line(file_name, lines.number(), "不是 Intel HEX 记录");
        if (line.size() < 11) return bad_line(file_name, lines.number(), "记录不完整");
        int count = hex_byte(line, 1);
        if (count < 0) return bad_line(file_name, lines.number(), "含有非十六进制字符");
        if (line.size() != 11 + 2 * static_cast<size_t>(count))
            return bad_line(file_name, lines.number(), "记录长度与字节数不符");
        uint8_t bytes[260];
        unsigned sum = 0;
        const int total = count + 5;  // count, address (2), type, data, checksum
        for (int i = 0; i < total; ++i) {
            int b = hex_byte(line, 1 + 2 * static_cast<size_t>(i));
            if (b < 0) return bad_line(file_name, lines.number(), "含有非十六进制字符");
            bytes[i] = static_cast<uint8_t>(b);
            sum += static_cast<unsigned>(b);
        }
        if ((sum & 0xFF) != 0) {
            unsigned want = (0x100 - ((sum - bytes[total - 1]) & 0xFF)) & 0xFF;
            std::string text = "记录校验和错误（应为 ";
            put_hex2(text, want);
            return bad_line(file_name, lines.number(), text + "）");
        }
        // The end record is the last record: only blank lines may follow it.
        if (ended) return bad_line(file_name, lines.number(), "结束记录之后还有记录");
        const int64_t offset = bytes[1] * 256 + bytes[2];
        const int type = bytes[3];
        const uint8_t* data = bytes + 4;
        if (type == 0x00) {
            int64_t address = base + offset;
            if (count > 0 && address + count - 1 > kLastAddr)
                return bad_line(file_name, lines.number(),
                                base != 0 ? "扩展地址使数据超出 64K 映像范围" : "数据超出 64K 映像范围");
            // A record is stored or dropped whole, by its address; a dropped
            // record's bytes lie outside the ROM whatever their addresses.
            const bool stored = in_win(address);
            if (!counted || (stored && address >= space.first && address + count - 1 <= space.last)) {
                // A side image's record, or one that lies in the ROM whole (the common case).
                if (stored && count > 0) std::memcpy(buf.data() + address, data, static_cast<size_t>(count));
                if (counted) {
                    counts.window += count;
                    counts.rom += count;
                }
            } else {
                take_program_record(buf, address, data, count, stored ? space : kNoSpace, blank, stored, counts);
            }
            highest = std::max(highest, address + count - 1);
        } else if (type == 0x01) {
            ended = true;
        } else if (type == 0x02 || type == 0x04) {
            if (count != 2) return bad_line(file_name, lines.number(), "扩展地址记录格式错误");
            base = type == 0x02 ? (data[0] * 256 + data[1]) * 16 : static_cast<int64_t>(data[0] * 256 + data[1]) << 16;
        } else if (type == 0x03 || type == 0x05) {
            // Start-address records say where a processor begins; the image has no use for them.
            if (count != 4) return bad_line(file_name, lines.number(), "起始地址记录格式错误");
        } else {
            std::string text = "未知的记录类型 ";
            put_hex2(text, static_cast<unsigned>(type));
            return bad_line(file_name, lines.number(), text);
        }
    }
    result.value = clamp_i32(highest);
    result.bytes.window = clamp_i32(counts.window);
    result.bytes.rom = clamp_i32(counts.rom);
    result.bytes.outside = clamp_i32(counts.outside);
    return result;
}

template <class Window>
FileResult hex_to_buffer(Image& target, Window in_win, std::string_view content, const std::string& file_name,
                         std::optional<ProgramRead> program = std::nullopt) {
    auto scratch = std::make_unique<Image>(target);
    FileResult r = parse_hex_into(*scratch, in_win, content, file_name, program);
    if (r.ok) target = *scratch;
    return r;
}

// ---- writers

// Records of RecordBytes bytes cover start_addr .. end_addr and nothing past it:
// the last one is cut at end_addr, so that a program file holds no byte beyond
// the ROM (its open refuses such a byte) and opens as the bytes it was saved from.
template <int RecordBytes, class Line>
void format_records(std::string& out, const Image& buf, int32_t start_addr, int32_t end_addr, Blank blank, Line line) {
    int64_t addr = std::max<int64_t>(start_addr, 0);
    const int64_t last = std::min<int64_t>(end_addr, kLastAddr);
    while (addr <= last) {
        int n = static_cast<int>(std::min<int64_t>(RecordBytes, last + 1 - addr));
        const uint8_t* p = buf.data() + addr;
        bool all_blank = true;
        for (int i = 0; i < n && all_blank; ++i) all_blank = blank(addr + i, p[i]);
        if (!all_blank) line(out, static_cast<unsigned>(addr), p, n);
        addr += RecordBytes;
    }
}

// Room for the text of every record of a range.
size_t reserve_for(int32_t start_addr, int32_t end_addr, int64_t record_bytes, int64_t line_chars) {
    int64_t span = std::clamp<int64_t>(static_cast<int64_t>(end_addr) - std::max<int32_t>(start_addr, 0), 0,
                                       static_cast<int64_t>(kImageSize));
    return static_cast<size_t>((span / record_bytes + 2) * line_chars);
}

} // namespace

std::string read_error_text(savefile::ReadStatus status, const std::string& file_name) {
    switch (status) {
    case savefile::ReadStatus::TooLarge: return "文件 " + file_name + " 过大，不是可读入的文件";
    case savefile::ReadStatus::Failed: return "读取文件 " + file_name + " 失败";
    default: return "无法打开文件 " + file_name;  // missing, or a folder or device at the name
    }
}

bool save_file(const std::string& file_name, std::string_view content, std::string& error) {
    try {
        savefile::write(file_name, content);
        return true;
    } catch (const savefile::SaveError& e) {
        if (e.where() == savefile::SaveError::Where::Folder)
            error = "无法写入文件夹 " + e.path() + "，文件 " + file_name + " 未保存";
        else
            error = "写入文件 " + file_name + " 失败" + (e.reason().empty() ? "" : "：" + e.reason()) + "，原文件保持不变";
        return false;
    }
}

uint8_t program_blank_byte() {
    auto m = current_model();
    return m && is_zero_blank_model(*m) ? 0x00 : 0xFF;
}

bool is_zero_blank_model(Model m) { return chip(m).files.zero_blank; }

bool is_word_model(Model m) { return chip(m).files.word_records; }

bool is_reserved_word(Model m, uint8_t hi, uint8_t lo) {
    const ReservedWords group = chip(m).files.reserved_words;
    if (group == ReservedWords::None) return false;
    for (const ReservedRow& row : kReservedWords) {
        if (row.group != group) continue;
        bool low_match = std::find(row.low.begin(), row.low.begin() + row.low_count, lo) != row.low.begin() + row.low_count;
        if (!low_match) continue;
        for (int i = 0; i < row.high_count; ++i)
            if (hi >= row.high[i].lo && hi <= row.high[i].hi) return true;
    }
    return false;
}

void finish_s19_read(Image& buf, bool reserved_found, const std::string& file_name) {
    const auto m = current_model();
    const ReservedWords rule = m ? chip(*m).files.reserved_words : ReservedWords::None;
    if (rule == ReservedWords::Marked) {
        for (size_t a : {size_t{0x2109}, size_t{0x2129}}) {
            if (reserved_found)
                buf[a] = static_cast<uint8_t>(buf[a] & ~0x10);
            else
                buf[a] = static_cast<uint8_t>(buf[a] | 0x10);
        }
    } else if (rule == ReservedWords::Refused && reserved_found) {
        msg::error("程序出错！程序中出现保留位非法操作！文件：" + file_name);
        int64_t last = std::min<int64_t>(static_cast<int64_t>(ws().rom_addr_end) + 15, kLastAddr);
        for (int64_t a = 0; a <= last; ++a) buf[static_cast<size_t>(a)] = 0xFF;
    }
}

SrecFault decode_srecord(std::string_view line, SRecord& rec, int* want_checksum) {
    if (want_checksum) *want_checksum = -1;
    if (line.size() < 2 || line[0] != 'S' || line[1] < '0' || line[1] > '9') return SrecFault::NotARecord;
    if (line.size() < 4) return SrecFault::Incomplete;
    int address_bytes;
    switch (line[1]) {
    case '0': case '1': case '5': case '9': address_bytes = 2; break;
    case '2': case '6': case '8': address_bytes = 3; break;
    case '3': case '7': address_bytes = 4; break;
    default: return SrecFault::UnknownType;
    }
    // A line of other characters is named for them, whatever its length.
    auto other_characters = [&line] {
        for (size_t i = 2; i < line.size(); ++i)
            if (hex_digit(line[i]) < 0) return true;
        return false;
    };
    if (line.size() % 2 != 0) return other_characters() ? SrecFault::NotHex : SrecFault::OddDigits;
    const int count = hex_byte(line, 2);
    if (count < 0) return SrecFault::NotHex;
    if (line.size() != 4 + 2 * static_cast<size_t>(count))
        return other_characters() ? SrecFault::NotHex : SrecFault::LengthMismatch;
    unsigned sum = static_cast<unsigned>(count);
    uint32_t address = 0;
    int checksum = -1;
    for (int i = 0; i < count; ++i) {
        const int b = hex_byte(line, 4 + 2 * static_cast<size_t>(i));
        if (b < 0) return SrecFault::NotHex;
        if (i == count - 1) checksum = b;
        else if (i < address_bytes) address = address << 8 | static_cast<uint32_t>(b);
        else rec.data[i - address_bytes] = static_cast<uint8_t>(b);
        if (i < count - 1) sum += static_cast<unsigned>(b);
    }
    if (count < address_bytes + 1) return SrecFault::TooShort;
    const unsigned want = 0xFF - (sum & 0xFF);
    if (static_cast<unsigned>(checksum) != want) {
        if (want_checksum) *want_checksum = static_cast<int>(want);
        return SrecFault::Checksum;
    }
    rec.type = line[1];
    rec.address = address;
    rec.count = count;
    rec.data_len = count - address_bytes - 1;
    return SrecFault::None;
}

std::string srecord_fault_text(SrecFault fault, std::string_view line, int want_checksum) {
    switch (fault) {
    case SrecFault::None: break;
    case SrecFault::NotARecord: return "不是 S-record 记录";
    case SrecFault::Incomplete: return "记录不完整";
    case SrecFault::UnknownType: return std::string("未知的记录类型 S") + line[1];
    case SrecFault::OddDigits:
    case SrecFault::LengthMismatch: return "记录长度与字节数不符";
    case SrecFault::NotHex: return "含有非十六进制字符";
    case SrecFault::TooShort: return "记录字节数不足";
    case SrecFault::Checksum: {
        std::string why = "记录校验和错误（应为 ";
        put_hex2(why, static_cast<unsigned>(want_checksum));
        return why + "）";
    }
    }
    return {};
}

RecordLines::RecordLines(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // UTF-8 byte-order mark
}

namespace {

// The first line feed or carriage return from p on, e when there is none;
// eight bytes at a time.
const char* line_end(const char* p, const char* e) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        while (e - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            const uint64_t lf = w ^ (ones * '\n'), cr = w ^ (ones * '\r');
            // (x - ones) & ~x & highs marks the zero bytes of x, but a borrow out of
            // a zero byte may also mark the byte above it: only bytes above the
            // first zero byte can be marked wrongly, never one below it. On a
            // little-endian load the lowest marked byte is therefore the first
            // line feed or carriage return of the eight, as the text runs.
            const uint64_t found = ((lf - ones) & ~lf & highs) | ((cr - ones) & ~cr & highs);
            if (found) return p + (std::countr_zero(found) >> 3);
            p += 8;
        }
    }
    while (p < e && *p != '\n' && *p != '\r') ++p;
    return p;
}

// Where the line after the line end at `end` begins: past a CR LF pair, or past
// one LF or one CR; e when the text ends there.
const char* past_line_end(const char* end, const char* e) {
    if (end == e) return e;
    return end + (*end == '\r' && end + 1 < e && end[1] == '\n' ? 2 : 1);
}

} // namespace

int count_lines(std::string_view text) {
    int lines = 0;
    const char* p = text.data();
    const char* const e = p + text.size();
    while (p < e) {
        ++lines;
        p = past_line_end(line_end(p, e), e);
    }
    return lines;
}

bool RecordLines::next(std::string_view& line) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const char* const data = text_.data();
    const char* const e = data + text_.size();
    while (pos_ < text_.size()) {
        const char* end = line_end(data + pos_, e);
        line = text_.substr(pos_, static_cast<size_t>(end - (data + pos_)));
        pos_ = static_cast<size_t>(past_line_end(end, e) - data);
        ++number_;
        while (!line.empty() && blank(line.back())) line.remove_suffix(1);
        while (!line.empty() && blank(line.front())) line.remove_prefix(1);
        if (!line.empty() && line.back() == '\x1A') return end_of_file_mark(line);
        if (!line.empty()) return true;
    }
    return false;
}

bool RecordLines::end_of_file_mark(std::string_view& line) {
    // The first mark of the line ends the text when nothing but blanks, line ends
    // and more marks follow it, on its line and after; otherwise the line is
    // given whole, mark and all, and no reader takes it as a record.
    constexpr std::string_view kTail = " \t\r\n\x1A";
    const size_t mark = line.find('\x1A');
    if (line.find_first_not_of(kTail, mark) != std::string_view::npos) return true;
    if (text_.find_first_not_of(kTail, pos_) != std::string_view::npos) return true;
    pos_ = text_.size();
    line = line.substr(0, mark);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return !line.empty();
}

bool RecordLines::at_end() const {
    RecordLines rest = *this;
    std::string_view line;
    return !rest.next(line);
}

namespace {
// A line that a whole record could begin with: "S", its type, then hexadecimal
// digits, fewer than its count (where it has one) asks for.
bool begins_a_record(std::string_view text) {
    if (text.size() < 2 || text[0] != 'S') return false;
    for (size_t i = 2; i < text.size(); ++i)
        if (hex_digit(text[i]) < 0) return false;
    return text.size() < 4 || text.size() < 4 + 2 * static_cast<size_t>(hex_byte(text, 2));
}
} // namespace

bool SrecWalk::refuse(int line, std::string why, int want) {
    refusal_ = SrecRefusal{line, std::move(why), want};
    return false;
}

bool SrecWalk::next_s1(SRecord& rec) {
    if (refusal_) return false;
    std::string_view text;
    while (lines_.next(text)) {
        const int number = lines_.number();
        int want = -1;
        const SrecFault fault = decode_srecord(text, rec, &want);
        if (fault != SrecFault::None) {
            // The last line of a text without its end record, cut short: the file
            // ends before it is whole.
            const bool cut = (fault == SrecFault::Incomplete || fault == SrecFault::OddDigits ||
                              fault == SrecFault::LengthMismatch) &&
                             begins_a_record(text);
            if (cut && !ended_ && lines_.at_end())
                return refuse(0, "在结束记录 S9 之前结束，第 " + std::to_string(number) + " 行的记录不完整");
            return refuse(number, srecord_fault_text(fault, text, want),
                          fault == SrecFault::Checksum && text[1] == '1' ? want : -1);
        }
        if (ended_) return refuse(number, "结束记录之后还有记录");
        ++records_;
        switch (rec.type) {
        case '1':
            ++data_records_;
            if (static_cast<int64_t>(rec.address) + rec.data_len - 1 > kLastAddr)
                return refuse(number, "数据超出 64K 映像范围");
            return true;
        case '2': case '3':  // 24- and 32-bit data lie outside the image
            ++data_records_;
            ++wide_records_;
            break;
        case '5': case '6':
            if (rec.address != data_records_)
                return refuse(number, "记录数记录写有 " + std::to_string(rec.address) + " 条数据记录，实际读到 " +
                                          std::to_string(data_records_) + " 条");
            break;
        case '7': case '8': case '9': ended_ = true; break;
        default: break;  // the header
        }
    }
    return false;
}

FileResult parse_s19(int32_t start_addr, int32_t end_addr, std::string_view content, const std::string& file_name,
                     GivenBytes* given, S1Spans* records, int read_rom) {
    auto& s = ws();
    const bool program = read_rom != 0;
    const ProgramBlank blank = ProgramBlank::of(current_model());
    auto scratch = std::make_unique<Image>(s.file_buf);
    GivenBytes marked;
    Image& buf = *scratch;
    const auto model = current_model();
    const bool words = model && is_word_model(*model);
    const bool mtp = model && chip(*model).memory.has_mtp_area();
    const int64_t win_end = static_cast<int64_t>(end_addr) + 15;
    const int64_t mtp_first = s.mtprom_addr_start, mtp_last = s.mtprom_addr_end;
    bool reserved = false;
    int64_t window = 0, rom = 0, in_mtp = 0, outside = 0;
    S1Spans spans;
    if (records) spans.reserve(content.size() / 40 + 1);  // about a line each; a 16-byte record's line is 44 characters

    SrecWalk walk(content);
    SRecord rec;
    while (walk.next_s1(rec)) {
        const int64_t a = rec.address;
        if (records) spans.push_back({static_cast<int32_t>(rec.address), rec.count});
        // A record is taken or dropped whole, by its address. What it gives the
        // program space (the ROM, or the MTP area) is counted there; every other
        // byte it gives lies outside, stored past either's end or dropped. A
        // program file's blank byte outside the program space gives nothing: it
        // is neither stored nor counted.
        const bool main_win = in_window(a, start_addr, win_end);
        const bool mtp_win = !main_win && mtp && in_window(a, mtp_first, mtp_last + 15);
        const bool taken = main_win || mtp_win;
        const Space space = main_win ? Space{start_addr, end_addr} : mtp_win ? Space{mtp_first, mtp_last} : kNoSpace;
        // Word models take the data as pairs, first byte low; an odd last byte is no word.
        const int n = !taken ? 0 : words ? rec.data_len & ~1 : rec.data_len;
        split_record(
            a, rec.data, rec.data_len, space, program ? &blank : nullptr,
            [&](int64_t from, int64_t to) {
                to = std::min<int64_t>(to, n);
                if (to <= from) return;
                std::memcpy(buf.data() + a + from, rec.data + from, static_cast<size_t>(to - from));
                if (main_win) {
                    if (given)
                        for (int64_t i = from; i < to; ++i) marked.set(static_cast<size_t>(a + i));
                    window += to - from;
                    rom += to - from;
                } else {
                    in_mtp += to - from;
                }
            },
            [&](int64_t i) {
                ++outside;
                if (i >= n) return;
                buf[static_cast<size_t>(a + i)] = rec.data[i];
                if (main_win) {
                    marked.set(static_cast<size_t>(a + i));
                    ++window;
                }
            });
        if (words && main_win)
            for (int k = 0; k + 1 < n; k += 2)
                if (is_reserved_word(*model, rec.data[k + 1], rec.data[k])) reserved = true;
    }
    if (walk.refused()) {
        const SrecRefusal& why = walk.refusal();
        return why.line > 0 ? bad_line(file_name, why.line, why.why) : fail("文件 " + file_name + " " + why.why);
    }
    finish_s19_read(buf, reserved, file_name);
    s.haveErrorCode7011 = reserved;
    s.file_buf = buf;
    if (given) *given = marked;
    if (records) *records = std::move(spans);
    FileResult r;
    r.bytes = {.window = clamp_i32(window), .rom = clamp_i32(rom), .mtp = clamp_i32(in_mtp),
               .outside = clamp_i32(outside), .wide_records = clamp_i32(static_cast<int64_t>(walk.wide_records()))};
    return r;
}

FileResult parse_hex(int32_t start_addr, int32_t end_addr, std::string_view content, const std::string& file_name) {
    const int64_t lo = start_addr, hi = static_cast<int64_t>(end_addr) + 15;
    return hex_to_buffer(ws().file_buf, [lo, hi](int64_t a) { return a >= lo && a <= hi; }, content, file_name,
                         ProgramRead{{lo, end_addr}, ProgramBlank::of(current_model())});
}

FileResult parse_eeprom_hex(int32_t EEPROM_length, std::string_view content, const std::string& file_name) {
    const int64_t n = EEPROM_length;
    return hex_to_buffer(ws().file_eeprom_buf, [n](int64_t a) { return a < n; }, content, file_name);
}

FileResult parse_bootloadrom_hex(int32_t EEPROM_length, std::string_view content, const std::string& file_name) {
    const int64_t n = EEPROM_length;
    return hex_to_buffer(ws().file_bootloadrom_buf, [n](int64_t a) { return a < n; }, content, file_name);
}

void parse_bin(Image& buf, int64_t limit, std::string_view content) {
    int64_t n = std::clamp<int64_t>(std::min<int64_t>(limit, static_cast<int64_t>(content.size())), 0,
                                    static_cast<int64_t>(kImageSize));
    std::copy(content.begin(), content.begin() + n, buf.begin());
}

std::string format_s19(const Image& buf, int32_t start_addr, int32_t end_addr, Blank blank) {
    std::string out;
    out.reserve(reserve_for(start_addr, end_addr, 32, 80));
    format_records<32>(out, buf, start_addr, end_addr, blank, [](std::string& o, unsigned addr, const uint8_t* p, int n) {
        unsigned count = static_cast<unsigned>(n) + 3;
        unsigned sum = count + (addr >> 8) + (addr & 0xFF);
        o += "S1";
        put_hex2(o, count);
        put_hex2(o, addr >> 8);
        put_hex2(o, addr & 0xFF);
        for (int i = 0; i < n; ++i) {
            put_hex2(o, p[i]);
            sum += p[i];
        }
        put_hex2(o, 0xFF - (sum & 0xFF));
        o += "\r\n";
    });
    out += "S9030000FC\r\n";
    return out;
}

std::string format_hex(const Image& buf, int32_t start_addr, int32_t end_addr, Blank blank) {
    std::string out;
    out.reserve(reserve_for(start_addr, end_addr, 16, 48));
    format_records<16>(out, buf, start_addr, end_addr, blank, [](std::string& o, unsigned addr, const uint8_t* p, int n) {
        unsigned sum = static_cast<unsigned>(n) + (addr >> 8) + (addr & 0xFF);
        o += ':';
        put_hex2(o, static_cast<unsigned>(n));
        put_hex2(o, addr >> 8);
        put_hex2(o, addr & 0xFF);
        o += "00";
        for (int i = 0; i < n; ++i) {
            put_hex2(o, p[i]);
            sum += p[i];
        }
        put_hex2(o, (0x100 - (sum & 0xFF)) & 0xFF);
        o += "\r\n";
    });
    out += ":00000001FF\r\n";
    return out;
}

std::string format_bin(const Image& buf, int32_t start_addr, int32_t end_addr, Blank blank) {
    int64_t first = std::max<int64_t>(start_addr, 0);
    int64_t last = std::min<int64_t>(end_addr, kLastAddr);
    int64_t highest = -1;
    for (int64_t a = last; a >= first; --a)
        if (!blank(a, buf[static_cast<size_t>(a)])) {
            highest = a;
            break;
        }
    return std::string(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(highest + 1));
}

} // namespace imagefile

using namespace imagefile;

namespace {

// Option bytes, program and EEPROM images blank, check sums and
// haveErrorCode7011 cleared.
void blank_file_ram() {
    auto& s = ws();
    std::fill_n(s.config_option.begin(), 32, uint8_t{0xFF});
    s.file_check_sum = 0;
    s.file_check_sum2 = 0;
    s.haveErrorCode7011 = false;
    note_program_reach(-1);
    blank_program_space(s.file_buf);
    blank_past_program_space(s.file_buf, static_cast<int64_t>(kImageSize) - 1);
    s.file_eeprom_buf.fill(0xFF);
}

} // namespace

void fresh_file_ram() {
    blank_file_ram();
    show_side_images();
    if (auto& hooks = main_hooks(); hooks.show_first_page) hooks.show_first_page();
}

namespace {

// Where the selected chip keeps the boot-loader file's end in the program image;
// nothing for a chip without a boot-loader page.
std::optional<size_t> boot_end_at() {
    const std::optional<Model> m = current_model();
    const int64_t at = special_area::address(special_area::kBootEnd);
    if (!m || !has_bootloader_page(*m) || at < 0 || at + 1 >= static_cast<int64_t>(kImageSize)) return std::nullopt;
    return static_cast<size_t>(at);
}

} // namespace

KeptBootEnd keep_boot_end() {
    const WorkingState& s = ws();
    const bool named = !s.BootLoader_FileName.empty() && s.BootLoader_FileName != kNoProgramFile;
    const std::optional<size_t> at = boot_end_at();
    if (!named || !at) return {};
    return {std::array<uint8_t, 2>{s.file_buf[*at], s.file_buf[*at + 1]}};
}

void restore_boot_end(const KeptBootEnd& kept) {
    const std::optional<size_t> at = boot_end_at();
    if (!kept.bytes || !at) return;
    ws().file_buf[*at] = (*kept.bytes)[0];
    ws().file_buf[*at + 1] = (*kept.bytes)[1];
}

size_t eeprom_view_length(std::optional<Model> m) {
    return m ? chip(*m).files.eeprom.open : kImageSize - 1;
}

size_t bootloader_view_length(std::optional<Model> m) {
    return m && has_bootloader_page(*m) ? size_t{kBootloaderPageBytes} : kImageSize - 1;
}

uint8_t eeprom_fill_byte(std::optional<Model> m) { return m ? chip(*m).files.eeprom.blank : uint8_t{0xFF}; }

std::optional<uint8_t> bootloader_fill_byte(std::optional<Model> m) {
    switch (m ? chip(*m).memory.boot_blank : BootBlank::None) {
    case BootBlank::FF: return uint8_t{0xFF};
    case BootBlank::Zero: return uint8_t{0x00};
    case BootBlank::None: break;
    }
    return std::nullopt;
}

void show_side_images() {
    const auto& s = ws();
    auto& hooks = main_hooks();
    if (hooks.load_eeprom_view) hooks.load_eeprom_view(s.file_eeprom_buf.data(), eeprom_view_length());
    if (hooks.load_bootloader_view) hooks.load_bootloader_view(s.file_bootloadrom_buf.data(), bootloader_view_length());
}

void blank_past_side_views() {
    auto blank_from = [](Image& image, size_t shown) {
        std::fill(image.begin() + static_cast<std::ptrdiff_t>(std::min(shown, image.size())), image.end(), uint8_t{0xFF});
    };
    blank_from(ws().file_eeprom_buf, eeprom_view_length());
    blank_from(ws().file_bootloadrom_buf, bootloader_view_length());
}

FileResult read_s19(int32_t start_addr, int32_t end_addr, const std::string& file_name, int read_rom,
                    GivenBytes* given, S1Spans* records) {
    std::string content, error;
    if (!read_file(file_name, content, error)) return fail(error);
    return parse_s19(start_addr, end_addr, content, file_name, given, records, read_rom);
}

FileResult read_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    std::string content, error;
    if (!read_file(file_name, content, error)) return fail(error);
    return parse_hex(start_addr, end_addr, content, file_name);
}

FileResult read_eeprom_hex(int32_t EEPROM_length, const std::string& file_name) {
    std::string content, error;
    if (!read_file(file_name, content, error)) return fail(error);
    return parse_eeprom_hex(EEPROM_length, content, file_name);
}

FileResult read_bootloadrom_hex(int32_t EEPROM_length, const std::string& file_name) {
    std::string content, error;
    if (!read_file(file_name, content, error)) return fail(error);
    return parse_bootloadrom_hex(EEPROM_length, content, file_name);
}

namespace {
// A plain image of the EEPROM or boot-loader image: its first limit bytes from
// index 0; nothing is counted.
FileResult bin_to_buffer(Image& buf, int64_t limit, const std::string& file_name) {
    std::string head, error;
    int64_t size = 0;
    if (!read_bin_file(file_name, limit, head, size, error)) return fail(error);
    parse_bin(buf, limit, head);
    FileResult r;
    r.value = clamp_i32(size - 1);
    return r;
}
} // namespace

// A program's plain image gives its bytes from address 0: those from start_addr
// to end_addr are the ROM's, read always; the file's others lie outside it unless
// blank, and are then read (those below start_addr) or only judged (those past
// end_addr, which is why the whole file is read). Bytes past the text limit are
// not judged and count outside. The file is what was read: one that grows or
// shrinks while it is read has the size of the bytes read (only where the read
// stopped at the text limit do bytes remain unread).
FileResult read_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    std::string content, error;
    int64_t size = 0;
    if (!read_bin_file(file_name, static_cast<int64_t>(kMaxTextFile), content, size, error, true)) return fail(error);
    auto& buf = ws().file_buf;
    const ProgramBlank blank = ProgramBlank::of(current_model());
    const int64_t limit = std::min<int64_t>(static_cast<int64_t>(end_addr) + 1, static_cast<int64_t>(kImageSize));
    const int64_t n = static_cast<int64_t>(content.size());
    if (n < static_cast<int64_t>(kMaxTextFile) || size < n) size = n;
    int64_t window = 0, rom = 0, outside = size - n;
    // The ROM's bytes are read as they stand; the others (below the ROM, past it)
    // give nothing where blank, and those that do are read up to the ROM's end + 1
    // at most.
    const auto* data = reinterpret_cast<const uint8_t*>(content.data());
    split_record(
        0, data, n, Space{start_addr, limit - 1}, &blank,
        [&](int64_t from, int64_t to) {
            std::memcpy(buf.data() + from, data + from, static_cast<size_t>(to - from));
            window += to - from;
            rom += to - from;
        },
        [&](int64_t a) {
            ++outside;
            if (a >= limit) return;
            buf[static_cast<size_t>(a)] = data[a];
            ++window;
        });
    FileResult r;
    r.value = clamp_i32(size - 1);
    r.bytes.window = clamp_i32(window);
    r.bytes.rom = clamp_i32(rom);
    r.bytes.outside = clamp_i32(outside);
    return r;
}
FileResult read_eeprom_bin(int32_t EEPROM_length, const std::string& file_name) {
    return bin_to_buffer(ws().file_eeprom_buf, EEPROM_length, file_name);
}
FileResult read_bootloadrom_bin(int32_t EEPROM_length, const std::string& file_name) {
    return bin_to_buffer(ws().file_bootloadrom_buf, EEPROM_length, file_name);
}

FileResult write_s19(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    const auto& s = ws();
    std::string text = format_s19(s.file_buf, start_addr, end_addr, program_blank_byte());
    // The models whose S-record open takes the MTP window (and fills it with 0xFF
    // first) find its bytes in the file too, before the end record.
    if (auto m = current_model(); m && chip(*m).memory.has_mtp_area()) {
        std::string mtp = format_s19(s.file_buf, s.mtprom_addr_start, s.mtprom_addr_end, 0xFF);
        const size_t records = mtp.rfind("S9");
        text.insert(text.rfind("S9"), mtp, 0, records);
    }
    return write_file(file_name, text);
}
FileResult write_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    return write_file(file_name, format_hex(ws().file_buf, start_addr, end_addr, program_blank_byte()));
}
FileResult write_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    return write_file(file_name, format_bin(ws().file_buf, start_addr, end_addr, program_blank_byte()));
}
namespace {
// What the EEPROM and boot-loader saves leave out for the selected model: over the
// chip's page the bytes its open fills the page with, past the page the 0xFF that
// the image keeps there (the open reads nothing past the page). A model whose
// boot-loader open fills nothing leaves out 0xFF.
Blank eeprom_blank() { return {eeprom_fill_byte(), static_cast<int64_t>(eeprom_view_length()), 0xFF}; }
Blank bootloader_blank() {
    return {bootloader_fill_byte().value_or(0xFF), static_cast<int64_t>(bootloader_view_length()), 0xFF};
}
} // namespace

FileResult write_eeprom_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    return write_file(file_name, format_hex(ws().file_eeprom_buf, start_addr, end_addr, eeprom_blank()));
}
FileResult write_bootloader_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    return write_file(file_name, format_hex(ws().file_bootloadrom_buf, start_addr, end_addr, bootloader_blank()));
}
FileResult write_eeprom_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    return write_file(file_name, format_bin(ws().file_eeprom_buf, start_addr, end_addr, eeprom_blank()));
}
FileResult write_bootloader_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name) {
    return write_file(file_name, format_bin(ws().file_bootloadrom_buf, start_addr, end_addr, bootloader_blank()));
}
