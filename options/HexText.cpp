/*
 * Parses hexadecimal and binary text into 32-bit values, and writes numbers as upper-case
 * hexadecimal with zero padding. Both parsers use one character-to-value helper and add up in
 * unsigned arithmetic before returning a signed value.
 */
#include "options/HexText.h"

namespace hextext {
namespace {
// Maps by range alone: anything up to '9' counts as a decimal digit, up to 'Z' as an upper-case
// letter, the rest as lower-case, so both 'F' and 'f' give 15.
int32_t digit(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= '9') return static_cast<int32_t>(u) - '0';
    if (u <= 'Z') return static_cast<int32_t>(u) - 'A' + 10;
    return static_cast<int32_t>(u) - 'a' + 10;
}
} // namespace

bool ishex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// An 'x' is skipped only at index 1, so "0x1F" gives 0, then 1, then 31. Beyond eight digits the
// sum wraps modulo 2^32.
int32_t strtohex(std::string_view s) {
    if (s.empty()) return 0;
    uint32_t v = static_cast<uint32_t>(digit(s[0]));
    for (size_t i = 1; i < s.size(); ++i) {
        if (i == 1 && s[i] == 'x') continue;
        v = v * 16u + static_cast<uint32_t>(digit(s[i]));
    }
    return static_cast<int32_t>(v);
}

int32_t StrToBin(std::string_view s) {
    if (s.empty()) return 0;
    uint32_t v = static_cast<uint32_t>(digit(s[0]));
    for (size_t i = 1; i < s.size(); ++i) v = v * 2u + static_cast<uint32_t>(digit(s[i]));
    return static_cast<int32_t>(v);
}

// Zero gives "0". Padding never cuts digits off: (0x12345, 4) gives "12345".
std::string hex_digits(uint64_t value, int digits) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), '0');
    return out;
}

} // namespace hextext
