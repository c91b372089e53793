#pragma once
// The special configuration area of the flash chips: 32 bytes of the program
// image from spec_cfg_start, 16-bit fields stored low byte first. Each field's
// place is named here once.
#include "core/working_state.h"

#include <cstdint>

namespace special_area {

inline constexpr int kProgramEnd = 0x00;   // +0/+1: last address of the loaded program
inline constexpr int kCheckValue = 0x02;   // +2/+3: check value of the program
inline constexpr int kOptionCrc = 0x04;    // +4/+5: CRC of the option words
inline constexpr int kTargetByte = 0x06;   // program-target byte: the memories a download writes
inline constexpr int kEepromEnd = 0x08;    // +8/+9: last index of the EEPROM image
inline constexpr int kEepromCrc = 0x0A;    // +0x0A/+0x0B: CRC of the EEPROM image
inline constexpr int kBootCrc = 0x0C;      // +0x0C/+0x0D: CRC of the boot-loader image
inline constexpr int kBootEnd = 0x0E;      // +0x0E/+0x0F: last index of the boot-loader image

// Image address of a field of the area as the memory map places it.
inline int64_t address(int field) { return static_cast<int64_t>(ws().spec_cfg_start) + field; }

} // namespace special_area
