#pragma once
// Builds S-record text for the tests.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tools_test {

inline std::string srec_line(char type, uint32_t addr, int addr_len, const std::vector<uint8_t>& data,
                             int checksum_delta = 0) {
    std::vector<uint8_t> body;
    body.push_back(uint8_t(addr_len + data.size() + 1));
    for (int k = addr_len - 1; k >= 0; --k) body.push_back(uint8_t(addr >> (8 * k)));
    body.insert(body.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (auto b : body) sum += b;
    body.push_back(uint8_t(0xFF - (sum & 0xFF) + checksum_delta));
    std::string out = "S";
    out += type;
    char hex[3];
    for (auto b : body) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        out += hex;
    }
    return out;
}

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
    if (header) text += srec_line('0', 0, 2, {'f', 'w'}) + "\r\n";
    for (size_t off = 0; off < n; off += 16) {
        std::vector<uint8_t> rec(data.begin() + long(off), data.begin() + long(std::min(n, off + 16)));
        text += srec_line('3', base + uint32_t(off), 4, rec) + "\r\n";
    }
    if (trailer) text += srec_line('7', base, 4, {}) + "\r\n";
    return text;
}

} // namespace tools_test
