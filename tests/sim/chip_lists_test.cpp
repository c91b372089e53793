// The simulated programmer's own knowledge of each chip, model by model against
// the model lists written out in tests/support/read_facts.h and
// tests/support/model_groups.h: which chips erase to 0x00, the EEPROM each has,
// how much program memory, how it is addressed, where the option bytes are read
// and where the pages lie.
#include "sim/chip_tables.h"
#include "sim/sim.h"
#include "sim/sim_read.h"
#include "tests/support/model_groups.h"
#include "tests/support/read_facts.h"

#include <gtest/gtest.h>

using namespace read_facts;

namespace {

class ChipLists : public ::testing::TestWithParam<Model> {};

// Program memory the chip has: the larger end where the read's range depends on
// an option; none listed where the read keeps the memory map (the simulator
// then takes the parameter page's range).
std::optional<int32_t> capacity(Model m) {
    const RomRule r = rom_rule(m);
    switch (r.kind) {
    case RomRule::Fixed: return r.else_end;
    case RomRule::R0Low3:
    case RomRule::A2Bit:
    case RomRule::A6Bit: return std::max(r.then_end, r.else_end);
    case RomRule::ParamPage: return -1;
    case RomRule::Unchanged: break;
    }
    return std::nullopt;
}

TEST_P(ChipLists, SimulatorKnowsTheChip) {
    const Model m = GetParam();
    EXPECT_EQ(sim::chip::erased_to_zero(m), zero_blank(m))
        << "kErasedToZero of sim/chip_tables.cpp against zero_blank() of tests/support/read_facts.h";
    EXPECT_EQ(sim::chip::rom_bytes(m), byte_rom(m))
        << "kByteRom of sim/chip_tables.cpp against kByteRom of tests/support/read_facts.h";

    const auto ee = eeprom(m);
    const sim::chip::EepromSize* sim_ee = sim::chip::eeprom_size(m);
    ASSERT_EQ(sim_ee != nullptr, ee.has_value())
        << "kEepromSizes of sim/chip_tables.cpp against eeprom() of tests/support/read_facts.h";
    if (ee) {
        EXPECT_EQ(sim_ee->last, ee->last);
        EXPECT_EQ(sim_ee->words, ee->words);
    }

    const auto cap = capacity(m);
    const sim::chip::RomCapacity* sim_cap = sim::chip::rom_capacity(m);
    ASSERT_EQ(sim_cap != nullptr, cap.has_value())
        << "kRomCapacity of sim/chip_tables.cpp against rom_rules() of tests/support/read_facts.h";
    if (cap) EXPECT_EQ(sim_cap->last, *cap) << "kRomCapacity against rom_rules()";

    const OptionRead* opt = option_read(m);
    const sim::chip::ConfigRead* sim_opt = sim::chip::config_read(m);
    ASSERT_NE(opt, nullptr) << "no row of option_reads() in tests/support/read_facts.h";
    ASSERT_NE(sim_opt, nullptr) << "no row of kConfigReads in sim/chip_tables.cpp";
    EXPECT_EQ(sim_opt->command, opt->command);
    EXPECT_EQ(sim_opt->addresses, opt->addresses);
    EXPECT_EQ(sim_opt->landing, opt->landing);
}

// The simulator's own pages of each chip against the program's chip row: a
// wrong family or option area in a row shows here by name.
TEST_P(ChipLists, PagesAgreeWithTheChipRow) {
    const Model m = GetParam();
    using sim::chip::Pages;
    const Family f = family_of(m);
    const Pages want = f == Family::F7D00 ? Pages::At7D00 : f == Family::F8D00 ? Pages::At8D00 : Pages::AtF000;
    EXPECT_EQ(sim::chip::pages_of(m), want);
    EXPECT_EQ(sim::chip::option_area_at_4100(m), has_option_area_4100(m));
}

// A chip as it comes, before anything was downloaded, is erased: its whole
// program memory holds the erase value and a blank check finds it blank.
TEST_P(ChipLists, NewChipIsErased) {
    const Model m = GetParam();
    sim::Programmer programmer;
    auto reader = sim::install_read(programmer);
    reader->chip.model = m;
    reader->render(m);
    const uint8_t erased = zero_blank(m) ? 0x00 : 0xFF;
    const auto& chip = reader->chip;
    ASSERT_GE(chip.rom_end, 0);
    for (int32_t a = 0; a <= chip.rom_end; ++a)
        if (chip.code[size_t(a)] != erased) {
            ADD_FAILURE() << model_name(m) << ": not erased at " << std::hex << a
                          << " (erase value by zero_blank() of tests/support/read_facts.h)";
            break;
        }
    if (const auto cap = capacity(m); cap && *cap >= 0) EXPECT_EQ(chip.rom_end, *cap);
}

// Where the simulated chip keeps its pages and its option area, by the family
// lists written out in tests/support/model_groups.h.
TEST_P(ChipLists, PagesWhereTheFamilyListsPutThem) {
    const Model m = GetParam();
    using sim::chip::Pages;
    const Family f = model_groups::family_by_lists(m);
    const Pages want = f == Family::F7D00 ? Pages::At7D00 : f == Family::F8D00 ? Pages::At8D00 : Pages::AtF000;
    EXPECT_EQ(sim::chip::pages_of(m), want) << "by " << model_groups::kFamilyLists;
    EXPECT_EQ(sim::chip::option_area_at_4100(m), named(model_groups::k7D00At4100, m))
        << "by " << model_groups::in_list("k7D00At4100");
}

TEST(ChipPages, OptionAreas) {
    EXPECT_EQ(sim::chip::option_area(Model::QX28F0542), 0xE000);
    EXPECT_EQ(sim::chip::option_copy(Model::QX28F0542), 0xE030);
    EXPECT_EQ(sim::chip::option_area(Model::QXA305), 0x8100);
    EXPECT_EQ(sim::chip::option_area(Model::VZ33P54), 0x4100);
    EXPECT_EQ(sim::chip::option_area(Model::QX69P58), 0x2100);
}

INSTANTIATE_TEST_SUITE_P(AllModels, ChipLists, ::testing::ValuesIn(all_models()),
                         [](const auto& info) { return std::string(model_name(info.param)); });

} // namespace
