// The memory facts of every row against the memory map: families, option areas,
// the pages beside the ROM, the special configuration area, the MTP areas, and the
// pages that start-up lays out for the restored model.
#include "chip/chip.h"
#include "core/startup_files.h"
#include "tests/support/test_support.h"
#include "tests/support/model_groups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::set<Model> model_set(std::string_view names) {
    const auto v = testing_support::models(names);
    return {v.begin(), v.end()};
}

using testing_support::all_models;
using testing_support::count_names;
using testing_support::named;
using namespace model_groups;

// The models whose odd ROM bytes (the high bytes of 14-bit words) are masked after opening.
const char* const kMaskedWords =
    "QX65P7365 QX65P7375 QX65P2865 QX65P7395 QX65P7345 QX65P7315 QX65P7325 QX65P7305 QX1163 QX65P7358 "
    "QX65F7185 QX1489 W553 QX65F7135 QX65P4875 QX65P7685 QX65P7325B QX65P7345B QX1122B W550";

TEST(MemoryRules, FamiliesAndOptionAreas) {
    const auto at4100 = model_set(k7D00At4100), at2100 = model_set(k7D00At2100), f8d00 = model_set(k8D00);
    // Each list names each of its models once.
    EXPECT_EQ(at4100.size(), count_names(k7D00At4100));
    EXPECT_EQ(at2100.size(), count_names(k7D00At2100));
    EXPECT_EQ(f8d00.size(), count_names(k8D00));
    int f000 = 0;
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        const MemoryFacts& mem = chip(m).memory;
        const Family want = at4100.count(m) || at2100.count(m) ? Family::F7D00
                            : f8d00.count(m)                   ? Family::F8D00
                                                               : Family::FF000;
        EXPECT_EQ(mem.family, want) << "by " << kFamilyLists;
        f000 += want == Family::FF000;
        EXPECT_EQ(mem.option_area_4100, at4100.count(m) == 1) << "by " << in_list("k7D00At4100");
        // QX28F0542 alone has the option area 0xE000-0xE030 and its copy at 0xE030.
        EXPECT_EQ(mem.wide_option_area, m == Model::QX28F0542);
    }
    // The F000 family: every model of none of the lists.
    EXPECT_EQ(size_t(f000), kModelCount - at4100.size() - at2100.size() - f8d00.size());
}

TEST(MemoryRules, PagesBesideTheRom) {
    const auto eeprom = model_set(kEepromPage), boot = model_set(kBootloaderPage);
    const auto in_image = model_set("QN1118 RHL54 RHL57");
    const auto flash8051 = model_set(k8051Flash), masked = model_set(kMaskedWords);
    EXPECT_EQ(eeprom.size(), count_names(kEepromPage));
    EXPECT_EQ(boot.size(), count_names(kBootloaderPage));
    EXPECT_EQ(flash8051.size(), count_names(k8051Flash));
    EXPECT_EQ(masked.size(), count_names(kMaskedWords));
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        const MemoryFacts& mem = chip(m).memory;
        EXPECT_EQ(mem.eeprom_page, eeprom.count(m) == 1) << "by " << in_list("kEepromPage");
        EXPECT_EQ(mem.bootloader_page, boot.count(m) == 1) << "by " << in_list("kBootloaderPage");
        // The EEPROM window copies are made for the models of in_image only.
        EXPECT_EQ(mem.eeprom_in_image, in_image.count(m) == 1);
        EXPECT_EQ(mem.flash_8051, flash8051.count(m) == 1) << "by " << in_list("k8051Flash");
        EXPECT_EQ(mem.masked_words, masked.count(m) == 1);
        if (mem.masked_words) { EXPECT_TRUE(mem.word14); }
        // The special configuration area, which holds the program end: the F000
        // family and QX66P887.
        EXPECT_EQ(mem.spec_cfg_area, mem.family == Family::FF000 || m == Model::QX66P887);
        // The capacity checks are skipped for the models that record no program end.
        EXPECT_EQ(mem.no_program_end, named(kNoProgramEnd, m)) << "by " << in_list("kNoProgramEnd");
    }
}

TEST(MemoryRules, MtpAreasOfTheTwoMtpModels) {
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        const MemoryFacts& mem = chip(m).memory;
        if (m == Model::QX63P2383 || m == Model::QX63P2363) {
            EXPECT_EQ(mem.family, Family::F7D00);
            EXPECT_EQ(mem.mtp_start, 0x8000);
            EXPECT_EQ(mem.mtp_end, m == Model::QX63P2383 ? 0x87FF : 0x81FF);
        } else {
            EXPECT_FALSE(mem.has_mtp_area());
        }
    }
}

class StartUpPages : public testing_support::StateTest {};

// Before the parameter file is read, the pages of the model's family are laid
// out; the special configuration area only for the F000 family and QX66P887,
// every other model keeping the area it had.
TEST_F(StartUpPages, EveryModelGetsThePagesOfItsFamily) {
    const auto at7d00 = model_set(std::string(k7D00At4100) + ", " + std::string(k7D00At2100));
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        testing_support::select_model(m);
        auto& s = ws();
        s.spec_cfg_start = 0x1230;
        s.spec_cfg_end = 0x1240;
        set_pages_of_family();
        const bool f8d00 = m == Model::QX66P887 || m == Model::QXA305;
        const bool f7d00 = at7d00.count(m) == 1;
        const int page = f8d00 ? 0x8D00 : f7d00 ? 0x7D00 : 0xF000;
        EXPECT_EQ(s.pin_addr_start, page);
        EXPECT_EQ(s.pin_addr_end, f8d00 ? 0x8DB0 : f7d00 ? 0x7DB0 : 0xF300);
        EXPECT_EQ(s.chip_addr_start, f8d00 ? 0x8DC0 : f7d00 ? 0x7DC0 : 0xF800);
        EXPECT_EQ(s.chip_addr_end, f8d00 ? 0x8FF0 : f7d00 ? 0x7FF0 : 0xF830);
        const bool special = m == Model::QX66P887 || (!f8d00 && !f7d00);
        EXPECT_EQ(s.spec_cfg_start, special ? 0xF900 : 0x1230);
        EXPECT_EQ(s.spec_cfg_end, special ? 0xF920 : 0x1240);
    }
}

} // namespace
