// Rules that hold between the read command's facts of every chip row and the
// rest of the row: parameter-page blocks, the EEPROM read of the boot-loader
// models, the program end, the option copy and the stored check values.
#include "chip/chip.h"
#include "link/read_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using enum Model;

bool in(std::initializer_list<Model> list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

std::string name(Model m) { return std::string(model_name(m)); }

template <class F>
void each_model(F f) {
    for (int i = 0; i < kModelCount; ++i) f(static_cast<Model>(i));
}

int32_t family_page(Family f) {
    switch (f) {
    case Family::F7D00: return 0x7D00;
    case Family::F8D00: return 0x8D00;
    case Family::FF000: return 0xF000;
    }
    return -1;
}

// The F000 models whose parameter page goes in three blocks.
const std::initializer_list<Model> kThreeBlocks = {QX28F4869, QX28F4839, QX28F0559, QX28F0519, QR28F4356,
                                                   QX28F0542, QX28F0939, QN28FXKW,  QN4597,    QX28F0939B,
                                                   QX28F0549, QX9559,    QX28F4829, QX28F4899};

// The models that read their EEPROM before the address box is set and load the
// boot-loader view.
const std::initializer_list<Model> kEepromFirst = {QX28F0939, QX28F0939B, QN28FXKW, QN4597,
                                                   QX28F0549, QX9559,     QX28F4829};

// The models whose program end goes unshifted into the special area.
const std::initializer_list<Model> kPlainEnd = {QX28F4869, QX28F4839, QX28F4889, QX28F0559, QX28F0542,
                                                QX28F0939, QX28F0939B, QX28F0549, QX28F0519, QX28F4899,
                                                QN28FXKW,  QN4597,    QR28F4356, QX9559,    QX28F4829};

// The 7D00 models whose program end goes into parameter page +0x80.
const std::initializer_list<Model> kEndAtPage80 = {QX65P7575, QX3088,    QX63P0688, QX63P0288, QX63P2383, QX65P7505,
                                                   QX63P0568, QX63P0268, QX65P7545, QX62P0598, QX1152,    QX62P7538,
                                                   QX3033,    QX4589,    QX63P2363, QX1153,    QX4538};

} // namespace

TEST(ReadCommandRules, ParameterPageBlocksStartAtTheFamilysPage) {
    each_model([](Model m) {
        const auto blocks = read_param_blocks(m);
        ASSERT_FALSE(blocks.empty()) << name(m);
        EXPECT_EQ(blocks.front().address, family_page(chip(m).memory.family)) << name(m);
        const bool f000 = chip(m).memory.family == Family::FF000;
        const size_t count = !f000 ? 1 : in(kThreeBlocks, m) ? 3 : 2;
        EXPECT_EQ(blocks.size(), count) << name(m) << " by kThreeBlocks";
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].address, family_page(chip(m).memory.family) + int32_t(0x39 * i)) << name(m);
            EXPECT_EQ(blocks[i].length, f000 ? 0x3C : 0x37) << name(m);
        }
        if (chip(m).read_command.third_param_block) { EXPECT_TRUE(f000) << name(m); }
    });
}

TEST(ReadCommandRules, EepromFirstModelsAreTheBootLoaderModels) {
    each_model([](Model m) { EXPECT_EQ(chip(m).memory.bootloader_page, in(kEepromFirst, m)) << name(m); });
}

// The read writes a program end on every model that has one: every F000 model,
// seventeen 7D00 models, QX65P7515 and the 8D00 model QX66P887.
TEST(ReadCommandRules, ProgramEndOfEveryF000ModelAndNineteenOthers) {
    each_model([&](Model m) {
        const Chip& c = chip(m);
        const bool expected = c.memory.family == Family::FF000 || in(kEndAtPage80, m) || m == Model::QX65P7515 ||
                              m == Model::QX66P887;
        EXPECT_EQ(!c.memory.no_program_end, expected) << name(m);
        if (in(kEndAtPage80, m)) { EXPECT_EQ(c.memory.family, Family::F7D00) << name(m); }
    });
}

TEST(ReadCommandRules, UnshiftedProgramEndIsThe8051FlashModels) {
    // The program end counts bytes for the 8051-type flash models, words for the others.
    each_model([](Model m) { EXPECT_EQ(chip(m).memory.flash_8051, in(kPlainEnd, m)) << name(m); });
}

TEST(ReadCommandRules, OptionCopyStaysInTheOptionBytes) {
    each_model([](Model m) {
        const ReadCommandFacts& f = chip(m).read_command;
        EXPECT_LE(f.option_copy_bytes, 32) << name(m);
        switch (f.option_rebuild) {
        case OptionRebuild::None: break;
        case OptionRebuild::FirstByteTo4120:
            EXPECT_TRUE(chip(m).memory.option_area_4100) << name(m);
            break;
        case OptionRebuild::LimitsAtF001: EXPECT_EQ(chip(m).memory.family, Family::FF000) << name(m); break;
        default:
            // Calibration words and the bytes near them lie in the 7D00 parameter page.
            EXPECT_EQ(chip(m).memory.family, Family::F7D00) << name(m);
            break;
        }
    });
    EXPECT_EQ(chip(QX28F4889).read_command.option_copy_bytes, 32);
    EXPECT_EQ(chip(QX62P0595).read_command.option_copy_bytes, 24);
    EXPECT_EQ(chip(QX65P548).read_command.option_copy_bytes, 8);
    EXPECT_EQ(chip(QX65P7515).read_command.option_copy_bytes, 0);
}

TEST(ReadCommandRules, MaskedRomAfterAReadIsForFourteenBitModels) {
    const std::initializer_list<Model> masked = {QX65P7325, QX65P7685, QX65P7358, QX65P7315};
    each_model([&](Model m) {
        EXPECT_EQ(chip(m).read_command.mask_rom_words, in(masked, m)) << name(m);
        if (chip(m).read_command.mask_rom_words) { EXPECT_TRUE(chip(m).memory.word14) << name(m); }
    });
}

TEST(ReadCommandRules, StoredValuesOnlyForWhatTheChipHas) {
    each_model([](Model m) {
        const Chip& c = chip(m);
        const StoredValues& v = c.read_command.stored;
        EXPECT_TRUE(v.variant == -1 || v.variant == 3 || v.variant == 4) << name(m);
        if (v.rule != StoredRule::Pairs) { EXPECT_EQ(v.base, StoredBase::None) << name(m); }
        bool eeprom = false, boot = false;
        for (const StoredPair& p : v.when) {
            eeprom |= p.value == StoredValue::Eeprom;
            boot |= p.value == StoredValue::Boot;
            if (p.value != StoredValue::None) { EXPECT_NE(v.base, StoredBase::None) << name(m); }
        }
        // An EEPROM sum only from a chip with an EEPROM, a boot-loader CRC only
        // from one with a boot-loader page.
        if (eeprom) { EXPECT_TRUE(c.memory.eeprom_page) << name(m); }
        if (boot) { EXPECT_TRUE(c.memory.bootloader_page) << name(m); }
        // The option area is read at its own address only in the 7D00 family.
        if (v.base == StoredBase::OptionArea) { EXPECT_EQ(c.memory.family, Family::F7D00) << name(m); }
    });
    EXPECT_EQ(chip(QX66P887).read_command.stored.rule, StoredRule::ByFOptionCopy);
    EXPECT_EQ(chip(QXA305).read_command.stored.rule, StoredRule::ByFOptionCopy);
    EXPECT_EQ(chip(QX63P0533).read_command.stored.rule, StoredRule::ByFImage);
}
