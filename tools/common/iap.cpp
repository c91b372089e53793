/*
 * Builds boot-loader frames. short_frame makes the five-byte erase and restart frames, and
 * write_frame places a big-endian address before the data. The checksum covers the count byte and
 * everything after it.
 */
#include "tools/common/iap.h"

namespace tools::iap {

uint8_t checksum(const uint8_t* p, size_t n) {
    unsigned sum = 0;
    for (size_t i = 0; i < n; ++i) sum += p[i];
    // Only the low eight bits of the sum count. For count 0x02 and payload 0x00 the sum is 2,
    // giving 0xFD.
    return static_cast<uint8_t>(0xFF - (sum & 0xFF));
}

static Frame short_frame(uint8_t command) {
    Frame f{cmd::IapHeader, command, 0x02, 0x00, 0x00};
    f[4] = checksum(f.data() + 2, 2);
    return f;
}

Frame erase_frame() { return short_frame(cmd::IapErase); }
Frame restart_frame() { return short_frame(cmd::IapRestart); }

Frame write_frame(uint32_t address, const uint8_t* data, size_t length) {
    Frame f;
    f.reserve(length + 8);
    f.push_back(cmd::IapHeader);
    f.push_back(cmd::IapWrite);
    // With 16 data bytes the count is 5 + 16 = 0x15.
    f.push_back(static_cast<uint8_t>(5 + length));
    f.push_back(static_cast<uint8_t>(address >> 24));
    f.push_back(static_cast<uint8_t>(address >> 16));
    f.push_back(static_cast<uint8_t>(address >> 8));
    f.push_back(static_cast<uint8_t>(address));
    f.insert(f.end(), data, data + length);
    // The checksum starts at the count byte and skips the header and command bytes.
    f.push_back(checksum(f.data() + 2, f.size() - 2));
    return f;
}

} // namespace tools::iap
