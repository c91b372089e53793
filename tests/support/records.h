#pragma once
// Record lines built by hand, for the test suites and the benchmarks alike: the
// one place where an S-record or an Intel HEX record and its checksum are worked
// out. Header only, with neither Qt nor GoogleTest, so that the benchmarks (which
// do not link the test support library) can include it as well.
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// The record's bytes as hex digits, then its checksum byte moved by
// checksum_offset (modulo 256; 0 for a sound record).
inline std::string record_digits(const std::vector<uint8_t>& body, uint8_t checksum, int checksum_offset) {
    std::string text;
    text.reserve(2 * body.size() + 2);
    char b[3];
    for (uint8_t v : body) {
        std::snprintf(b, sizeof b, "%02X", v);
        text += b;
    }
    std::snprintf(b, sizeof b, "%02X", static_cast<unsigned>(checksum + checksum_offset) & 0xFFu);
    return text + b;
}

// One S-record of type `type` ('0' to '9') without its line end: the count, an
// address of the type's width (2 bytes for S0, S1, S5 and S9, 3 for S2, S6 and S8,
// 4 for S3 and S7), the data and the ones' complement of the low byte of their
// sum, moved by checksum_offset where a test needs a wrong one.
inline std::string srecord(char type, uint32_t address, const std::vector<uint8_t>& data = {},
                           int checksum_offset = 0) {
    const int address_bytes = type == '2' || type == '6' || type == '8' ? 3 : type == '3' || type == '7' ? 4 : 2;
    std::vector<uint8_t> body{static_cast<uint8_t>(address_bytes + data.size() + 1)};
    for (int i = address_bytes - 1; i >= 0; --i) body.push_back(static_cast<uint8_t>(address >> (8 * i)));
    body.insert(body.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (uint8_t v : body) sum += v;
    return std::string{'S', type} + record_digits(body, static_cast<uint8_t>(~sum), checksum_offset);
}

// One Intel HEX record of the type (00 data, 01 end, 02 extended segment address,
// 04 extended linear address, ...) at a 16-bit address, without its line end: ":",
// the count, the address, the type, the data and the two's complement of the low
// byte of their sum, moved by checksum_offset where a test needs a wrong one.
inline std::string ihex_record(uint8_t type, uint16_t address, const std::vector<uint8_t>& data,
                               int checksum_offset = 0) {
    std::vector<uint8_t> body{static_cast<uint8_t>(data.size()), static_cast<uint8_t>(address >> 8),
                              static_cast<uint8_t>(address), type};
    body.insert(body.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (uint8_t v : body) sum += v;
    return ":" + record_digits(body, static_cast<uint8_t>(0x100 - (sum & 0xFF)), checksum_offset);
}
// One Intel HEX data record (type 00).
inline std::string ihex_record(uint16_t address, const std::vector<uint8_t>& data, int checksum_offset = 0) {
    return ihex_record(uint8_t{0x00}, address, data, checksum_offset);
}

// One S3 record (firmware files) of count bytes `fill` at address, with its CR LF.
inline std::string s3_record(uint32_t address, int count, uint8_t fill = 0x5A) {
    return srecord('3', address, std::vector<uint8_t>(static_cast<size_t>(count), fill)) + "\r\n";
}

// An S1 record (without its line end) shortened by its last data byte, its
// length and check sum mended.
inline std::string s1_without_last_byte(const std::string& record) {
    auto byte_at = [&record](size_t at) { return static_cast<uint8_t>(std::stoul(record.substr(at, 2), nullptr, 16)); };
    const size_t count = byte_at(2);
    if (record.size() < 4 + 2 * count || count < 4) throw std::invalid_argument("not an S1 record with data: " + record);
    std::vector<uint8_t> data;
    for (size_t i = 0; i + 4 < count; ++i) data.push_back(byte_at(8 + 2 * i));  // all but the last data byte
    return srecord('1', static_cast<uint32_t>(byte_at(4)) << 8 | byte_at(6), data);
}

} // namespace testing_support
