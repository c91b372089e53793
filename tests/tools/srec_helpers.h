#pragma once
// S-record text of firmware files for the tests.
#include "tests/support/records.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tools_test {

using testing_support::srecord;

// Firmware data: byte i of the image is (i * 31 + 7) & 0xFF.
inline std::vector<uint8_t> firmware_bytes(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 31 + 7);
    return v;
}

// S0, records of 16 bytes (the last one shorter when n is no multiple), S7.
inline std::string srec_file(size_t n, uint32_t base = 0x08004000, bool header = true, bool trailer = true) {
    auto data = firmware_bytes(n);
    std::string text;
    if (header) text += srecord('0', 0, {'f', 'w'}) + "\r\n";
    for (size_t off = 0; off < n; off += 16) {
        std::vector<uint8_t> rec(data.begin() + long(off), data.begin() + long(std::min(n, off + 16)));
        text += srecord('3', base + uint32_t(off), rec) + "\r\n";
    }
    if (trailer) text += srecord('7', base, {}) + "\r\n";
    return text;
}

} // namespace tools_test
