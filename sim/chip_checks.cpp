/*
 * Computes the check values the simulated chip reports after a download: a byte sum or a CRC over
 * a ROM range chosen per model, and an option value. Per-model facts sit in const tables that are
 * searched linearly, and the first row naming a model wins. check_range reads option bytes from
 * the image, and for Page rows the parameter page as well. rom_sum and rom_crc walk that range,
 * and finish_answer picks the answer form through answer_of and packs the values big-endian into
 * six bytes. No state is kept between calls.
 */
#include "sim/chip_checks.h"

#include "sim/chip_tables.h"

#include <algorithm>
#include <vector>

namespace sim::chip {

using enum Model;

namespace {

bool in(const std::vector<Model>& list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

// How the chip checks its ROM: a plain byte sum, or a CRC over its words fed in
// the chip's order.
enum class Check { Sum, CrcHigh, CrcLow, CrcMasked };

// Where the end of the checked range comes from.
enum class Rule {
    Fixed,    // end a
    OptBit,   // option byte n AND bits set: a, else b
    Variant,  // variant code (option copy byte 0 bits 0-2) in the set: a, else b
    CopyF,    // option copy byte 0 AND 0x70 = 0x50: a; = 0x60: b; else c
    Page,     // start and end words at parameter page +4..+7
};

// One row per group of models sharing a range rule. a, b and c are the inclusive end addresses the
// rule chooses between. Fields a row leaves out stay 0 and check stays Sum, so {{QX63F0508,
// QX63F0698}, Rule::Fixed, 0xFFF} is a byte-sum chip ending at 0xFFF.
struct RangeRow {
    std::vector<Model> models;
    Rule rule;
    int32_t a = 0, b = 0, c = 0;
    int n = 0;             // OptBit: option byte
    uint8_t bits = 0;      // OptBit: bits tested; Variant: set of codes (bit v)
    Check check = Check::Sum;
};

// Builds a set of variant codes as a bit mask, bit x for code x: codes({2, 3}) is 0x0C and
// codes({4, 5}) is 0x30. Codes must lie in 0..7 to fit the byte, which is also the range of the
// three-bit code that check_range tests.
constexpr uint8_t codes(std::initializer_list<int> v) {
    uint8_t s = 0;
    for (int x : v) s = static_cast<uint8_t>(s | (1 << x));
    return s;
}

// Only the first row naming a model is used. In a worked OptBit row, QX9559 (n = 6, bits 0x08)
// ends at 0x37FF when option byte 6 has bit 3 set, and at 0x3FFF when it is clear. Page rows carry
// no numbers because their range comes from the image.
const std::vector<RangeRow> kRanges = {
    {{J655, QX63F0356, QX63F0336, QX4526, QN1118, RHL57, RHL54, QX63F0526}, Rule::OptBit, 0x1FFF, 0x3FFF, 0, 2, 0x01, Check::CrcHigh},
    {{VK62P83, VZ33P53, VZ33P54, VZ33P89, VZ33P79, VZ62P53, VZ62P53R, QX85P58, QX85P587, QX85P88, QX85P04, QX35P53B,
      QX35P59, QX35P33, QX35P39B, QX35P69, QX35P64, QX35P74, QX35T58, QX65P58, QX65P548, QX68P88, QX63E33, QX63P38,
      QX63P2683, QX63P738, QX63P79, QX63P0688, QX63P0638, QX63P0285, QX63P0278, QX63P438, QX63T4863, QX66P087, QX66P09,
      QX66P04, QX66P19, QX69P58, QX63P2383},
     Rule::Page},
    {{QX63P2363}, Rule::Page, 0, 0, 0, 0, 0, Check::CrcHigh},
    {{QR28F4356, QX63F0506, QX28F0559, QX28F0519, QX28F4889, QX28F4839, QX28F4869, QX28F4899, QX1159B, QX1192, QX1102},
     Rule::Fixed, 0x3FFF, 0, 0, 0, 0, Check::CrcHigh},
    {{QX3088, QX3033, QX63P0568, QX63P0288, QX62P7538, QX62P0598, QX1152}, Rule::Variant, 0x7FF, 0xFFF, 0, 0, codes({2, 3})},
    {{QX65F7185, QX65F7135, QX65P2865, QX1489, W553, W550}, Rule::Fixed, 0x7FF, 0, 0, 0, 0, Check::CrcMasked},
    {{QX65P7575, QX65P7505, QX65P7545, QX65P7515, QX4589}, Rule::Variant, 0x3FF, 0x7FF, 0, 0, codes({2, 3})},
    {{QX65P7358}, Rule::Variant, 0x7FF, 0xFFF, 0, 0, codes({2, 3}), Check::CrcMasked},
    {{QX65P7365, QX65P7395, QX65P7325, QX65P7325B, QX65P7375, QX65P7305, QX65P7345, QX65P7345B, QX65P7315, QX65P7685,
      QX65P4875, QX1163, QX1122B},
     Rule::Variant, 0x3FF, 0x7FF, 0, 0, codes({2, 3}), Check::CrcMasked},
    {{QX63E0298, QX63P0298, QX4536, QX1137, QX1130}, Rule::Fixed, 0xBFF, 0, 0, 0, 0, Check::CrcHigh},
    {{QX63F7138, QX63F0678, QX63F0678B, QX63F4828, QX63P0668, QX63P0628, QX63P0628C, QX63P0228, QX63P4898, QX1180,
      QX1133, QX1124, QX1141},
     Rule::Fixed, 0xFFF, 0, 0, 0, 0, Check::CrcHigh},
    {{QX63F0578B, QX1171}, Rule::Fixed, 0x17FF, 0, 0, 0, 0, Check::CrcHigh},
    {{QX63F0573, QX63F0573B, QX63F0503, QX63F0543, QX63F0513, QX63F0863, QX63F0673, QX63F0673B, QX63F4823, QX9553,
      QX1121, QX1121B, QX1176},
     Rule::Fixed, 0x1FFF, 0, 0, 0, 0, Check::CrcHigh},
    {{QX63F0508, QX63F0698}, Rule::Fixed, 0xFFF},
    {{QX63F0833, QX63F0693, QX1151, QX1185}, Rule::Fixed, 0x1FFF},
    {{QX63F0696}, Rule::Fixed, 0x3FFF},
    {{QX63P2895}, Rule::Variant, 0x3FF, 0x7FF, 0, 0, codes({2, 3}), Check::CrcHigh},
    {{QX63P0533}, Rule::CopyF, 0x0FBF, 0x07BF, 0x1FBF},
    {{QX63P0528, QX63P0248, QX1184, QX1193}, Rule::Variant, 0x7FF, 0xFFF, 0, 0, codes({2, 3}), Check::CrcHigh},
    {{QX63P0383}, Rule::Variant, 0x0FF7, 0x1FEF, 0, 0, codes({4, 5})},
    {{QX63P0636}, Rule::Variant, 0x1FFF, 0x3FFF, 0, 0, codes({2, 3})},
    {{QX63P0268}, Rule::Fixed, 0xBFF},
    {{QX63T0528}, Rule::Variant, 0x7FF, 0xFFF, 0, 0, codes({2}), Check::CrcHigh},
    {{QX66P887, QXA305}, Rule::CopyF, 0x3FFF, 0x1FFF, 0x7FFF},
    {{QX62P0595, QX62P0525, QX1120}, Rule::Fixed, 0x7FF, 0, 0, 0, 0, Check::CrcHigh},
    {{QX9559}, Rule::OptBit, 0x37FF, 0x3FFF, 0, 6, 0x08, Check::CrcHigh},
    {{QX28F0549, QX28F4829}, Rule::OptBit, 0x37FF, 0x3FFF, 0, 6, 0x08, Check::CrcLow},
    {{QX28F0542}, Rule::Fixed, 0x7FFF, 0, 0, 0, 0, Check::CrcHigh},
    {{QX28F0939, QX28F0939B, QN28FXKW, QN4597}, Rule::OptBit, 0x3FFF, 0x47FF, 0, 6, 0x40, Check::CrcLow},
    {{QX4538, QX1153}, Rule::Variant, 0x7EB, 0xFD7, 0, 0, codes({4, 5})},
    {{QX1198, QX1127, QX1170, QX1144}, Rule::Variant, 0xFFF, 0x1FFF, 0, 0, codes({2, 3}), Check::CrcHigh},
};

// The crc is written as {words, area, masked}: {4, false, true} means four words from the option
// copy, with their odd bytes masked to 0x3F.
struct OptionCrcRow {
    std::vector<Model> models;
    OptionCrc crc;
};

// A model absent here has no option CRC, and option_crc then returns the seed 0xFFFF.
const std::vector<OptionCrcRow> kOptionCrcs = {
    {{QX1192}, {3, true, false}},
    {{QX65P7345}, {4, true, true}},
    {{QX63F0503, QX63F0863}, {4, true, false}},
    {{QX65P2865, QX65P7365, QX65P7375}, {4, false, true}},
    {{QX63F0508, QX63P2363}, {4, false, false}},
    {{QX66P887, QX1141, QX63F0678, QX63F0678B, QX63F7138}, {5, true, false}},
    {{QX1122B, QX65P4875, QX65P7305, QX65P7315, QX65P7325, QX65P7325B, QX65P7345B, QX65P7358, QX65P7685, W550},
     {6, true, true}},
    {{QX1176, QR28F4356, QX28F0519, QX28F0559, QX28F4839, QX28F4869, QX28F4899}, {6, true, false}},
    {{QX65P7395}, {6, false, true}},
    {{QN28FXKW, QN4597, QX1127, QX1133, QX28F0939, QX28F0939B}, {7, true, false}},
    {{QX1130, QX1137, QX4536, QX63E0298, QX63P0298}, {7, false, false}},
    {{QX1489, QX65F7135, QX65F7185, W553}, {8, true, true}},
    {{QX28F0549, QX28F4829, QX9559}, {8, true, false}},
    {{QX1163}, {9, true, true}},
    {{QX63T0528}, {9, true, false}},
    {{QX1121, QX63F0543, QX1180, QX63F0573, QX63P0668}, {10, true, false}},
    {{QX1102, QX65P7545, QX1124, QX63P0228, QX63P4898}, {11, true, false}},
    {{QX1144, QX1159B, QX1170, QX1184, QX1193, QX1198, QX63F0506, QX63P0248, QX63P0528, QX63P0628, QX63P0628C,
      QX63P2895},
     {12, true, false}},
    {{QX1120, QX28F4889, QX62P0525, QX62P0595}, {12, false, false}},
    {{QX63F0673, QX63F0673B, QX1121B, QX1171, QX63F0513, QX63F0573B, QX63F0578B, QX63F4823, QX63F4828, QX9553},
     {13, true, false}},
    {{QX63F0526}, {14, true, false}},
    {{J655, QN1118, QX4526, QX63F0336, QX63F0356, RHL54, RHL57}, {15, true, false}},
    {{QX28F0542}, {17, true, false}},
};

// Chips whose option check is a sum of option-copy bytes 0, 2 and 4.
const std::vector<Model> kOptionSum = {QX1151, QX1185, QX63F0508, QX63F0693, QX63F0696, QX63F0698, QX63F0833};

// The boot-loader area of the chips that have one.
constexpr size_t kBootBytes = 0x800;

// Chips that keep their byte sum in 14 or 13 bits.
const std::vector<Model> kSum14 = {QX65P548, QX65P7575, QX4589, QX65P7505, QX65P7515};
const std::vector<Model> kSum13 = {QX69P58};

// A model with no row gets null, which check_range turns into the default range 0..-1, so rom_sum
// adds nothing and returns 0.
const RangeRow* range_row(Model m) {
    for (const RangeRow& r : kRanges)
        if (in(r.models, m)) return &r;
    return nullptr;
}

// Reads a big-endian word with the byte at `at` as the high half. Both addresses are masked to 16
// bits, so a word at 0xFFFF takes its low byte from address 0.
int32_t word(const Image& image, int32_t at) { return (image[size_t(at) & 0xFFFF] << 8) | image[size_t(at + 1) & 0xFFFF]; }

} // namespace

// The two named models override the table. QX66P887 has a Sum row, which alone would give
// SumAndOptionBytes, and QX28F4899 has a CrcHigh row, which would give CrcAndOptionCrc. The
// option-sum list is tested before crc_chip.
Answer answer_of(Model m) {
    if (m == QX66P887) return Answer::SumAndOptionCrc;
    if (m == QX28F4899) return Answer::CrcOnly;
    if (in(kOptionSum, m)) return Answer::SumAndOptionSum;
    return crc_chip(m) ? Answer::CrcAndOptionCrc : Answer::SumAndOptionBytes;
}

// A model with no range row counts as a sum chip.
bool crc_chip(Model m) {
    const RangeRow* r = range_row(m);
    return r && r->check != Check::Sum;
}

// CrcHigh rows, Sum rows and models with no row all get HighFirst.
Feed feed_of(Model m) {
    const RangeRow* r = range_row(m);
    if (r && r->check == Check::CrcLow) return Feed::LowFirst;
    if (r && r->check == Check::CrcMasked) return Feed::HighMasked;
    return Feed::HighFirst;
}

// Option byte n and option copy byte 0 are read for every rule; rows other than OptBit leave n at
// 0. As a Variant example, bits 0x0C with copy byte 0x03 gives code 3, bit set, so the end is a;
// 0x01 gives end b. In CopyF for QX63P0533, 0x55 masks to 0x50, giving end 0x0FBF.
RomRange check_range(Model m, const Image& image) {
    RomRange out;
    const RangeRow* r = range_row(m);
    if (!r) return out;
    const uint8_t a_n = image[size_t(option_area(m) + r->n)];
    const uint8_t c0 = image[size_t(option_copy(m))];
    switch (r->rule) {
    case Rule::Fixed: out.end = r->a; break;
    case Rule::OptBit: out.end = (a_n & r->bits) ? r->a : r->b; break;
    case Rule::Variant: out.end = (r->bits >> (c0 & 7)) & 1 ? r->a : r->b; break;
    case Rule::CopyF:
        out.end = (c0 & 0x70) == 0x50 ? r->a : (c0 & 0x70) == 0x60 ? r->b : r->c;
        break;
    case Rule::Page: {
        const int32_t page = pages_of(m) == Pages::At8D00 ? 0x8D00 : 0x7D00;
        // Start and end are the big-endian words at page+4 and page+6. No other rule sets a start
        // other than 0.
        out.start = word(image, page + 4);
        out.end = word(image, page + 6);
        break;
    }
    }
    return out;
}

const OptionCrc* option_crc_of(Model m) {
    for (const OptionCrcRow& r : kOptionCrcs)
        if (in(r.models, m)) return &r.crc;
    return nullptr;
}

// A raw sum of 0x7ABC becomes 0x3ABC on a kSum14 chip and 0x1ABC on a kSum13 chip.
uint16_t sum_mask(Model m) {
    if (in(kSum14, m)) return 0x3FFF;
    if (in(kSum13, m)) return 0x1FFF;
    return 0xFFFF;
}

// Feeds one byte MSB first: the byte is XORed into the high half, then each of eight shifts XORs
// in 0x8005 when the top bit falls out. Callers seed with 0xFFFF and nest calls; the inner call
// takes the first byte, so nesting order is feed order.
uint16_t crc_step(uint8_t byte, uint16_t crc) {
    crc ^= static_cast<uint16_t>(byte << 8);
    for (int i = 0; i < 8; ++i)
        crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x8005) : static_cast<uint16_t>(crc << 1);
    return crc;
}

// Adds each byte from start to end inclusive, stopping below 0x10000 and wrapping at 16 bits, then
// cuts the result to the model's width. An end of 0x7FF adds 2,048 bytes.
uint16_t rom_sum(Model m, const Image& image) {
    const RomRange r = check_range(m, image);
    const bool crc = crc_chip(m);
    uint16_t sum = 0;
    for (int32_t a = std::max(r.start, 0); a <= r.end && a < 0x10000; ++a) {
        // A CRC chip's program words have six bits in their high byte.
        const uint8_t v = crc && (a & 1) ? image[size_t(a)] & 0x3F : image[size_t(a)];
        sum = static_cast<uint16_t>(sum + v);
    }
    return static_cast<uint16_t>(sum & sum_mask(m));
}

uint16_t rom_crc(Model m, const Image& image) {
    const RomRange r = check_range(m, image);
    const Feed feed = feed_of(m);
    uint16_t crc = 0xFFFF;
    // Word w is bytes 2w (lo) and 2w+1 (hi). Running w up to end/2 covers an odd end fully, so end
    // 0x3FFF takes words up to 0x1FFF.
    for (int32_t w = std::max(r.start, 0); w <= r.end / 2 && 2 * w + 1 < 0x10000; ++w) {
        const uint8_t lo = image[size_t(2 * w)], hi = image[size_t(2 * w + 1)];
        switch (feed) {
        // The inner call runs first: HighFirst feeds the odd byte and then the even one, and
        // LowFirst the reverse. HighMasked feeds like HighFirst but cuts the odd byte to six bits.
        case Feed::HighFirst: crc = crc_step(lo, crc_step(hi, crc)); break;
        case Feed::LowFirst: crc = crc_step(hi, crc_step(lo, crc)); break;
        case Feed::HighMasked: crc = crc_step(lo, crc_step(hi & 0x3F, crc)); break;
        }
    }
    return crc;
}

// For QX1192 ({3, true, false}), the CRC runs over option area bytes 0 to 5, with each word's odd
// byte first and unmasked.
uint16_t option_crc(Model m, const Image& image) {
    const OptionCrc* o = option_crc_of(m);
    if (!o) return 0xFFFF;
    const int32_t base = o->area ? option_area(m) : option_copy(m);
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < o->words; ++i) {
        const uint8_t lo = image[size_t(base + 2 * i)];
        const uint8_t hi = static_cast<uint8_t>(image[size_t(base + 2 * i + 1)] & (o->masked ? 0x3F : 0xFF));
        crc = crc_step(lo, crc_step(hi, crc));
    }
    return crc;
}

// Three bytes reach at most 765, so this sum never wraps.
uint16_t option_sum(Model m, const Image& image) {
    const int32_t c = option_copy(m);
    return static_cast<uint16_t>(image[size_t(c)] + image[size_t(c + 2)] + image[size_t(c + 4)]);
}

// Each pair goes in odd byte first. With an odd n the last byte is left out, and an n below 2
// returns 0xFFFF.
uint16_t eeprom_crc(const uint8_t* eeprom, size_t n) {
    uint16_t crc = 0xFFFF;
    for (size_t k = 0; k + 1 < n; k += 2) crc = crc_step(eeprom[k], crc_step(eeprom[k + 1], crc));
    return crc;
}

// The caller must supply at least 0x800 readable bytes, which are fed singly and in order rather
// than in word pairs.
uint16_t boot_crc(const uint8_t* boot) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < kBootBytes; ++i) crc = crc_step(boot[i], crc);
    return crc;
}

// d starts zeroed, and put writes big-endian, so d0 is the high byte of the ROM value. Only
// SumAndOptionBytes fills d4 and d5, copying option copy bytes 0 to 3 raw into d2..d5. CrcOnly
// still writes the option CRC into d2 and d3.
std::array<uint8_t, 6> finish_answer(Model m, const Image& image) {
    std::array<uint8_t, 6> d{};
    auto put = [&d](int at, uint16_t v) {
        d[size_t(at)] = static_cast<uint8_t>(v >> 8);
        d[size_t(at + 1)] = static_cast<uint8_t>(v);
    };
    switch (answer_of(m)) {
    case Answer::SumAndOptionBytes:
        put(0, rom_sum(m, image));
        for (int i = 0; i < 4; ++i) d[size_t(2 + i)] = image[size_t(option_copy(m) + i)];
        break;
    case Answer::SumAndOptionCrc:
        put(0, rom_sum(m, image));
        put(2, option_crc(m, image));
        break;
    case Answer::SumAndOptionSum:
        put(0, rom_sum(m, image));
        put(2, option_sum(m, image));
        break;
    case Answer::CrcAndOptionCrc:
    case Answer::CrcOnly:
        // A chip with 14-bit program words keeps its ROM CRC in one such word.
        put(0, static_cast<uint16_t>(rom_crc(m, image) & (feed_of(m) == Feed::HighMasked ? 0x3FFF : 0xFFFF)));
        put(2, option_crc(m, image));
        break;
    }
    return d;
}

} // namespace sim::chip
