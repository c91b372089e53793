/*
 * Formats a number as upper-case hexadecimal, zero-padded on the left.
 */
#include "core/hex_digits.h"

namespace hextext {

std::string hex_digits(uint64_t value, int digits) {
    static const char* kDigits = "0123456789ABCDEF";
    char buf[16];
    int n = 0;
    // Runs at least once, so 0 gives "0"; 0x1F with digits 4 gives "001F".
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
