#pragma once
// Frames of the programmer's boot loader (IAP): 0x69, command, count, payload,
// checksum = 0xFF minus the 8-bit sum of count and payload.
#include "link/commands.h"
#include "link/firmware_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools::iap {

inline constexpr uint32_t kFirmwareBase = 0x08004000;
inline constexpr size_t kMaxData = kMaxFirmwareRecordData;  // the most a write frame carries

using Frame = std::vector<uint8_t>;

uint8_t checksum(const uint8_t* count_and_payload, size_t length);
Frame erase_frame();   // 69 07 02 00 FD
Frame restart_frame(); // 69 08 02 00 FD
// 69 09 count address(4, most significant first) data checksum; count = 5 + data.
Frame write_frame(uint32_t address, const uint8_t* data, size_t length);

} // namespace tools::iap
