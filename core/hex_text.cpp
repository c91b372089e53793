/*
 * Converts between hexadecimal or base-2 digit text and numbers. Every reader stops at the first
 * NUL, and none of them reports bad input.
 */
#include "core/hex_text.h"

namespace {
// A text counts up to its first NUL.
std::string_view until_nul(std::string_view s) {
    auto n = s.find('\0');
    return n == std::string_view::npos ? s : s.substr(0, n);
}
} // namespace

bool ishex(std::string_view str1) {
    for (char c : until_nul(str1)) {
        bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit) return false;
    }
    return true;
}

int32_t chartohex(char chr1) {
    int c = static_cast<unsigned char>(chr1);
    // Goes by code ranges only: up to '9' minus 0x30, up to 'Z' minus 0x37, the rest minus 0x57,
    // so 'a' and 'A' both give 10.
    if (c <= 0x39) return c - 0x30;
    if (c <= 0x5A) return c - 0x37;
    return c - 0x57;
}

int32_t strtohex(std::string_view str1) {
    std::string_view s = until_nul(str1);
    if (s.empty()) return 0;
    uint32_t value = static_cast<uint32_t>(chartohex(s[0]));
    for (size_t i = 1; i < s.size(); ++i) {
        // Only index 1 is skipped, so "0x1A" reads 0, then 1, then A, giving 26.
        if (i == 1 && s[i] == 'x') continue;
        value = value * 16u + static_cast<uint32_t>(chartohex(s[i]));
    }
    return static_cast<int32_t>(value);
}

int32_t StrToBin(std::string_view str1) {
    std::string_view s = until_nul(str1);
    if (s.empty()) return 0;
    uint32_t value = static_cast<uint32_t>(chartohex(s[0]));
    // Digits are not checked against 0 and 1, so "12" gives 1 * 2 + 2 = 4.
    for (size_t i = 1; i < s.size(); ++i) value = value * 2u + static_cast<uint32_t>(chartohex(s[i]));
    return static_cast<int32_t>(value);
}

namespace hextext {

std::string hex_digits(uint64_t value, int digits) {
    static const char* kDigits = "0123456789ABCDEF";
    char buf[16];
    int n = 0;
    do {
        buf[15 - n++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    std::string out;
    if (digits > n) out.assign(static_cast<size_t>(digits - n), '0');
    out.append(buf + 16 - n, static_cast<size_t>(n));
    return out;
}

} // namespace hextext
