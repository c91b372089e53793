#pragma once
// How the image's check values are formed, where the ROM range ends, and which
// parameter-page values follow from the chosen options.
#include <array>
#include <cstdint>

#include "chip/model.h"

// How the ROM end is chosen (the range always starts at 0, except from the page).
enum class RangeRule : uint8_t {
    FromPage,   // start and end words at page +4..+7
    Fixed,      // end = ends[0]
    OptionBit,  // option byte `option_byte` bit `option_bit` set: ends[0], clear: ends[1]
    Variant,    // variant code v with bit v of `variants` set: ends[0], otherwise ends[1]
    CopyBits,   // option copy byte 0 AND 0x70 = 0x50: ends[0], = 0x60: ends[1], otherwise ends[2]
};

// Where the range is written in the parameter page (two words, high byte first).
enum class PageWrite : uint8_t { None, At4, At7 };

// What is computed over the ROM and where it is stored.
enum class CheckForm : uint8_t {
    ByteSum,        // plain byte sum, stored nowhere
    ByteSumStored,  // plain byte sum, stored at special area +2/+3
    CrcHighFirst,   // masked byte sum; CRC of (hi, lo)
    CrcHighMasked,  // masked byte sum; CRC of (hi AND 0x3F, lo)
    CrcLowFirst,    // masked byte sum; CRC of (lo, hi)
};

// One pin entry: page +0x0B..+0x0E = 0x80, a, 0x80, b; +0x0F, +0x10 = c, d; from
// +0x13 on the first `count` values n of `run`, each as 0x80, n.
struct PinEntryFacts {
    uint8_t a = 0, b = 0, c = 0, d = 0;
    uint8_t count = 0;
    std::array<uint8_t, 12> run{};
};

// The pin entries of the variant codes 2, 3 and 5 (or of every code).
struct PinFacts {
    bool any_variant = false;  // v2 stands for every variant code
    bool no_cd = false;        // c and d are not written
    PinEntryFacts v2, v3, v5;

    constexpr bool present() const { return v2.count != 0; }
};

// Option-dependent parameter-page values set after a project is read: each kind
// names the recipe of the models that share it.
enum class DerivedPage : uint8_t {
    None,
    Option6PageAndOption0Window,      // page +6..+9 by option byte 6, window by option byte 0
    Option0Window,                    // window by option byte 0 AND 0x70
    Option0RomEndAndOption9Window,    // ROM end and page +9 by option byte 0, window by option byte 9
    ClockBitsSetBit2,                 // option bits 2/3 (bit 2 set) and option byte 6 clock bits
    ClockBitsClearBit2,               // the same with bit 2 clear, bit 0 cleared at clock 0
    Option7Window,                    // window by option byte 7 AND 0x07
    Option5Window,                    // window by option byte 5 AND 0x07
    ClockWindowAndOption7Switch,      // window by option byte 2 (and 8), page +0x22 by option byte 7
    Option8SwitchAndWindow,           // page +0x22 and window by option byte 8
    ClockLowWindow,                   // window at page +1..+6 by option byte 2
    Option8Window,                    // window by option byte 8 AND 0x07
};

struct CheckFacts {
    RangeRule range = RangeRule::FromPage;
    std::array<int32_t, 3> ends{};  // the ROM ends of the rule
    uint8_t option_byte = 0, option_bit = 0;  // OptionBit
    uint8_t variants = 0;                      // Variant: bit v set for the codes v of ends[0]
    PageWrite write = PageWrite::None;
    CheckForm form = CheckForm::ByteSum;
    bool crc_in_page = false;  // CRC stored at page +0x82/+0x83 instead of the special area
    PinFacts pins;
    // Program-end scan: a fixed ROM limit byte while bit 0 of option byte 8 is 0 (0: none).
    uint8_t fixed_limit_byte = 0;
    DerivedPage derived = DerivedPage::None;
};
