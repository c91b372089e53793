#pragma once
// Image check values, CRC and the parameter-page descriptor.
#include "chip/check_facts.h"
#include "core/working_state.h"

#include <cstdint>
#include <optional>
#include <vector>

// CRC-16, polynomial 0x8005, no reflection: the CRC after data1 and then data2.
uint16_t count_crc(uint8_t data1, uint8_t data2, uint16_t crc);

// Recomputes file_check_sum, crc_value and the descriptor fields of the selected model.
void acount_checksum();

// The ROM range (first and last byte) that the selected model's range rule gives
// for the option bytes, option copy and parameter page held in image: the range
// acount_checksum takes. Start 0 and end 0 without a selected model.
struct RomRange {
    int32_t start = 0;
    int32_t end = 0;
};
RomRange check_rom_range(const Image& image);

// ---- the rules behind acount_checksum, open for tests and other readers
namespace checksum {

using Check = CheckForm;

// The pin entry of one variant code, as acount_checksum writes it.
struct PinEntry {
    uint8_t a = 0, b = 0;
    bool write_cd = true;
    uint8_t c = 0, d = 0;
    std::vector<uint8_t> run;  // n of the entries (0x80, n) from page +0x13 on
};

// The pin entry of model m for variant code v, if the model writes one.
std::optional<PinEntry> pin_entry(Model m, int v);
bool is_crc_check(Check c);
// One byte of the CRC of count_crc.
uint16_t crc_update(uint16_t crc, uint8_t byte);

} // namespace checksum
