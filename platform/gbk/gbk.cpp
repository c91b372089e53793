#include "platform/gbk/gbk.h"

#include <cerrno>
#include <iconv.h>
#include <utility>
#include <vector>

namespace gbk {
namespace {

// Reading goes through a table of our own (made from iconv's GBK by
// scripts/gbk_table.py), so reading the start-up files does not load the
// C library's converter modules. Writing, which is rarer, still uses iconv.
#include "platform/gbk/gbk_table.inc"

constexpr unsigned kTrailFirst = 0x40;
constexpr unsigned kTrailCount = 0xFF - kTrailFirst;

void append_utf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character starting at s[i] and its length in bytes; length 0 when the
// bytes there are not GBK (a lead byte at the end counts as not GBK).
std::pair<char16_t, size_t> decode_one(std::string_view s, size_t i) {
    const unsigned b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {static_cast<char16_t>(b), 1};
    if (b == 0x80 || b == 0xFF) {
        const char16_t c = kSingles[b - 0x80];
        return {c, c ? 1 : 0};
    }
    if (i + 1 >= s.size()) return {0, 0};
    const unsigned t = static_cast<unsigned char>(s[i + 1]);
    if (t < kTrailFirst || t == 0xFF) return {0, 0};
    const char16_t c = kPairs[(b - 0x81) * kTrailCount + (t - kTrailFirst)];
    return {c, c ? 2 : 0};
}

bool is_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// The bytes of the UTF-8 character that starts at s[0], at most left of them: the
// length its lead byte announces, cut short where a byte is no continuation byte,
// so that a broken sequence counts as one character. A byte that cannot lead a
// character is one of its own.
size_t utf8_char_length(const char* s, size_t left) {
    const auto lead = static_cast<unsigned char>(s[0]);
    size_t want = 1;
    if (lead >= 0xC2 && lead <= 0xDF) want = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) want = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) want = 4;
    size_t n = 1;
    while (n < want && n < left && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return n;
}

// UTF-8 to the code page `to`; a character that it cannot hold, or that is not
// whole UTF-8, becomes one replacement.
std::string from_utf8_to(std::string_view in, const char* to, const char* replacement) {
    iconv_t cd = iconv_open(to, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    std::vector<char> buf(4 * in.size() + 16);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    while (src_left > 0) {
        char* dst = buf.data();
        size_t dst_left = buf.size();
        size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buf.data(), dst - buf.data());
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: replace the whole character and go on.
            const size_t n = utf8_char_length(src, src_left);
            out += replacement;
            src += n;
            src_left -= n;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string to_utf8(std::string_view s) {
    if (is_ascii(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    for (size_t i = 0; i < s.size();) {
        const auto [c, len] = decode_one(s, i);
        if (len == 0) {
            // Not GBK: replace one byte and go on with the next.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            append_utf8(out, c);
            i += len;
        }
    }
    return out;
}

std::string from_utf8(std::string_view s) {
    if (is_ascii(s)) return std::string(s);
    return from_utf8_to(s, "GBK", "?");
}

} // namespace gbk
