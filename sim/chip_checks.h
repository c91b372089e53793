#pragma once
// What the chip in the simulated programmer holds as check values after a
// download, computed from what the programmer received and from the simulator's
// own knowledge of each model: the ROM range the chip's check covers, how the
// chip feeds its program words into the CRC, the byte sum and its width, and
// the option check value of each model (four option bytes, an option CRC over
// its option words, or an option check sum).
#include "core/working_state.h"
#include "sim/sim.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sim::chip {

// What the chip answers to the finish command besides the ROM value.
enum class Answer {
    SumAndOptionBytes,  // byte sum, then the four option bytes
    SumAndOptionCrc,    // byte sum, then the option CRC
    SumAndOptionSum,    // byte sum, then the option check sum
    CrcAndOptionCrc,    // ROM CRC, then the option CRC
    CrcOnly,            // ROM CRC alone (the option CRC follows unused)
};

// How a CRC chip feeds each program word (lo = even byte, hi = odd byte).
enum class Feed { HighFirst, LowFirst, HighMasked };

Answer answer_of(Model m);
bool crc_chip(Model m);
Feed feed_of(Model m);

// The ROM range (inclusive byte addresses) the chip's check covers, by the
// model's rule over the option bytes and the parameter page it was given.
struct RomRange {
    int32_t start = 0, end = -1;
};
RomRange check_range(Model m, const Image& image);

// The option words the chip's option CRC runs over: word count, taken from the
// option area (else the option copy), odd bytes masked with 0x3F. Null: the
// chip keeps no option CRC.
struct OptionCrc {
    int words;
    bool area;
    bool masked;
};
const OptionCrc* option_crc_of(Model m);

// Width of the chip's byte sum: 0xFFFF, or fewer bits for the chips that keep a
// narrower sum.
uint16_t sum_mask(Model m);

uint16_t crc_step(uint8_t byte, uint16_t crc);

// Byte sum and CRC over the check range; option CRC and option check sum.
uint16_t rom_sum(Model m, const Image& image);
uint16_t rom_crc(Model m, const Image& image);
uint16_t option_crc(Model m, const Image& image);
uint16_t option_sum(Model m, const Image& image);

// The EEPROM CRC the chip keeps over the first n bytes of its EEPROM: the bytes
// go in pairs, the odd byte of each pair first. The boot-loader CRC it keeps over
// the 2,048 bytes of its boot-loader area, which go in order.
uint16_t eeprom_crc(const uint8_t* eeprom, size_t n);
uint16_t boot_crc(const uint8_t* boot);

// The six values d0..d5 of the finish answer for model m (the ROM CRC of a chip
// fed with masked high bytes in its 14 bits).
std::array<uint8_t, 6> finish_answer(Model m, const Image& image);

} // namespace sim::chip
