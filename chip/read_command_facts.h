#pragma once
// What the read command and the blank check send for a chip, and how the read
// command rebuilds the image from the bytes the chip gave back.
#include <array>
#include <cstdint>

#include "chip/model.h"

// A rebuild of option bytes, calibration words or nearby bytes that a read
// runs before the option copy. Calibration sets are three words at parameter
// page +0x0E to +0x13; a[i] is option-area byte i.
enum class OptionRebuild : uint8_t {
    None,
    FirstByteTo4120,      // image 0x4120 := image 0x4100
    OptionsFrom213A,      // a[0..5] := image 0x213A to 0x213F
    Clear2110And2130,     // image 0x2110 to 0x211F and 0x2130 to 0x213F := 0xFF
    CalibrationByF,       // set and a[6], a[7] by (a[0] >> 4) AND 7
    CalibrationByA8,      // set by a[8] AND 7
    CalibrationByA5,      // set by a[5] AND 7
    CalibrationByA2,      // set by a[2] AND 0xE0 (and a[8]); image 0x7D22 by a[7] AND 7
    CalibrationByA8High,  // set by a[8] AND 0x38; image 0x7D22 by a[8] AND 7
    LimitsAtF001,         // three limit words at image 0xF001 by a[2] AND 0xE0
};

// The value of the working state that a pair of stored bytes becomes.
enum class StoredValue : uint8_t { None, Sum, Option, Eeprom, Boot };

// One stored value: the 16-bit value hi * 256 + lo of two bytes at offsets from
// the base.
struct StoredPair {
    StoredValue value = StoredValue::None;
    uint16_t hi = 0;
    uint16_t lo = 0;
};

// Where the offsets of the stored pairs count from: the option area, the option
// copy, or address 0 of the program image.
enum class StoredBase : uint8_t { None, OptionArea, OptionCopy, ImageStart };

// How the values that the chip stores about its contents are found after a read.
// F = (a[0] >> 4) AND 7, M = a[0] AND 7.
enum class StoredRule : uint8_t {
    Pairs,          // the pairs of `when` (or `otherwise`) from `base`
    ByFOptionCopy,  // by F and M: option copy 0x19:0x18, 0x1B:0x1A, or no check sum
    ByFImage,       // by F and M: image 0x215B:0x215A, 0x215D:0x215C, or no check sum
};

struct StoredValues {
    StoredRule rule = StoredRule::Pairs;
    StoredBase base = StoredBase::None;
    int8_t variant = -1;                 // M that selects `when`, else `otherwise`; -1: `when` always
    std::array<StoredPair, 4> when{};
    StoredPair otherwise{};
};

struct ReadCommandFacts {
    bool third_param_block = false;  // the F000 parameter page goes in three blocks (0xF072 too)
    OptionRebuild option_rebuild = OptionRebuild::None;
    uint8_t option_copy_bytes = 0;   // option-area bytes copied into the option copy after a read
    bool mask_rom_words = false;     // after a read, bytes at odd ROM addresses are ANDed with 0x3F
    StoredValues stored{};           // the chip's stored check values
};
