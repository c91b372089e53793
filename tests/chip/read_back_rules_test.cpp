// Rules that the read-back facts of the chip table keep, checked over every row:
// the option read's step, what the option rebuild may copy, the areas read
// beside the ROM, and how they agree with the memory facts. Model lists and
// values are written out from the description of the read, not taken from the
// table; the lists that the read walks use too come from tests/support/read_facts.h.
#include "chip/chip.h"
#include "tests/support/read_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using read_facts::all_models;
using read_facts::kByteRom;
using read_facts::kNoRebuild;
using read_facts::models;
using read_facts::named;

std::string name_of(Model m) { return std::string(model_name(m)); }

// Extra option-byte requests after the option read.
using read_facts::kExtra80E0;
using read_facts::kExtraCleared;
using read_facts::kExtraThree;

int extra_slots(ExtraOptionReads e) {
    switch (e) {
    case ExtraOptionReads::None: return 0;
    case ExtraOptionReads::At2000_1000_1001: return 3;
    case ExtraOptionReads::At80E0: return 1;
    case ExtraOptionReads::At2000_2040_1040: return 3;
    }
    return 0;
}

// The largest selector value a rebuild can take.
int largest_shift(const OptionAreaRebuild& r) {
    switch (r.selector) {
    case RebuildSelector::None: return 0;
    case RebuildSelector::MEquals: return r.value;
    case RebuildSelector::Tree: return std::max({int(r.x), int(r.y), int(r.z)});
    case RebuildSelector::FTimes4: return 4 * 5;
    }
    return 0;
}

class ReadBackRow : public ::testing::TestWithParam<Model> {};

// With the program-memory request the device address advances by 16 (a word
// address); with the option-byte request by 32, except for QX63F0508 (16).
TEST_P(ReadBackRow, OptionReadStepFollowsItsRequest) {
    const Model m = GetParam();
    const OptionReadPlan& o = chip(m).read_back.option_read;
    ASSERT_GE(o.count, 1) << "every model reads its option bytes";
    const bool options = o.request == OptionReadRequest::OptionBytes;
    EXPECT_EQ(o.step, !options || m == Model::QX63F0508 ? 16 : 32);
}

// The landing address is shown as four hexadecimal digits, and every slot of the
// option read and of the extra requests lies in the program image.
TEST_P(ReadBackRow, OptionSlotsLieInTheImage) {
    const ReadBackFacts& f = chip(GetParam()).read_back;
    const int slots = f.option_read.count + extra_slots(f.extra_options);
    EXPECT_LE(f.option_read.landing, 0xFFFF);
    EXPECT_LE(f.option_read.landing + 32 * slots, 0x10000);
}

TEST_P(ReadBackRow, ExtraOptionRequestsOfTheNamedModels) {
    const Model m = GetParam();
    ExtraOptionReads want = ExtraOptionReads::None;
    if (named(kExtraThree, m)) want = ExtraOptionReads::At2000_1000_1001;
    if (named(kExtra80E0, m)) want = ExtraOptionReads::At80E0;
    if (named(kExtraCleared, m)) want = ExtraOptionReads::At2000_2040_1040;
    EXPECT_EQ(chip(m).read_back.extra_options, want) << "by kExtraThree, kExtra80E0 and kExtraCleared of tests/support/read_facts.h";
    // The extra requests continue the option-byte reads of these chips.
    if (want != ExtraOptionReads::None) { EXPECT_EQ(chip(m).read_back.option_read.request, OptionReadRequest::OptionBytes); }
}

TEST_P(ReadBackRow, ByteAddressedModelsAreTheNamedOnes) {
    const Model m = GetParam();
    EXPECT_EQ(chip(m).read_back.byte_addressed, named(kByteRom, m)) << "by kByteRom of tests/support/read_facts.h";
}

// Copies fill option-area bytes (a[0] .. a[31]) from bytes that the read
// brought in (the option slots), the selector at its largest included.
TEST_P(ReadBackRow, RebuildCopiesStayInTheBytesRead) {
    const ReadBackFacts& f = chip(GetParam()).read_back;
    const OptionAreaRebuild& r = f.rebuild;
    const int read_bytes = r.from_option_area ? 32 : 32 * (f.option_read.count + extra_slots(f.extra_options));
    bool ended = false;
    for (const OptionCopy& c : r.copies) {
        if (c.n == 0) {
            ended = true;
            continue;
        }
        EXPECT_FALSE(ended) << "a copy after the end of the list";
        EXPECT_LE(c.dst + c.n, 32);
        EXPECT_LE(c.src + (c.shifted ? largest_shift(r) : 0) + c.n, read_bytes);
    }
    EXPECT_LE(r.mask_size, 32);
}

// The selector looks at a[0] after it was copied: a shifted copy follows a copy
// into a[0] (or reads the option area itself), and only a row with a selector
// has shifted copies.
TEST_P(ReadBackRow, ShiftedCopiesFollowTheCopyOfByteZero) {
    const OptionAreaRebuild& r = chip(GetParam()).read_back.rebuild;
    bool a0_copied = r.from_option_area;
    bool any_shifted = false;
    for (const OptionCopy& c : r.copies) {
        if (c.n == 0) break;
        if (c.shifted) {
            any_shifted = true;
            EXPECT_TRUE(a0_copied);
        } else if (c.dst == 0) {
            a0_copied = true;
        }
    }
    EXPECT_EQ(any_shifted, r.selector != RebuildSelector::None);
}

TEST_P(ReadBackRow, OnlyTheNamedModelsKeepTheirOptionArea) {
    const Model m = GetParam();
    const OptionAreaRebuild& r = chip(m).read_back.rebuild;
    const bool nothing = r.copies[0].n == 0 && r.mask_size == 0;
    EXPECT_EQ(nothing, named(kNoRebuild, m));
}

// The EEPROM is read for the models with an EEPROM page, and the read fits the
// EEPROM image.
TEST_P(ReadBackRow, EepromReadForTheModelsWithAnEepromPage) {
    const Model m = GetParam();
    const EepromReadPlan& e = chip(m).read_back.eeprom;
    EXPECT_EQ(e.last >= 0, chip(m).memory.eeprom_page);
    if (e.last < 0) return;
    const int requests = e.last / (e.words ? 16 : 32) + 1;
    EXPECT_LE(32 * requests, 0x10000);
}

// The boot-loader area is read for the models with a boot-loader page: 64
// requests of 32 bytes, each reply at (address - first) of the boot-loader
// image; the ROM range before it is the one the option bytes read give, by the
// same bit of option byte 6 as the area's bit of r[6].
TEST_P(ReadBackRow, BootLoaderAreaForTheModelsWithABootLoaderPage) {
    const Model m = GetParam();
    const ReadBackFacts& f = chip(m).read_back;
    const bool boot = f.extra_area.kind == ReadExtraAreaKind::BootLoader;
    EXPECT_EQ(boot, chip(m).memory.bootloader_page);
    if (!boot) return;
    EXPECT_TRUE(f.byte_addressed);
    EXPECT_EQ(f.extra_area.count, 64);
    EXPECT_EQ(f.extra_area.step, 0x20);
    EXPECT_EQ(f.extra_area.base, f.extra_area.first);
    EXPECT_EQ(f.rom_range.kind, ReadRomRangeKind::Options);
    EXPECT_EQ(chip(m).checks.range, RangeRule::OptionBit);
    EXPECT_EQ(chip(m).checks.option_byte, 6);
    EXPECT_EQ(1 << chip(m).checks.option_bit, f.extra_area.r6_bit);
}

// The MTP area is read by the models whose ROM range comes from the
// parameter page.
TEST_P(ReadBackRow, MtpAreaForTheParameterPageRangeModels) {
    const ReadBackFacts& f = chip(GetParam()).read_back;
    EXPECT_EQ(f.extra_area.kind == ReadExtraAreaKind::Mtp, f.rom_range.kind == ReadRomRangeKind::ParamWords);
}

// No ROM range reaches past 0x7FFF, and the largest end that a read takes is the
// one its rule in rom_rules() of tests/support/read_facts.h gives (QX28F0542's
// 0x7FFF the largest of them).
TEST_P(ReadBackRow, RomRangeEndsAtOrBelow7FFF) {
    const Model m = GetParam();
    const ReadRomRange& r = chip(m).read_back.rom_range;
    // A range the options choose takes the ends of the check rule.
    const auto& e = chip(m).checks.ends;
    const int32_t chip_largest = r.kind == ReadRomRangeKind::Options ? std::max({e[0], e[1], e[2]})
                                                                     : std::max(r.end_true, r.end_false);
    EXPECT_LE(chip_largest, 0x7FFF);
    const read_facts::RomRule want = read_facts::rom_rule(m);
    int32_t largest = 0;
    switch (want.kind) {
    case read_facts::RomRule::Fixed: largest = want.else_end; break;
    case read_facts::RomRule::R0Low3:
    case read_facts::RomRule::A2Bit:
    case read_facts::RomRule::A6Bit:
    case read_facts::RomRule::PageR0Low3: largest = std::max(want.then_end, want.else_end); break;
    case read_facts::RomRule::PageR0High: largest = std::max({want.then_end, want.else_end, want.other_end}); break;
    case read_facts::RomRule::ParamPage:
    case read_facts::RomRule::Unchanged: break;  // the range is not the read's own
    }
    EXPECT_EQ(chip_largest, largest) << "by rom_rules() of tests/support/read_facts.h";
}

INSTANTIATE_TEST_SUITE_P(AllModels, ReadBackRow, ::testing::ValuesIn(all_models()),
                         [](const auto& info) { return name_of(info.param); });

// Values that the description gives for named models.
TEST(ReadBackValues, BootLoaderAreas) {
    struct Case {
        std::string_view list;
        uint8_t bit;
        uint16_t first;
    };
    for (const Case& c : {Case{"QX28F0939, QX28F0939B, QN28FXKW, QN4597", 0x40, 0x4000},
                          Case{"QX28F0549, QX9559, QX28F4829", 0x08, 0x8000}})
        for (Model m : models(c.list)) {
            const ReadExtraArea& x = chip(m).read_back.extra_area;
            EXPECT_EQ(x.kind, ReadExtraAreaKind::BootLoader) << name_of(m);
            EXPECT_EQ(x.r6_bit, c.bit) << name_of(m);
            EXPECT_EQ(x.first, c.first) << name_of(m);
        }
}

TEST(ReadBackValues, MtpAreas) {
    struct Case {
        Model model;
        int requests;
    };
    for (const Case& c : {Case{Model::QX63P2383, 64}, Case{Model::QX63P2363, 16}}) {
        const ReadExtraArea& x = chip(c.model).read_back.extra_area;
        EXPECT_EQ(x.kind, ReadExtraAreaKind::Mtp);
        EXPECT_EQ(x.first, 0xC000);
        EXPECT_EQ(x.step, 0x10);
        EXPECT_EQ(x.count, c.requests);
        EXPECT_EQ(x.base, 0x8000);
        EXPECT_FALSE(chip(c.model).read_back.byte_addressed);
    }
}

// A word-addressed EEPROM with E = 0x1FF: 32 requests; with E = 0xFF, 16.
TEST(ReadBackValues, WordAddressedEeproms) {
    for (Model m : models("QX1102, QX63F0506, QX63F0336, QX63F0356, QN1118, J655, QX4526, QX1159B, QX63F0526, RHL54, RHL57")) {
        EXPECT_EQ(chip(m).read_back.eeprom.last, 0x1FF) << name_of(m);
        EXPECT_TRUE(chip(m).read_back.eeprom.words) << name_of(m);
    }
    for (Model m : models("QX63F0678, QX63F7138, QX63F0863, QX63F0503, QX1176, QX63F0673, QX63F0673B, QX1141, QX63F0678B")) {
        EXPECT_EQ(chip(m).read_back.eeprom.last, 0xFF) << name_of(m);
        EXPECT_TRUE(chip(m).read_back.eeprom.words) << name_of(m);
    }
}

// QXA305 takes the copy rule and selector of its sister model QX66P887; its mask
// is ten zero bytes, which leave the bytes as read.
TEST(ReadBackValues, Qxa305RebuildsAsQx66p887WithAZeroMask) {
    const OptionAreaRebuild& a = chip(Model::QXA305).read_back.rebuild;
    const OptionAreaRebuild& b = chip(Model::QX66P887).read_back.rebuild;
    for (size_t i = 0; i < a.copies.size(); ++i) {
        EXPECT_EQ(a.copies[i].dst, b.copies[i].dst);
        EXPECT_EQ(a.copies[i].src, b.copies[i].src);
        EXPECT_EQ(a.copies[i].n, b.copies[i].n);
        EXPECT_EQ(a.copies[i].shifted, b.copies[i].shifted);
    }
    EXPECT_EQ(a.selector, RebuildSelector::Tree);
    EXPECT_EQ(b.selector, RebuildSelector::Tree);
    EXPECT_EQ(std::vector<int>({a.x, a.y, a.z}), std::vector<int>({12, 18, 6}));
    EXPECT_EQ(std::vector<int>({b.x, b.y, b.z}), std::vector<int>({12, 18, 6}));
    EXPECT_EQ(a.mask_size, 10);
    EXPECT_TRUE(std::all_of(a.mask.begin(), a.mask.end(), [](uint8_t v) { return v == 0; }));
}

// The conditional ROM ranges that the description names with their own values:
// the read takes the one that the option bytes read give, by the check rule.
TEST(ReadBackValues, ConditionalRomRanges) {
    struct Case {
        std::string_view list;
        RangeRule rule;
        uint8_t variants;     // Variant: bit v set for the codes v of the short end
        int option_byte, option_bit;  // OptionBit
        int32_t short_end, long_end;
    };
    for (const Case& c : {Case{"QX63T0528", RangeRule::Variant, 1 << 2, 0, 0, 0x7FF, 0xFFF},
                          Case{"QX1153, QX4538", RangeRule::Variant, 1 << 4 | 1 << 5, 0, 0, 0x7EB, 0xFD7},
                          Case{"QX63P0383", RangeRule::Variant, 1 << 4 | 1 << 5, 0, 0, 0xFF7, 0x1FEF},
                          Case{"QX63P0636", RangeRule::Variant, 1 << 2 | 1 << 3, 0, 0, 0x1FFF, 0x3FFF},
                          Case{"QX28F0939, QX28F0939B, QN28FXKW, QN4597", RangeRule::OptionBit, 0, 6, 6, 0x3FFF, 0x47FF},
                          Case{"QX28F0549, QX9559, QX28F4829", RangeRule::OptionBit, 0, 6, 3, 0x37FF, 0x3FFF},
                          Case{"QX63F0336, QX63F0356, QN1118, J655, QX4526, RHL54, RHL57, QX63F0526", RangeRule::OptionBit,
                               0, 2, 0, 0x1FFF, 0x3FFF}})
        for (Model m : models(c.list)) {
            const CheckFacts& k = chip(m).checks;
            EXPECT_EQ(chip(m).read_back.rom_range.kind, ReadRomRangeKind::Options) << name_of(m);
            EXPECT_EQ(k.range, c.rule) << name_of(m);
            if (c.rule == RangeRule::Variant) {
                EXPECT_EQ(k.variants, c.variants) << name_of(m);
            } else {
                EXPECT_EQ(k.option_byte, c.option_byte) << name_of(m);
                EXPECT_EQ(k.option_bit, c.option_bit) << name_of(m);
            }
            EXPECT_EQ(k.ends[0], c.short_end) << name_of(m);
            EXPECT_EQ(k.ends[1], c.long_end) << name_of(m);
        }
    for (Model m : models("QX66P887, QXA305")) {
        EXPECT_EQ(chip(m).read_back.rom_range.kind, ReadRomRangeKind::Options) << name_of(m);
        EXPECT_EQ(chip(m).checks.range, RangeRule::CopyBits) << name_of(m);
        EXPECT_EQ(chip(m).checks.ends, (std::array<int32_t, 3>{0x3FFF, 0x1FFF, 0x7FFF})) << name_of(m);
    }
}

} // namespace
