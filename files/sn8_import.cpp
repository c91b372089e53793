/*
 * Imports an SN8 file for chips whose row names an SN8 form. load_sn8 first reads the file's head
 * into CodArr. It then writes a .lst listing of the code words into the work directory and
 * converts two option words into OptArr bytes. Last, generationWrt reads that listing back and
 * writes a .wrt project beside it. The selected model's form picks one of three layouts, which set
 * how many words are listed, where the option words sit, how many option bytes are used and at
 * which addresses their records go.
 */
#include "files/sn8_import.h"

#include "chip/chip.h"
#include "platform/gbk/gbk.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kCodeStart = 256;  // bytes 0..255 are a header

// Where a model keeps its code and options.
struct Layout {
    int code_words;          // words listed from the file
    uint16_t filler;         // the four words listed after them
    int option_word;         // byte offset of W
    int option_word2;        // byte offset of W2
    int option_bytes;        // OptArr bytes used
    // Hex text of the two addresses that carry the option record. It is written into the record as
    // it stands and also parsed as hex for the checksum.
    const char* option_addr[2];
};

constexpr Layout kLayout1K = {1020, 0xFFFF, 2302, 2298, 10, {"2100", "2120"}};
constexpr Layout kLayout2K = {2044, 0xFFFF, 4350, 4346, 10, {"2100", "2120"}};
constexpr Layout kLayoutE000 = {1020, 0x0000, 2302, 2298, 24, {"e000", "e020"}};

// The import form of the selected chip.
Sn8Form form() {
    const auto m = current_model();
    return m ? chip(*m).files.sn8 : Sn8Form::None;
}

const Layout* layout() {
    switch (form()) {
    case Sn8Form::Code1K: return &kLayout1K;
    case Sn8Form::Code2K: return &kLayout2K;
    case Sn8Form::CodeE000:
    case Sn8Form::CodeE000Warn: return &kLayoutE000;
    case Sn8Form::None: break;
    }
    return nullptr;
}

// Bits from..to inclusive, shifted down: field(0x0A30, 8, 11) is 0xA.
int field(uint16_t w, int from, int to) { return (w >> from) & ((1 << (to - from + 1)) - 1); }

FileResult fail(std::string message) {
    FileResult r;
    r.ok = false;
    r.message = std::move(message);
    return r;
}

void put_hex(std::string& out, unsigned v, int digits) {
    static const char* kDigits = "0123456789ABCDEF";
    // Writes the most significant digit first, in uppercase. Higher digits beyond the count are
    // dropped, so 0x1AB with 2 digits appends AB.
    for (int d = digits - 1; d >= 0; --d) out += kDigits[(v >> (4 * d)) & 0xF];
}

// One S1 record of 32 data bytes; addr is written as given (its case is kept).
std::string record(const std::string& addr_text, unsigned addr, const uint8_t* data) {
    std::string line = "S123" + addr_text;
    // 0x23 is 35 = 2 address bytes + 32 data bytes + 1 checksum byte. The checksum is 0xFF minus
    // the low byte of the sum of the count, address and data bytes.
    unsigned sum = 0x23 + ((addr >> 8) & 0xFF) + (addr & 0xFF);
    for (int i = 0; i < 32; ++i) {
        put_hex(line, data[i], 2);
        sum += data[i];
    }
    put_hex(line, 0xFF - (sum & 0xFF), 2);
    return line + "\r\n";
}

FileResult write_text(const std::string& file_name, const std::string& text) {
    std::string error;
    if (!imagefile::save_file(file_name, text, error)) return fail(error);
    return {};
}

void convert_qx3088(uint16_t w, uint16_t w2, std::array<uint8_t, 24>& o, sn8::OptionFlags& f) {
    bool a = false, b = false;
    // Each converter only clears bits, since every write is &=, on bytes that convert_options has
    // just set to 0xFF. A field value with no case therefore leaves its bits set.
    switch (field(w, 8, 11)) {
    case 5: o[2] &= 0xFD; break;
    case 10: o[2] &= 0xFC; break;
    }
    if (field(w, 12, 12) == 0) o[2] &= 0x7F;
    if (field(w, 1, 1) == 0) o[3] &= 0x7F;
    switch (field(w, 5, 7)) {
    case 0: o[3] &= 0xF8; o[6] &= 0xF1; a = true; break;
    case 4: o[6] &= 0xF3; break;
    case 5: o[3] &= 0xFE; o[6] &= 0xF3; break;
    case 6: o[3] &= 0xFC; o[6] &= 0xF3; a = true; b = true; break;
    case 7: o[3] &= 0xFC; o[6] &= 0xF3; break;
    }
    const int clock = field(w, 2, 4);
    switch (clock) {
    case 0: o[2] &= 0x8F; o[7] &= 0xFC; break;
    case 1: o[2] &= 0x9F; o[7] &= 0xFC; break;
    case 2: o[2] &= 0xAF; o[7] &= 0xFA; break;
    // b comes only from value 6 of bits 5..7, and it changes which bits clock values 3 and 7 clear
    // in byte 7.
    case 3: o[2] &= 0xBF; o[7] &= b ? 0xFA : 0xF6; break;
    case 7: o[2] &= 0xCF; o[7] &= b ? 0xFA : 0xF6; break;
    }
    o[0] &= 0xF3;
    o[3] &= 0xD7;
    switch (field(w2, 8, 10)) {
    case 3: o[7] &= 0xDF; break;
    case 5:
    case 7: o[7] &= 0x5F; break;
    }
    // Refusal needs both bits 5..7 and the clock field to be 0.
    f.refuse_1T = a && clock == 0;
}

void convert_qx3033(uint16_t w, uint16_t w2, std::array<uint8_t, 24>& o) {
    bool b = false;
    switch (field(w, 8, 11)) {
    case 5: o[2] &= 0xDF; break;
    case 10: o[2] &= 0xCF; break;
    }
    if (field(w, 12, 12) == 0) o[2] &= 0x7F;
    if (field(w, 1, 1) == 0) o[3] &= 0xDF;
    switch (field(w, 4, 7)) {
    case 1: o[6] &= 0xF8; break;
    case 9: o[8] &= 0xF8; break;
    case 11: o[6] &= 0xF5; o[8] &= 0xF6; break;
    case 13: o[6] &= 0xE5; o[8] &= 0xF0; b = true; break;
    case 15: o[6] &= 0xED; o[8] &= 0xF1; break;
    }
    switch (field(w, 2, 3)) {
    case 0: o[3] &= 0xF9; o[2] &= 0xFA; break;
    case 1: o[3] &= 0xFA; o[2] &= b ? 0xFA : 0xF6; break;
    case 3: o[3] &= 0xFB; o[2] &= b ? 0xFA : 0xF6; break;
    }
    o[0] &= 0xFD; o[1] &= 0xA5; o[3] &= 0x7F; o[5] &= 0x7F; o[6] &= 0xDF; o[7] &= 0x7E; o[9] &= 0x7F;
    switch (field(w2, 8, 10)) {
    case 3: o[9] &= 0xFD; break;
    case 5:
    case 7: o[9] &= 0xF5; break;
    }
}

void convert_e000(uint16_t w, uint16_t w2, std::array<uint8_t, 24>& o, sn8::OptionFlags& f) {
    // CodeE000Warn models warn on clock 0 and on values 4 to 7 of bits 5..7, and for those values
    // they clear no bits. The other E000 models warn only when bits 5..7 are 0 and the clock is 0
    // or 1.
    const bool p0525 = form() == Sn8Form::CodeE000Warn;
    bool c = false, warn = false;
    switch (field(w, 8, 11)) {
    case 0: o[2] &= 0xFE; break;
    case 5: o[2] &= 0xFD; break;
    case 10: o[2] &= 0xFC; break;
    }
    switch (field(w, 2, 4)) {
    case 0: (p0525 ? warn : c) = true; break;
    case 1: o[2] &= 0xDF; if (!p0525) c = true; break;
    case 2: o[2] &= 0xBF; break;
    case 3: o[2] &= 0x9F; break;
    case 7: o[2] &= 0x7F; break;
    }
    switch (field(w, 5, 7)) {
    case 0: if (!p0525 && c) warn = true; break;
    case 4:
    case 6: if (p0525) warn = true; break;
    case 5:
        if (p0525) warn = true;
        else { o[3] &= 0xFB; o[12] &= 0x7F; o[22] &= 0xDF; }
        break;
    case 7:
        if (p0525) warn = true;
        else { o[3] &= 0xFA; o[12] &= 0x7F; o[22] &= 0x3F; }
        break;
    }
    if (field(w, 12, 12) == 0) o[3] &= 0xF7;
    if (field(w, 1, 1) == 0) o[3] &= 0xEF;
    switch (field(w2, 8, 10)) {
    case 3: o[2] &= 0xF3; break;
    case 5: o[4] &= 0xFB; break;
    case 7: o[4] &= 0xF3; break;
    }
    o[3] &= 0xBF; o[4] &= 0xFE; o[5] &= 0x7F; o[11] &= 0x7F; o[13] &= 0xBF; o[15] &= 0x7F;
    o[17] &= 0xBF; o[19] &= 0x7F; o[20] &= 0xF3; o[21] &= 0xBF; o[23] &= 0x7F;
    f.warn = warn;
}

} // namespace

bool is_sn8_model(Model m) { return chip(m).files.sn8 != Sn8Form::None; }

uint16_t get_uint16(int Addr) {
    const auto& c = ws().CodArr;
    // Reads the low byte first, so bytes 0x34 and 0x12 give 0x1234. A pair that would run past
    // CodArr gives 0.
    if (Addr < 0 || Addr + 1 >= static_cast<int>(c.size())) return 0;
    return static_cast<uint16_t>(c[Addr] + 256 * c[Addr + 1]);
}

namespace sn8 {

std::string listing_name(const std::string& file_name, const std::string& work_dir) {
    // Joins the work directory with the file's stem, so a.sn8 in directory d becomes d/a.lst.
    return (fs::u8path(work_dir) / fs::u8path(file_name).stem()).string() + ".lst";
}

std::string project_name(const std::string& file_name, const std::string& work_dir) {
    return (fs::u8path(work_dir) / fs::u8path(file_name).stem()).string() + ".wrt";
}

OptionFlags convert_options() {
    OptionFlags f;
    const Layout* l = layout();
    auto& o = ws().OptArr;
    if (!l) return f;
    // Only the layout's option_bytes (10 or 24) are reset, and later OptArr bytes keep their
    // values.
    std::fill(o.begin(), o.begin() + l->option_bytes, uint8_t{0xFF});
    const uint16_t w = get_uint16(l->option_word), w2 = get_uint16(l->option_word2);
    const Sn8Form kind = form();
    if (kind == Sn8Form::Code1K) convert_qx3088(w, w2, o, f);
    else if (kind == Sn8Form::Code2K) convert_qx3033(w, w2, o);
    else convert_e000(w, w2, o, f);
    return f;
}

} // namespace sn8

FileResult load_sn8(const std::string& file_name, const std::string& work_dir, const std::function<void()>& show_notice) {
    auto& s = ws();
    // Cleared first, so flag_1T is true only after a refused import.
    s.flag_1T = false;
    const Layout* l = layout();
    if (!l) return fail("导入文件失败！当前芯片不支持SN8文件！");

    // The file: at most kSn8Size bytes; what a short file lacks reads as 0xFF,
    // never as the bytes of an earlier import.
    savefile::ReadResult in = savefile::read_head(file_name, s.CodArr.size());
    if (!in) return fail(imagefile::read_error_text(in.status, file_name));
    s.CodArr.fill(0xFF);
    std::copy(in.data.begin(), in.data.end(), s.CodArr.begin());

    // The import notice.
    const Sn8Form kind = form();
    if ((kind == Sn8Form::CodeE000 || kind == Sn8Form::CodeE000Warn) && show_notice)
        show_notice();

    // The listing: the code words, then four filler words.
    std::string listing;
    // Each line is 19 characters: "@0000 FFFF:FFFF  \r\n" is 1+4+1+4+1+4+2+2.
    listing.reserve(static_cast<size_t>(l->code_words + 4) * 19);
    for (int k = 0; k < l->code_words + 4; ++k) {
        // Code words start at byte 256, two bytes each with the low byte first. The four words
        // after them are the layout's filler.
        uint16_t word = k < l->code_words ? get_uint16(kCodeStart + 2 * k) : l->filler;
        char line[32];
        std::snprintf(line, sizeof line, "@%04X %04X:%04X  \r\n", static_cast<unsigned>(k), static_cast<unsigned>(word),
                      static_cast<unsigned>(word));
        listing += line;
    }
    const std::string lst = sn8::listing_name(file_name, work_dir);
    if (FileResult r = write_text(lst, listing); !r) return r;

    // Option words; refusal and warning.
    sn8::OptionFlags f = sn8::convert_options();
    // A refusal blanks the image through the last byte of the row at rom_addr_end, capped at the
    // image end. It sets flag_1T and returns success without writing a project, while the listing
    // is already on disk.
    if (f.refuse_1T) {
        msg::error("文件导入失败，该配置下禁止选择1T！");
        const int64_t end = std::min<int64_t>(static_cast<int64_t>(s.rom_addr_end) + 15, kImageSize - 1);
        for (int64_t a = 0; a <= end; ++a) s.file_buf[static_cast<size_t>(a)] = 0xFF;
        s.flag_1T = true;
        return {};
    }
    if (f.warn) {
        if (kind == Sn8Form::CodeE000Warn)
            msg::error("当前SN8文件中的配置不兼容QX62P0525，请在烧录软件中打开WRT并重新选择时钟、分频、LVR，谢谢！");
        else
            msg::error("当前SN8文件中的配置不兼容QX62P0595/QX1120，请在烧录软件中打开WRT并重新选择时钟、分频、LVR，谢谢！");
    }

    // The project.
    return generationWrt(lst);
}

FileResult generationWrt(const std::string& file_name) {
    const Layout* l = layout();
    if (!l) return fail("导入文件失败！当前芯片不支持SN8文件！");
    const auto& s = ws();
    // The project goes beside the listing with the extension swapped, so d/a.lst becomes d/a.wrt.
    const std::string wrt = (fs::u8path(file_name).replace_extension(".wrt")).string();

    std::ifstream in(fs::u8path(file_name), std::ios::binary);
    if (!in) return fail("无法打开文件 " + file_name);

    // Line 1: the name's length in bytes and the name (two hexadecimal digits, so
    // that a long name still reads back), line 2 the package code.
    const std::string name = gbk::from_utf8(s.chip_message);
    std::string out;
    // A name longer than 255 bytes still writes length FF, followed by the whole name.
    put_hex(out, static_cast<unsigned>(std::min<size_t>(name.size(), 0xFF)), 2);
    out += name + "\r\n20\r\n";

    const unsigned code_bytes = static_cast<unsigned>(l->code_words + 4) * 2;
    unsigned addr = 0;
    uint8_t data[32];
    int filled = 0;
    std::string line;
    bool open_record = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A shorter line aborts with an empty message after a plain notice. A line of exactly 14
        // characters reads its missing last digit as '0'.
        if (line.size() < 14) {
            msg::plain("打开文件的格式不正确，请检查文件、");
            return fail(std::string());
        }
        auto digit = [&](size_t i) {
            char c = i < line.size() ? line[i] : '0';
            // Any character that is not a hex digit counts as 0.
            return c >= '0' && c <= '9' ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 0;
        };
        // Characters 12 to 15: the word, high byte first.
        const uint8_t hi = static_cast<uint8_t>(digit(11) * 16 + digit(12));
        const uint8_t lo = static_cast<uint8_t>(digit(13) * 16 + digit(14));
        // Tested after parsing, so the line after the last record ends the loop, and lines past
        // code_bytes are never used.
        if (!open_record) break;
        // Stored low byte first, so listing word 1234 becomes bytes 34 12.
        data[filled++] = lo;
        data[filled++] = hi;
        if (filled == 32) {
            char at[5];
            std::snprintf(at, sizeof at, "%04X", addr);
            out += record(at, addr, data);
            filled = 0;
            addr += 32;
            // Records stop when addr reaches code_bytes: 1020+4 words give 2048 bytes, which is 64
            // records. A trailing group of fewer than 32 bytes is never written.
            open_record = addr < code_bytes;
        }
    }
    if (in.bad()) return fail("读取文件 " + file_name + " 失败");

    uint8_t opt[32];
    std::fill(std::begin(opt), std::end(opt), uint8_t{0xFF});
    // The layout's option bytes are padded to 32 with 0xFF, and the same 32 bytes go into both
    // option records.
    std::copy(s.OptArr.begin(), s.OptArr.begin() + l->option_bytes, opt);
    for (const char* at : l->option_addr) out += record(at, static_cast<unsigned>(std::stoul(at, nullptr, 16)), opt);
    // Two fixed closing records end the project text.
    out += "S30500000134C5\r\nS903FFFFFE\r\n";
    return write_text(wrt, out);
}
