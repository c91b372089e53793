// The values that several groups of a row need agree with each other for every
// model: the check range, the read-back range, the EEPROM read, the bytes sent and
// checked, the EEPROM file sizes and the EEPROM CRC. The rule tests give each value
// from its own text; this walk shows that one ROM end and one EEPROM size give them
// all, and names the chips whose values truly differ.
#include "chip/chip.h"
#include "chip/chip_rows.h"
#include "tests/support/model_groups.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DerivedFacts, CheckRangeAndReadBackRangeShareTheRomEnds) {
    for (int i = 0; i < kModelCount; ++i) {
        const Chip& c = chip_table()[static_cast<size_t>(i)];
        SCOPED_TRACE(std::string(model_name(c.model)));
        const auto& e = c.checks.ends;
        const ReadRomRange& r = c.read_back.rom_range;
        if (c.checks.range == RangeRule::Fixed) {
            EXPECT_EQ(e[0], c.memory.rom_end);
            EXPECT_EQ(e[1], 0);
        }
        if (c.checks.range == RangeRule::OptionBit || c.checks.range == RangeRule::Variant) {
            EXPECT_EQ(e[0], c.memory.short_rom_end);
            EXPECT_EQ(e[1], c.memory.rom_end);
            EXPECT_LT(e[0], e[1]);
        }
        // A read takes the ROM the options choose by the check rule itself.
        const bool chosen = c.checks.range == RangeRule::OptionBit || c.checks.range == RangeRule::Variant ||
                            c.checks.range == RangeRule::CopyBits;
        EXPECT_EQ(r.kind == ReadRomRangeKind::Options, chosen);
        switch (r.kind) {
        case ReadRomRangeKind::Fixed: EXPECT_EQ(r.end_true, c.memory.rom_end); break;
        case ReadRomRangeKind::R0Low3:
            EXPECT_EQ(r.end_true, c.memory.short_rom_end);
            EXPECT_EQ(r.end_false, c.memory.rom_end);
            break;
        default: EXPECT_EQ(r.end_true, 0); EXPECT_EQ(r.end_false, 0);
        }
    }
}

TEST(DerivedFacts, EepromValuesFollowTheEepromSizeButForTheNamedChips) {
    using model_groups::in_list;
    using testing_support::named;
    for (int i = 0; i < kModelCount; ++i) {
        const Chip& c = chip_table()[static_cast<size_t>(i)];
        SCOPED_TRACE(std::string(model_name(c.model)));
        const int n = c.memory.eeprom_bytes;
        EXPECT_EQ(c.read_back.eeprom.last, n - 1);
        EXPECT_EQ(c.download.eeprom_sent, n);
        EXPECT_EQ(c.options.eeprom_crc_bytes, n);
        EXPECT_EQ(c.files.eeprom.open, n ? n : 65535);
        const bool end_below_256 = named(model_groups::kEepromEndBelow256, c.model);
        EXPECT_EQ(c.download.eeprom_limit, end_below_256 ? 256 : n)
            << model_name(c.model) << (end_below_256 ? " stands in " : " is outside ") << in_list("kEepromEndBelow256");
        const bool save_256 = named(model_groups::kEepromSave256, c.model);
        const bool save_uncut = named(model_groups::kEepromSaveUncut, c.model);
        const int save = save_256 ? 256 : save_uncut ? 65535 : n ? n : 65535;
        EXPECT_EQ(c.files.eeprom.save, save)
            << model_name(c.model) << (save_256 || save_uncut ? " stands in " : " is outside ")
            << in_list(save_256 ? "kEepromSave256" : save_uncut ? "kEepromSaveUncut" : "kEepromSave256 and kEepromSaveUncut");
    }
}

// A small table of four rows: a chip whose EEPROM end is checked below 256 bytes by
// an override, a child that states a smaller EEPROM of its own, a grandchild, and a
// child that drops the override.
namespace inherited {
using namespace chip_rows;
constexpr Chip kBase = {
    .memory = {.family = Family::FF000, .eeprom_page = true, .rom_end = 0x1FFF, .eeprom_bytes = 128}};
constexpr Override end_below_256 = {"end_below_256", [](Chip& c) { c.download.eeprom_limit = 256; }};
constexpr Row kRows[] = {
    row(kBase, Model::QX63F0513, [](Chip&) {}, end_below_256),
    row(Model::QX63F0513, Model::QX1171, [](Chip& c) { c.memory.eeprom_bytes = 64; }),
    row(Model::QX1171, Model::QX63F0578B, [](Chip&) {}),
    row(Model::QX63F0513, Model::QX1121B, [](Chip&) {}, without_parent_overrides),
};
constexpr Table kTable = make_table(kRows);
const Chip& made(Model m) { return kTable.rows[static_cast<size_t>(m)]; }
} // namespace inherited

TEST(DerivedFacts, ChildRowKeepsItsParentsOverrideUnlessItDropsIt) {
    using inherited::made;
    ASSERT_TRUE(inherited::kTable.complete);
    EXPECT_EQ(made(Model::QX63F0513).download.eeprom_limit, 256);
    EXPECT_EQ(made(Model::QX63F0513).download.eeprom_sent, 128);
    // The child's own EEPROM size is derived first; the kept override then applies.
    EXPECT_EQ(made(Model::QX1171).download.eeprom_sent, 64);
    EXPECT_EQ(made(Model::QX1171).files.eeprom.save, 64);
    EXPECT_EQ(made(Model::QX1171).download.eeprom_limit, 256);
    // Kept through a grandchild.
    EXPECT_EQ(made(Model::QX63F0578B).download.eeprom_limit, 256);
    // Dropped: the derived value.
    EXPECT_EQ(made(Model::QX1121B).download.eeprom_limit, 128);
}

// Overrides in force are told apart by name: a chip that names again the override
// its parent keeps holds it once, and each generation adding one more override fills
// the row's places for them (chip_rows::kMaxOverrides) one at a time.
namespace repeated {
using namespace chip_rows;
constexpr Chip kBase = inherited::kBase;
constexpr Override end_below_256 = inherited::end_below_256;
constexpr Override save_256 = {"save_256", [](Chip& c) { c.files.eeprom.save = 256; }};
constexpr Override sent_64 = {"sent_64", [](Chip& c) { c.download.eeprom_sent = 64; }};
constexpr Override crc_64 = {"crc_64", [](Chip& c) { c.options.eeprom_crc_bytes = 64; }};
constexpr Override open_64 = {"open_64", [](Chip& c) { c.files.eeprom.open = 64; }};
constexpr Row kNamedAgain[] = {
    row(kBase, Model::QX63F0513, [](Chip&) {}, end_below_256),
    row(Model::QX63F0513, Model::QX1171, [](Chip&) {}, end_below_256),
    row(Model::QX1171, Model::QX63F0578B, [](Chip&) {}, end_below_256, save_256),
    row(Model::QX63F0578B, Model::QX1121B, [](Chip&) {}, save_256, sent_64),
    row(Model::QX1121B, Model::QX63F0573B, [](Chip&) {}, crc_64, end_below_256),
};
constexpr Table kTable = make_table(kNamedAgain);
// One override more than the places.
constexpr Row kTooMany[] = {
    row(kBase, Model::QX63F0513, [](Chip&) {}, end_below_256, save_256),
    row(Model::QX63F0513, Model::QX1171, [](Chip&) {}, sent_64, crc_64),
    row(Model::QX1171, Model::QX63F0578B, [](Chip&) {}, open_64),
};
static_assert(kMaxOverrides == 4);
constexpr Table kTooManyTable = make_table(kTooMany);
} // namespace repeated

TEST(DerivedFacts, AnOverrideNamedAgainIsInForceOnce) {
    using repeated::kTable;
    ASSERT_TRUE(kTable.complete);
    EXPECT_TRUE(kTable.overrides_fit);
    const Chip& last = kTable.rows[static_cast<size_t>(Model::QX63F0573B)];
    EXPECT_EQ(last.download.eeprom_limit, 256);
    EXPECT_EQ(last.files.eeprom.save, 256);
    EXPECT_EQ(last.download.eeprom_sent, 64);
    EXPECT_EQ(last.options.eeprom_crc_bytes, 64);
    EXPECT_FALSE(repeated::kTooManyTable.overrides_fit);
}

} // namespace
