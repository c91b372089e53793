#pragma once
// Record lines built by the tests themselves, to hold the program's files against.
#include "tests/support/records.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace filecmd_test {

inline std::string hex2(unsigned v) {
    char b[4];
    std::snprintf(b, sizeof b, "%02X", v & 0xFF);
    return b;
}

// One S1 line (CR LF) with its checksum.
inline std::string s1_line(unsigned addr, const std::vector<uint8_t>& data) {
    return testing_support::srecord('1', addr, data) + "\r\n";
}

// One Intel HEX data line (CR LF) with its checksum.
inline std::string hex_line(unsigned addr, const std::vector<uint8_t>& data) {
    return testing_support::ihex_record(static_cast<uint16_t>(addr), data) + "\r\n";
}

inline std::vector<uint8_t> bytes(size_t n, uint8_t value) { return std::vector<uint8_t>(n, value); }
inline std::vector<uint8_t> counting(size_t n, uint8_t first = 0) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(first + i);
    return v;
}
inline std::vector<uint8_t> join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A project file that names the chip and holds the given record lines.
inline std::string wrt_file(const std::string& chip, const std::string& records) {
    return hex2(static_cast<unsigned>(chip.size())) + chip + "\r\n20\r\n" + records + "S9030000FC\r\n";
}

} // namespace filecmd_test
