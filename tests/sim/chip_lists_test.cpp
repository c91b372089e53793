// The simulated programmer's own knowledge of each chip, model by model against
// the model lists written out in tests/support/read_facts.h,
// tests/support/check_facts.h and tests/support/model_groups.h: which chips erase
// to 0x00, the EEPROM each has, how much program memory, how it is addressed,
// where the option bytes are read and placed, the requests after them, where the
// chip keeps its check values, the memory beside the ROM, the ROM range and form
// of its check, its option CRC, option check sum and sum width, where the
// pages lie and which memories its program-target byte chooses. Every list of the simulator that misses a model fails here by the
// list's name.
#include "chip/chip.h"
#include "sim/chip_checks.h"
#include "sim/chip_tables.h"
#include "sim/sim.h"
#include "sim/sim_read.h"
#include "tests/support/check_facts.h"
#include "tests/support/model_groups.h"
#include "tests/support/read_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace read_facts;

namespace {

class ChipLists : public ::testing::TestWithParam<Model> {};

// Program memory the chip has: the largest end where the read's range depends on
// an option; none listed where the read keeps the memory map (the simulator
// then takes the parameter page's range).
std::optional<int32_t> capacity(Model m) {
    const RomRule r = rom_rule(m);
    switch (r.kind) {
    case RomRule::Fixed: return r.else_end;
    case RomRule::R0Low3:
    case RomRule::A2Bit:
    case RomRule::A6Bit:
    case RomRule::PageR0Low3: return std::max(r.then_end, r.else_end);
    case RomRule::PageR0High: return std::max({r.then_end, r.else_end, r.other_end});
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
    if (cap) { EXPECT_EQ(sim_cap->last, *cap) << "kRomCapacity against rom_rules()"; }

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
    if (const auto cap = capacity(m); cap && *cap >= 0) { EXPECT_EQ(chip.rom_end, *cap); }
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

// Where the programmer puts the option bytes into the slots, against the rebuild
// that the read expects of the same bytes.
TEST_P(ChipLists, OptionPlacement) {
    const Model m = GetParam();
    const Rebuild* want = rebuild(m);
    ASSERT_NE(want, nullptr) << "no row of rebuilds() in tests/support/read_facts.h";
    const sim::chip::Placement* got = sim::chip::placement(m);
    ASSERT_EQ(got != nullptr, !want->copies.empty())
        << model_name(m) << ": kPlacements of sim/chip_tables.cpp against rebuilds() of tests/support/read_facts.h";
    if (!got) return;
    std::vector<std::tuple<int, int, int, bool>> got_copies, want_copies;
    for (const auto& c : got->copies) got_copies.emplace_back(c.dst, c.src, c.n, c.shifted);
    for (const auto& c : want->copies) want_copies.emplace_back(c.dst, c.src, c.n, c.shifted);
    EXPECT_EQ(got_copies, want_copies) << "kPlacements against rebuilds()";
    // The shift of every shifted copy, for every option byte 0 (the four-times-F
    // selector is given for F = 0 to 5 only).
    for (int a0 = 0; a0 < 256; ++a0) {
        if (want->sel.kind == Selector::FourF && ((a0 >> 4) & 7) > 5) continue;
        if (sim::chip::shift(got->sel, uint8_t(a0)) != want->sel.shift(uint8_t(a0))) {
            ADD_FAILURE() << model_name(m) << ": the selector of kPlacements against rebuilds() at option byte 0 = "
                          << a0;
            break;
        }
    }
}

// The option-byte requests after the option read.
TEST_P(ChipLists, ExtraOptionRequests) {
    const Model m = GetParam();
    EXPECT_EQ(sim::chip::extra_slots(m), extra_option_requests(m))
        << model_name(m) << ": kExtraSlots of sim/chip_tables.cpp against extra_option_requests() of "
        << "tests/support/read_facts.h";
}

// Where the chip keeps its check values, for every option byte 0.
TEST_P(ChipLists, CheckValuePlaces) {
    const Model m = GetParam();
    using sim::chip::Base;
    using sim::chip::Value;
    const auto places = sim::chip::check_places(m);
    for (int a0 = 0; a0 < 256; ++a0) {
        std::vector<std::tuple<char, Src, int, int>> got, want;
        for (const sim::chip::CheckPlace* p : places) {
            int hi = p->hi, lo = p->lo;
            if (p->pick) {
                const int k = p->pick(uint8_t(a0));
                if (k < 0) continue;
                if (k == 1) hi = p->hi2, lo = p->lo2;
            } else if (p->mode >= 0 && (a0 & 7) != p->mode) {
                hi = p->hi2, lo = p->lo2;
            }
            const char value = p->value == Value::File ? 'S' : p->value == Value::Option ? 'O'
                             : p->value == Value::Eeprom ? 'E' : 'B';
            const Src base = p->base == Base::Area ? Src::A : p->base == Base::Copy ? Src::C : Src::Image;
            got.emplace_back(value, base, hi, lo);
        }
        if (const auto s = stored(m, uint8_t(a0)))
            for (const Pair& p : s->pairs) want.emplace_back(p.target, p.src, p.hi, p.lo);
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        if (got != want) {
            ADD_FAILURE() << model_name(m) << ": kCheckPlaces of sim/chip_tables.cpp against stored() of "
                          << "tests/support/read_facts.h at option byte 0 = " << a0 << " (" << got.size()
                          << " places, " << want.size() << " expected)";
            break;
        }
    }
}

// The boot-loader or MTP area beside the ROM.
TEST_P(ChipLists, MemoryBesideTheRom) {
    const Model m = GetParam();
    using sim::chip::SideArea;
    SideArea want = SideArea::None;
    int32_t words = 0;
    if (const auto b = boot_area(m)) want = b->first == 0x4000 ? SideArea::BootAt4000 : SideArea::BootAt8000;
    if (const int n = mtp_requests(m)) want = SideArea::Mtp, words = 16 * n;
    const sim::chip::SideMemory got = sim::chip::side_memory(m);
    EXPECT_EQ(got.kind, want) << model_name(m) << ": kSideMemory of sim/chip_tables.cpp against boot_area() and "
                              << "mtp_requests() of tests/support/read_facts.h";
    EXPECT_EQ(got.mtp_words, words) << model_name(m) << ": kSideMemory against mtp_requests()";
}

// The ROM range of the chip's check and how its words go into the CRC, by the
// option bytes and the parameter page it was given.
TEST_P(ChipLists, CheckRangeAndForm) {
    const Model m = GetParam();
    const check_facts::RangeRow* row = nullptr;
    for (const auto& r : check_facts::kRangeTable)
        if (testing_support::named(r.models, m)) row = &r;
    ASSERT_NE(row, nullptr) << "no row of kRangeTable in tests/support/check_facts.h";
    const char* where = ": kRanges of sim/chip_checks.cpp against kRangeTable of tests/support/check_facts.h";
    const int32_t area = sim::chip::option_area(m), copy = sim::chip::option_copy(m);
    auto end_with = [&](std::initializer_list<std::pair<int32_t, uint8_t>> bytes) {
        Image image{};
        for (const auto& [at, v] : bytes) image[size_t(at)] = v;
        return sim::chip::check_range(m, image);
    };
    switch (row->rule) {
    case RangeRule::Fixed: EXPECT_EQ(end_with({}).end, row->ends[0]) << model_name(m) << where; break;
    case RangeRule::OptionBit: {
        const int32_t at = area + row->option_byte;
        EXPECT_EQ(end_with({{at, uint8_t(1u << row->option_bit)}}).end, row->ends[0]) << model_name(m) << where;
        EXPECT_EQ(end_with({{at, uint8_t(~(1u << row->option_bit))}}).end, row->ends[1]) << model_name(m) << where;
        break;
    }
    case RangeRule::Variant:
        for (int v = 0; v < 8; ++v) {
            const bool first = std::find(row->codes.begin(), row->codes.end(), v) != row->codes.end();
            EXPECT_EQ(end_with({{copy, uint8_t(v)}}).end, first ? row->ends[0] : row->ends[1])
                << model_name(m) << where << ", variant code " << v;
        }
        break;
    case RangeRule::CopyBits:
        EXPECT_EQ(end_with({{copy, 0x50}}).end, row->ends[0]) << model_name(m) << where;
        EXPECT_EQ(end_with({{copy, 0x60}}).end, row->ends[1]) << model_name(m) << where;
        EXPECT_EQ(end_with({{copy, 0x00}}).end, row->ends[2]) << model_name(m) << where;
        break;
    case RangeRule::FromPage: {
        const int32_t page = model_groups::family_by_lists(m) == Family::F8D00 ? 0x8D00 : 0x7D00;
        // Start word 0x0120 and end word 0x057F, high byte first.
        const sim::chip::RomRange r =
            end_with({{page + 4, 0x01}, {page + 5, 0x20}, {page + 6, 0x05}, {page + 7, 0x7F}});
        EXPECT_EQ(r.start, 0x0120) << model_name(m) << where;
        EXPECT_EQ(r.end, 0x057F) << model_name(m) << where;
        break;
    }
    }
    const bool crc = row->form == CheckForm::CrcHighFirst || row->form == CheckForm::CrcHighMasked ||
                     row->form == CheckForm::CrcLowFirst;
    EXPECT_EQ(sim::chip::crc_chip(m), crc) << model_name(m) << where << " (check form)";
    using sim::chip::Feed;
    const Feed feed = row->form == CheckForm::CrcLowFirst     ? Feed::LowFirst
                      : row->form == CheckForm::CrcHighMasked ? Feed::HighMasked
                                                               : Feed::HighFirst;
    if (crc) { EXPECT_EQ(sim::chip::feed_of(m), feed) << model_name(m) << where << " (check form)"; }
}

// The option CRC, the option check sum and the width of the ROM check sum.
TEST_P(ChipLists, OptionCheckValuesAndSumWidth) {
    const Model m = GetParam();
    const check_facts::CrcRow* want = nullptr;
    for (const auto& r : check_facts::kOptionCrc)
        if (testing_support::named(r.models, m)) want = &r;
    const sim::chip::OptionCrc* got = sim::chip::option_crc_of(m);
    ASSERT_EQ(got != nullptr, want != nullptr)
        << model_name(m) << ": kOptionCrcs of sim/chip_checks.cpp against kOptionCrc of tests/support/check_facts.h";
    if (got) {
        EXPECT_EQ(got->words, want->words) << model_name(m) << ": kOptionCrcs against kOptionCrc";
        EXPECT_EQ(got->area, !want->copy) << model_name(m) << ": kOptionCrcs against kOptionCrc";
        EXPECT_EQ(got->masked, want->mask) << model_name(m) << ": kOptionCrcs against kOptionCrc";
    }
    // The byte-sum models answer with the option check sum.
    EXPECT_EQ(sim::chip::answer_of(m) == sim::chip::Answer::SumAndOptionSum,
              testing_support::named(model_groups::kByteSumStored, m))
        << model_name(m) << ": kOptionSum of sim/chip_checks.cpp against kByteSumStored of "
        << "tests/support/model_groups.h";
    const uint16_t width = testing_support::named(model_groups::kSum14Bits, m)   ? 0x3FFF
                           : testing_support::named(model_groups::kSum13Bits, m) ? 0x1FFF
                                                                                 : 0xFFFF;
    EXPECT_EQ(sim::chip::sum_mask(m), width) << model_name(m) << ": kSum14 and kSum13 of sim/chip_checks.cpp "
                                             << "against kSum14Bits and kSum13Bits of tests/support/model_groups.h";
}

// The memories the program-target byte chooses, by where the chip's option
// dialog keeps its programming target: a list (flash, EEPROM, both) makes a chip
// of kTargetFlashEeprom, the three boxes (flash, EEPROM, boot loader) one of
// kTargetFlashEepromBoot, a dialog without a target one of neither. Both the
// chip row's slot and the lists of tests/support/model_groups.h say where.
TEST_P(ChipLists, ProgramTargetByte) {
    const Model m = GetParam();
    using sim::chip::TargetByte;
    using namespace model_groups;
    auto list_of = [](TargetByte t) {
        return std::string(t == TargetByte::FlashEeprom       ? "kTargetFlashEeprom"
                           : t == TargetByte::FlashEepromBoot ? "kTargetFlashEepromBoot"
                                                              : "neither kTargetFlashEeprom nor kTargetFlashEepromBoot") +
               " of sim/chip_tables.cpp";
    };
    const TargetByte got = sim::chip::target_byte_kind(m);

    const TargetSlot slot = chip(m).options.target;
    const TargetByte by_row = slot == TargetSlot::None    ? TargetByte::None
                              : slot == TargetSlot::Boxes ? TargetByte::FlashEepromBoot
                                                          : TargetByte::FlashEeprom;
    EXPECT_EQ(got, by_row) << model_name(m) << " stands in " << list_of(got)
                           << "; the target slot of its chip row (c.options.target) puts it in " << list_of(by_row);

    using testing_support::named;
    const bool list = named(kTargetInFreq, m) || named(kTargetInFreqFirstCharacter, m) || named(kTargetInLock7, m) ||
                      named(kTargetInLock0, m) || named(kTargetInPage0, m);
    const TargetByte by_lists = named(kTargetInBoxes, m) ? TargetByte::FlashEepromBoot
                                : list                   ? TargetByte::FlashEeprom
                                                         : TargetByte::None;
    EXPECT_EQ(got, by_lists) << model_name(m) << " stands in " << list_of(got)
                             << "; the kTargetIn lists of tests/support/model_groups.h put it in " << list_of(by_lists);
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
