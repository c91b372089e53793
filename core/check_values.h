#pragma once
// Image check values, CRC and the parameter-page descriptor.
#include "core/working_state.h"

#include <cstdint>
#include <optional>
#include <vector>

// CRC-16, polynomial 0x8005, no reflection: the CRC after data1 and then data2.
uint16_t count_crc(uint8_t data1, uint8_t data2, uint16_t crc);

// Recomputes file_check_sum, crc_value and the descriptor fields of the selected model.
void acount_checksum();

// ---- the tables behind acount_checksum, open for tests and other readers
namespace checksum {

// How a model's ROM end is chosen.
enum class RangeRule {
    Fixed,      // end = a
    OptionBit,  // option byte `byte` bit `bit` set: a, clear: b
    Variant,    // variant code v in `vmask` (bit v set): a, otherwise b
    CopyBits,   // option copy byte 0 AND 0x70 = 0x50: a, = 0x60: b, otherwise c
    FromPage,   // start and end words at page +4..+7
};
// Where the range is written in the parameter page (two words, high byte first).
enum class PageWrite { None, At4, At7 };
// What is computed over the ROM and where it is stored.
enum class Check {
    ByteSum,        // plain byte sum, stored nowhere
    ByteSumStored,  // plain byte sum, stored at special area +2/+3
    CrcHighFirst,   // masked byte sum; CRC of (hi, lo)
    CrcHighMasked,  // masked byte sum; CRC of (hi AND 0x3F, lo)
    CrcLowFirst,    // masked byte sum; CRC of (lo, hi)
};

struct RangeRow {
    std::vector<Model> models;
    RangeRule rule;
    int32_t a = 0, b = 0, c = 0;
    int byte = 0, bit = 0;  // OptionBit
    uint8_t vmask = 0;      // Variant
    PageWrite write = PageWrite::None;
    Check check = Check::ByteSum;
    int32_t mtp_start = -1, mtp_end = -1;  // MTP area set by the row, when >= 0
    bool crc_in_page = false;              // CRC stored at page +0x82/+0x83 instead of the special area
};

// Pin entries of one variant code.
struct PinEntry {
    uint8_t a = 0, b = 0;
    bool write_cd = true;
    uint8_t c = 0, d = 0;
    std::vector<uint8_t> run;  // n of the entries (0x80, n) from page +0x13 on
};

struct PinRow {
    std::vector<Model> models;
    bool any_variant = false;  // one entry for every v (held in v2)
    PinEntry v2, v3, v5;
};

const std::vector<RangeRow>& range_table();
const std::vector<PinRow>& pin_table();
// The row of a model (every model has exactly one).
const RangeRow* range_row(Model m);
const PinRow* pin_row(Model m);
// The pin entry of model m for variant code v, if the model writes one.
std::optional<PinEntry> pin_entry(Model m, int v);
bool is_crc_check(Check c);
// One byte of the CRC of count_crc.
uint16_t crc_update(uint16_t crc, uint8_t byte);

} // namespace checksum
