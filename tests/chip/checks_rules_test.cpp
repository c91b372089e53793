// The check-value facts of every row against the rules of the ROM range, the check
// values, the pin entries, the program end and the option-dependent page values.
#include "chip/chip.h"
#include "core/check_values.h"
#include "files/program_end.h"
#include "tests/support/check_facts.h"
#include "tests/support/model_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::models;

std::set<Model> model_set(std::string_view names) {
    auto v = models(names);
    return {v.begin(), v.end()};
}

using testing_support::all_models;

using check_facts::kRangeTable;
using check_facts::RangeRow;

// The ROM end a row gives for variant code v and an option bit that is set or clear.
int32_t end_of(const CheckFacts& f, int v, bool bit) {
    switch (f.range) {
    case RangeRule::Fixed: return f.ends[0];
    case RangeRule::OptionBit: return bit ? f.ends[0] : f.ends[1];
    case RangeRule::Variant: return (f.variants >> v) & 1 ? f.ends[0] : f.ends[1];
    default: return -1;
    }
}

TEST(CheckRules, EveryModelTakesExactlyOneRowOfTheRangeTable) {
    std::map<Model, int> seen;
    for (const RangeRow& row : kRangeTable)
        for (Model m : models(row.models)) {
            ++seen[m];
            const CheckFacts& f = chip(m).checks;
            SCOPED_TRACE(std::string(model_name(m)));
            EXPECT_EQ(f.range, row.rule);
            EXPECT_EQ(f.write, row.write);
            EXPECT_EQ(f.form, row.form);
            EXPECT_EQ(f.crc_in_page, row.crc_in_page);
            switch (row.rule) {
            case RangeRule::Fixed:
                for (int v = 0; v < 8; ++v) EXPECT_EQ(end_of(f, v, false), row.ends[0]);
                break;
            case RangeRule::OptionBit:
                EXPECT_EQ(f.option_byte, row.option_byte);
                EXPECT_EQ(f.option_bit, row.option_bit);
                EXPECT_EQ(end_of(f, 0, true), row.ends[0]);
                EXPECT_EQ(end_of(f, 0, false), row.ends[1]);
                break;
            case RangeRule::Variant:
                for (int v = 0; v < 8; ++v) {
                    const bool first = std::find(row.codes.begin(), row.codes.end(), v) != row.codes.end();
                    EXPECT_EQ(end_of(f, v, false), first ? row.ends[0] : row.ends[1]) << "v = " << v;
                }
                break;
            case RangeRule::CopyBits:
                EXPECT_EQ(std::vector<int32_t>(f.ends.begin(), f.ends.end()), row.ends);
                break;
            case RangeRule::FromPage:
                break;
            }
        }
    for (Model m : all_models())
        EXPECT_EQ(seen[m], 1) << model_name(m) << " in the rows of kRangeTable of tests/support/check_facts.h";
}

TEST(CheckRules, CrcModelsAreTheF000ModelsBesideTheByteSumModelsAndOneMtpModel) {
    using namespace model_groups;
    const auto byte_sum = model_set(kByteSumStored);
    const auto masked = model_set(kCrcHighMasked);
    const auto low_first = model_set(kCrcLowFirst);
    const auto mtp_crc = model_set("QX63P2363");
    size_t crc = 0, f000_models = 0;
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        const CheckFacts& f = chip(m).checks;
        const bool f000 = chip(m).memory.family == Family::FF000;
        f000_models += f000;
        const bool want_crc = (f000 && !byte_sum.count(m)) || mtp_crc.count(m);
        EXPECT_EQ(checksum::is_crc_check(f.form), want_crc);
        crc += want_crc;
        EXPECT_EQ(f.form == CheckForm::CrcHighMasked, masked.count(m) == 1) << "by " << in_list("kCrcHighMasked");
        EXPECT_EQ(f.form == CheckForm::CrcLowFirst, low_first.count(m) == 1) << "by " << in_list("kCrcLowFirst");
        EXPECT_EQ(f.form == CheckForm::ByteSumStored, byte_sum.count(m) == 1) << "by " << in_list("kByteSumStored");
        // The ROM check value is stored in the special area for the F000 family and
        // in the page for the MTP model that has a CRC (mtp_crc).
        EXPECT_EQ(f.crc_in_page, mtp_crc.count(m) == 1);
        // A 14-bit model whose words are masked has the masked CRC form.
        if (chip(m).memory.masked_words) { EXPECT_EQ(f.form, CheckForm::CrcHighMasked); }
    }
    // Every byte-sum model is one of the F000 family.
    EXPECT_EQ(crc, f000_models - byte_sum.size() + mtp_crc.size());
}

// How many models the rows of the range table that match name.
template <class Pred>
size_t range_table_models(Pred pred) {
    size_t n = 0;
    for (const RangeRow& row : kRangeTable)
        if (pred(row)) n += testing_support::count_names(row.models);
    return n;
}

TEST(CheckRules, WhereTheRangeComesFromAndWhereItIsWritten) {
    size_t from_page = 0, at4 = 0, at7 = 0, f000 = 0;
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        const CheckFacts& f = chip(m).checks;
        const Family family = chip(m).memory.family;
        f000 += family == Family::FF000;
        // The range from page +4..+7 is read at 0x7D04: 7D00-family models only.
        if (f.range == RangeRule::FromPage) {
            EXPECT_EQ(family, Family::F7D00);
            EXPECT_EQ(f.write, PageWrite::None);
            ++from_page;
        }
        // Page +4..+7 holds the range in the 7D00 and 8D00 families, +7..+0x0A in the F000 family.
        if (f.write == PageWrite::At4) {
            EXPECT_NE(family, Family::FF000);
            ++at4;
        }
        if (f.write == PageWrite::At7) {
            EXPECT_EQ(family, Family::FF000);
            ++at7;
        }
        if (family == Family::FF000) {
            EXPECT_EQ(f.write == PageWrite::At7, m != Model::QX63F0526);
        }
    }
    // The models of the range table's FromPage rows take the range from the page,
    // those of its At4 rows write it at page +4..+7, and together they are every
    // 7D00 and 8D00 model.
    EXPECT_EQ(from_page, range_table_models([](const RangeRow& r) { return r.rule == RangeRule::FromPage; }));
    EXPECT_EQ(at4, range_table_models([](const RangeRow& r) { return r.write == PageWrite::At4; }));
    EXPECT_EQ(from_page + at4, kModelCount - f000);
    // Every F000 model but QX63F0526 writes it at +7..+0x0A.
    EXPECT_EQ(at7, f000 - 1);
}

// One line of the pin table: models, variant code (-1: every code), A, B, whether
// C and D are written, C, D and the run.
struct PinSpec {
    const char* models;
    int v;
    uint8_t a, b;
    bool cd;
    uint8_t c, d;
    std::vector<uint8_t> run;
};

const std::vector<PinSpec> kPinTable = {
    {"QX65P7358", 2, 16, 18, true, 4, 0, {0, 1, 2, 3, 4, 5}},
    {"QX65P7358", 3, 17, 19, true, 0, 0, {0, 1, 6, 7, 8, 9}},
    {"QX65P7358", 5, 16, 18, true, 0, 0, {0, 1, 2, 3, 4, 5}},
    {"QX65P7365 QX65P7375", 2, 11, 27, true, 2, 0, {0, 1, 2, 3}},
    {"QX65P7365 QX65P7375", 3, 12, 28, true, 0, 0, {0, 4, 5, 6}},
    {"QX65P7365 QX65P7375", 5, 11, 27, true, 0, 0, {0, 1, 2, 3}},
    {"QX65P7395 QX65P7325 QX65P7305 QX65P7685", 2, 16, 18, true, 0, 0, {0, 1, 2, 3, 4, 5}},
    {"QX65P7395 QX65P7325 QX65P7305 QX65P7685", 3, 17, 19, true, 0, 4, {0, 1, 6, 7, 8, 9}},
    {"QX65P7395 QX65P7325 QX65P7305 QX65P7685", 5, 16, 18, true, 0, 0, {0, 1, 2, 3, 4, 5}},
    {"QX65P7325B QX65P7345B QX1122B", 2, 16, 18, true, 2, 0, {0, 1, 2, 3, 4, 5}},
    {"QX65P7325B QX65P7345B QX1122B", 3, 17, 19, true, 0, 0, {0, 1, 2, 6, 7, 8}},
    {"QX65P7325B QX65P7345B QX1122B", 5, 16, 18, true, 0, 0, {0, 1, 2, 3, 4, 5}},
    {"QX65P7345", 2, 16, 18, true, 0, 3, {0, 1, 2, 3}},
    {"QX65P7345", 3, 17, 19, true, 0, 0, {0, 1, 4, 5}},
    {"QX65P7345", 5, 16, 18, true, 0, 0, {0, 1, 2, 3}},
    {"QX65P7315 QX65P4875", 2, 16, 18, true, 0, 3, {0, 1, 2, 3, 6, 7}},
    {"QX65P7315 QX65P4875", 3, 17, 19, true, 0, 0, {0, 1, 4, 5, 6, 7}},
    {"QX65P7315 QX65P4875", 5, 16, 18, true, 0, 0, {0, 1, 2, 3, 6, 7}},
    {"QX63P2895 QX1198 QX1170 QX1144", 2, 12, 13, true, 8, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX63P2895 QX1198 QX1170 QX1144", 3, 28, 29, true, 0, 0, {0, 17, 18, 19, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX63P2895 QX1198 QX1170 QX1144", 5, 12, 13, true, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX63P0528 QX63P0248", 2, 12, 13, true, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX63P0528 QX63P0248", 3, 28, 29, true, 0, 0, {0, 17, 18, 19, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX63P0528 QX63P0248", 5, 12, 13, true, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX63T0528", -1, 12, 13, false, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX1184 QX1193", 2, 12, 13, true, 4, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX1184 QX1193", 3, 28, 29, true, 0, 0, {0, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX1184 QX1193", 5, 12, 13, true, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"QX1163", 2, 20, 22, true, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"QX1163", 3, 21, 23, true, 0, 0, {0, 1, 9, 10, 11, 12, 13, 14, 15}},
    {"QX1163", 5, 20, 22, true, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"QX1127", 2, 12, 12, true, 0, 0, {0, 1, 2, 3, 4, 5, 8}},
    {"QX1127", 3, 13, 13, true, 0, 0, {0, 1, 2, 3, 6, 7, 8}},
    {"QX1127", 5, 12, 12, true, 0, 0, {0, 1, 2, 3, 4, 5, 8}},
    {"W550", -1, 16, 18, true, 0, 0, {0, 1, 2, 3, 4, 5}},
};

TEST(CheckRules, PinEntriesOfEveryModelAndVariantCode) {
    std::map<std::pair<Model, int>, const PinSpec*> want;
    std::set<Model> pin_models;
    for (const PinSpec& row : kPinTable)
        for (Model m : models(row.models)) {
            pin_models.insert(m);
            for (int v = 0; v < 8; ++v)
                if (row.v < 0 || row.v == v) want[{m, v}] = &row;
        }
    size_t listed = 0;  // the models of the table, each counted once
    for (const PinSpec& row : kPinTable)
        if (row.v == 2 || row.v < 0) listed += testing_support::count_names(row.models);
    EXPECT_EQ(pin_models.size(), listed);
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        if (pin_models.count(m)) { EXPECT_EQ(chip(m).memory.family, Family::FF000); }
        for (int v = 0; v < 8; ++v) {
            auto got = checksum::pin_entry(m, v);
            auto it = want.find({m, v});
            if (it == want.end()) {
                EXPECT_FALSE(got) << "v = " << v;
                continue;
            }
            ASSERT_TRUE(got) << "v = " << v;
            const PinSpec& w = *it->second;
            EXPECT_EQ(got->a, w.a) << "v = " << v;
            EXPECT_EQ(got->b, w.b) << "v = " << v;
            EXPECT_EQ(got->write_cd, w.cd) << "v = " << v;
            if (w.cd) {
                EXPECT_EQ(got->c, w.c) << "v = " << v;
                EXPECT_EQ(got->d, w.d) << "v = " << v;
            }
            EXPECT_EQ(got->run, w.run) << "v = " << v;
        }
    }
}

TEST(CheckRules, ProgramEndScanOfTheMtpModelsAndTheByteAddressModels) {
    const std::map<Model, uint8_t> fixed_limit = {{Model::QX63P2383, 0x87}, {Model::QX63P2363, 0x81}};
    // The 8051-type flash models keep the program end as a byte address.
    const auto byte_address = model_set(model_groups::k8051Flash);
    EXPECT_EQ(byte_address.size(), testing_support::count_names(model_groups::k8051Flash));
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        auto it = fixed_limit.find(m);
        EXPECT_EQ(chip(m).checks.fixed_limit_byte, it == fixed_limit.end() ? 0 : it->second);
        // The fixed limit belongs to the models whose records may reach their MTP area.
        EXPECT_EQ(chip(m).memory.has_mtp_area(), it != fixed_limit.end());
        EXPECT_EQ(programend::keeps_byte_address(m), byte_address.count(m) == 1)
            << "by " << model_groups::in_list("k8051Flash");
    }
}

TEST(CheckRules, OptionDependentPageValuesByRecipe) {
    // Groups of models that share a row of the table, in its order.
    const std::vector<std::string> groups = {"QX69P58",   "QX65P548",  "QX66P887 QXA305",      "QX3088",
                                             "QX63P0568", "QX63P0288", "QX63P2383",            "QX65P7505 QX65P7515",
                                             "QX65P7545", "QX65P7365 QX65P7375", "QX63P0383"};
    std::map<Model, DerivedPage> recipe;
    std::set<DerivedPage> kinds;
    for (const std::string& g : groups) {
        const auto ms = models(g);
        const DerivedPage kind = chip(ms.front()).checks.derived;
        EXPECT_NE(kind, DerivedPage::None) << g;
        EXPECT_TRUE(kinds.insert(kind).second) << g << ": a recipe of its own";
        for (Model m : ms) {
            recipe[m] = kind;
            EXPECT_EQ(chip(m).checks.derived, kind) << model_name(m);
        }
    }
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        if (!recipe.count(m)) {
            EXPECT_EQ(chip(m).checks.derived, DerivedPage::None);
            continue;
        }
        // Their pages lie at the fixed addresses of their family: option area
        // 0x2100 and page 0x7D00, option area 0x8100 and page 0x8D00, or option
        // area 0xE000 and page 0xF000.
        const MemoryFacts& mem = chip(m).memory;
        EXPECT_FALSE(mem.option_area_4100);
        EXPECT_FALSE(mem.wide_option_area);
        const bool f8d00 = m == Model::QX66P887 || m == Model::QXA305;
        const bool ff000 = m == Model::QX65P7365 || m == Model::QX65P7375;
        EXPECT_EQ(mem.family, f8d00 ? Family::F8D00 : ff000 ? Family::FF000 : Family::F7D00);
    }
}

} // namespace
