// Rules that the image and project file formats and the file commands state
// about the chip table's rows, checked over every model.
#include "chip/chip.h"
#include "files/firmware_list.h"
#include "tests/support/model_groups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using Models = std::set<Model>;
using namespace model_groups;

// The models of a text such as "QX1151, QX1185".
Models models(std::string_view text) {
    // Splits the text at each comma, drops leading spaces from each piece and looks the piece up
    // by name. A name that matches no model fails the test and is skipped, and a name given twice
    // is kept once because the result is a set. For example, "QX1151, QX1185" yields the pieces
    // "QX1151" and " QX1185", and the second becomes "QX1185" once its space is removed.
    Models out;
    while (!text.empty()) {
        const size_t end = text.find(',');
        std::string_view name = text.substr(0, end);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        const auto m = model_by_name(name);
        EXPECT_TRUE(m.has_value()) << "no model " << name;
        if (m) out.insert(*m);
        // When no comma is left, `end` is npos, so the last piece takes the whole rest and the
        // text is emptied, which ends the loop. Otherwise the text resumes just past the comma.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return out;
}

template <class Pred>
Models rows_where(Pred holds) {
    Models out;
    for (const Chip& c : chip_table())
        if (holds(c)) out.insert(c.model);
    return out;
}

// Joins the names in set order, each followed by a space. Two sets therefore give equal strings
// exactly when they hold the same models, and a failing EXPECT_EQ prints both sides in full.
std::string names(const Models& ms) {
    std::string out;
    for (Model m : ms) out += std::string(model_name(m)) + " ";
    return out;
}

// The models of `a` that `b` lacks.
Models beyond(const Models& a, const Models& b) {
    Models out;
    for (Model m : a)
        if (!b.count(m)) out.insert(m);
    return out;
}

// The rows that hold a fact against the models of a list, naming the list as
// `listed_as` and the models on either side.
#define EXPECT_MODELS_AS(actual, expected, listed_as)                                                       \
    do {                                                                                                    \
        const Models rows_ = (actual), listed_ = (expected);                                                \
        const std::string as_ = (listed_as);                                                                \
        EXPECT_EQ(names(rows_), names(listed_)) << "rows beyond " << as_ << ": " << names(beyond(rows_, listed_)) \
                                                << "; " << as_ << " beyond the rows: " << names(beyond(listed_, rows_)); \
    } while (0)
// A list of this file, named as written.
#define EXPECT_MODELS(actual, expected) EXPECT_MODELS_AS(actual, expected, #expected)
// A list of tests/support/model_groups.h, named with that file.
#define EXPECT_GROUP(actual, list) EXPECT_MODELS_AS(actual, models(list), in_list(#list))

// One row of the EEPROM file sizes: the size used on open, the size used on save, the blank byte,
// and the comma-separated models that share all three.
struct EepromRow {
    int open, save, blank;
    const char* models;
};

// The only models whose files.zero_blank is set; ZeroBlankModelsAre8051TypeFlashModels also
// requires each of them to be an 8051-type flash model.
constexpr const char* kZeroBlankText =
    "QR28F4356, QX28F0519, QX28F0542, QX28F0549, QX28F0559, QX28F4829, QX28F4839, QX28F4869, QX28F4899, "
    "QX9559";

// The models whose memory.eeprom_in_image is set, compared as a whole set in
// MemoryFactsHoldTheGroupsOfTheFileCommands.
constexpr const char* kInImageText =
    "QN1118, RHL54, RHL57";

// The models that scan a program end from an encrypted project. EncryptedProjectSteps adds every
// special-area model without an EEPROM page to these, and the rows must match that union.
constexpr const char* kEnwrtEndText =
    "QX63P0288, QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1193, QX1170, QX1144, "
    "QX63P0668, QX1180, QX1133, QX1184, QX63P4898, QX1124, QX63P0628, QX1198, QX63P2383, QX63P2363, "
    "QX63F0508, QX63F0863, QX63F0503, QX63P0228, QX63P0568, QX3088, QX62P0598, QX62P0595, QX1120, "
    "QX62P0525, QX62P7538, QX3033, QX1152, QX63P2895, QX65P7575, QX4589, QX65P7365, QX65P7375, QX65P7345, "
    "QX63F0698, QX63F0693, QX1151, QX1185, QX65P7315, QX63F0696, QX63F0573, QX63F0543, QX1121, QX28F4889, "
    "QX28F0559, QR28F4356, QX28F4839, QX28F4869, QX28F0519, QX63F0833, QX65P2865, QX65P7305, QX1192, "
    "QX65F7185, QX1489, W553, QX65P7395, QX65P7325, QX1163, QX1153, QX4538, QX65F7135, QX65P7358, "
    "QX63F0678, QX63F0678B, QX1141, QX1176, QX1127, QX63F0506, QX1159B, QX63F0673, QX63F7138, QX65P7545, "
    "QX65P7505, QX1102, QX28F0542, QX28F0549, QX9559, QX28F0939, QX28F0939B, QX65P4875, QX63F0336, "
    "QX63F0356, QX4526, QX63F4823, QX63F0513, QX9553, QX65P7685, QX63P0248, QX28F4899, QN1118, J655, "
    "QX63F0673B, QX63P0528, QN28FXKW, QN4597, QX63F0573B, QX1121B, QX65P7325B, QX65P7345B, QX63T0528, "
    "QX63F0526, QX63P0628C, RHL54, QX28F4829, QX1122B, QX63F4828, QX1171, RHL57, W550, QX63F0578B";

// The models whose memory.masked_words is set; EncryptedProjectSteps also requires them to equal
// k14Bit without QX65P7505.
constexpr const char* kMaskedText =
    "QX65P7365, QX65P7375, QX65P2865, QX65P7395, QX65P7345, QX65P7315, QX65P7325, QX65P7305, QX1163, "
    "QX65P7358, QX65F7185, QX1489, W553, QX65F7135, QX65P4875, QX65P7685, QX65P7325B, QX65P7345B, "
    "QX1122B, W550";

// The boot-loader models whose boot-loader image is blank as 0xFF and saved as 2,048
// bytes ...
constexpr const char* kBootBlankFFText = "QN28FXKW, QN4597, QX28F0939, QX28F0939B";
// ... and those whose image is blank as 0x00 and saved uncut.
constexpr const char* kBootBlankZeroText = "QX28F0549, QX28F4829, QX9559";

// Every model with an EEPROM page must appear in exactly one row, and no other model may appear.
// Only two rows have an open size that differs from the save size: 128 with 256, and 512 with
// 65535.
constexpr EepromRow kEepromTable[] = {
    {64, 64, 0xFF,
     "QX1151, QX1185, QX1489, QX63F0508, QX63F0693, QX63F0696, QX63F0698, QX63F0833, QX65F7135, QX65F7185, "
     "W553"},
    {128, 128, 0xFF,
     "QN28FXKW, QN4597, QX1121B, QX1171, QX28F0939, QX28F0939B, QX63F0513, QX63F0573B, QX63F0578B"},
    {128, 256, 0xFF,
     "QX63F4823, QX63F4828, QX9553"},
    {256, 256, 0xFF,
     "QX1121, QX1141, QX1176, QX63F0503, QX63F0543, QX63F0573, QX63F0673, QX63F0673B, QX63F0678, "
     "QX63F0678B, QX63F0863, QX63F7138"},
    {256, 256, 0x00,
     "QX28F0549, QX28F4829, QX9559"},
    {512, 512, 0xFF,
     "J655, QN1118, QX1102, QX1159B, QX28F4889, QX63F0336, QX63F0356, QX63F0506, QX63F0526, RHL54, RHL57"},
    {512, 65535, 0xFF,
     "QX4526"},
    {1024, 1024, 0x00,
     "QR28F4356, QX28F0519, QX28F0559, QX28F4839, QX28F4869"},
    {1024, 1024, 0xFF,
     "QX28F4899"},
    {2048, 2048, 0x00,
     "QX28F0542"},
};

} // namespace

// The groups of the file commands that the memory facts carry.
TEST(FileRules, MemoryFactsHoldTheGroupsOfTheFileCommands) {
    // EXPECT_GROUP parses the model_groups text with models() and names the list through in_list
    // when the sets differ.
    EXPECT_GROUP(rows_where([](const Chip& c) { return c.memory.flash; }), kFlash);
    EXPECT_GROUP(rows_where([](const Chip& c) { return c.memory.flash_8051; }), k8051Flash);
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.memory.eeprom_in_image; }), models(kInImageText));
    EXPECT_GROUP(rows_where([](const Chip& c) { return c.memory.word14; }), k14Bit);
    EXPECT_GROUP(rows_where([](const Chip& c) { return c.memory.no_program_end; }), kNoProgramEnd);
    // The project's special configuration area is written for the models with an EEPROM page.
    EXPECT_GROUP(rows_where([](const Chip& c) { return c.memory.eeprom_page; }), kEepromPage);
    // The EEPROM models are the flash models but QX1192.
    Models eeprom = models(kFlash);
    // The EEPROM-page set is built from a copy of kFlash with one model removed, so the check also
    // proves that every EEPROM-page model is a flash model.
    eeprom.erase(Model::QX1192);
    EXPECT_MODELS_AS(rows_where([](const Chip& c) { return c.memory.eeprom_page; }), eeprom,
                     in_list("kFlash") + " without QX1192");
}

TEST(FileRules, TargetByteModelsAreFlashModelsButTheBootLoaderModelsAndFive) {
    const Models without = models(kFlashWithoutTargetByte);
    size_t flash = 0, boot = 0;
    for (const Chip& c : chip_table()) {
        // A row carries the target byte only when it is flash, has no boot-loader page and is
        // absent from kFlashWithoutTargetByte.
        const bool expected = c.memory.flash && !c.memory.bootloader_page && !without.count(c.model);
        EXPECT_EQ(c.files.target_byte, expected) << model_name(c.model);
        flash += c.memory.flash;
        // The closing count subtracts the boot-loader models and the listed models from the flash
        // total. That matches the per-row rule only if both groups lie inside the flash models and
        // share no model.
        boot += c.memory.bootloader_page;
    }
    // Every boot-loader model is a flash model.
    EXPECT_EQ(rows_where([](const Chip& c) { return c.files.target_byte; }).size(), flash - boot - without.size());
}

TEST(FileRules, ZeroBlankModelsAre8051TypeFlashModels) {
    const Models zero = rows_where([](const Chip& c) { return c.files.zero_blank; });
    EXPECT_MODELS(zero, models(kZeroBlankText));
    // A zero-blank model that is not 8051-type flash fails here even when the set comparison above
    // passes.
    for (Model m : zero) EXPECT_TRUE(chip(m).memory.flash_8051) << model_name(m);
}

TEST(FileRules, EepromSizesOfEveryModel) {
    Models listed;
    for (const EepromRow& row : kEepromTable) {
        // A model named in two rows is checked against both rows, so at least one of the checks
        // fails.
        for (Model m : models(row.models)) {
            listed.insert(m);
            const EepromFile e = chip(m).files.eeprom;
            EXPECT_EQ(e.open, row.open) << model_name(m);
            EXPECT_EQ(e.save, row.save) << model_name(m);
            EXPECT_EQ(e.blank, row.blank) << model_name(m);
        }
    }
    // Every other model: 65,535 both ways, blank 0xFF; they are the models without an EEPROM page.
    for (const Chip& c : chip_table()) {
        // Being listed must coincide with having an EEPROM page, in both directions.
        EXPECT_EQ(listed.count(c.model) == 1, c.memory.eeprom_page) << model_name(c.model) << " by kEepromTable";
        if (listed.count(c.model)) continue;
        EXPECT_EQ(c.files.eeprom.open, 65535) << model_name(c.model);
        EXPECT_EQ(c.files.eeprom.save, 65535) << model_name(c.model);
        EXPECT_EQ(c.files.eeprom.blank, 0xFF) << model_name(c.model);
    }
    // Open and save differ for the models of the rows of kEepromTable whose sizes differ, and no others.
    Models differ;
    for (const EepromRow& row : kEepromTable)
        if (row.open != row.save) differ.merge(models(row.models));
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.eeprom.open != c.files.eeprom.save; }), differ);
}

TEST(FileRules, BootLoaderImageBlankAndSaveSize) {
    const Models ff = models(kBootBlankFFText);
    const Models zero = models(kBootBlankZeroText);
    for (const Chip& c : chip_table()) {
        // The 0xFF list is tested first. A model named in both lists would expect FF and then fail
        // against the zero list's row value.
        const BootBlank expected = ff.count(c.model) ? BootBlank::FF : zero.count(c.model) ? BootBlank::Zero : BootBlank::None;
        const std::string by = std::string(model_name(c.model)) + " by " +
                               (ff.count(c.model)     ? "kBootBlankFFText"
                                : zero.count(c.model) ? "kBootBlankZeroText"
                                                      : "none of kBootBlankFFText and kBootBlankZeroText");
        // The message built above names the list that chose the expected value, or both lists when
        // neither did.
        EXPECT_EQ(c.memory.boot_blank, expected) << by;
        // The blanked boot-loader images are those of the boot-loader models.
        EXPECT_EQ(c.memory.boot_blank != BootBlank::None, c.memory.bootloader_page)
            << by << (c.memory.bootloader_page ? ", a model with a boot-loader page" : ", a model without a boot-loader page");
        // Only the 0xFF-blank boot-loader models save 2,048 bytes. The zero-blank ones save
        // 65,535, like every model without a boot loader.
        EXPECT_EQ(c.files.boot_save, ff.count(c.model) ? 2048 : 65535) << by;
    }
}

TEST(FileRules, CapacityForms) {
    EXPECT_GROUP(rows_where([](const Chip& c) { return c.files.capacity == CapacityForm::PageEnd; }), kPageEnd);
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.capacity == CapacityForm::HalfRomEnd6; }),
                  models("QX66P887"));
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.capacity == CapacityForm::None; }),
                  models("QX63P0288"));
    // SpecialArea is the form that models without a program end and 8051-type flash models are
    // allowed to have.
    for (const Chip& c : chip_table()) {
        // The forms are for models with a program end that are no 8051-type flash models.
        if (c.files.capacity != CapacityForm::SpecialArea) {
            EXPECT_FALSE(c.memory.no_program_end) << model_name(c.model);
            EXPECT_FALSE(c.memory.flash_8051) << model_name(c.model);
        }
        // The same two values and models as limit_option8_clear in the download rules: 0x43FF for
        // QX63P2383, 0x40FF for QX63P2363 and 0 for every other model.
        const uint16_t mtp = c.model == Model::QX63P2383 ? 0x43FF : c.model == Model::QX63P2363 ? 0x40FF : 0;
        EXPECT_EQ(c.files.mtp_capacity, mtp) << model_name(c.model);
    }
}

TEST(FileRules, WordModelsAndReservedWords) {
    for (const Chip& c : chip_table()) {
        const ReservedWords expected = c.model == Model::QX3088 || c.model == Model::QX63P0568 ? ReservedWords::Marked
                                       : c.model == Model::QX65P7305                           ? ReservedWords::Refused
                                                                                               : ReservedWords::None;
        // Only three models check reserved words, and word_records is required to follow them
        // exactly.
        EXPECT_EQ(c.files.reserved_words, expected) << model_name(c.model);
        // The reader takes 16-bit words exactly for the models whose words it checks.
        EXPECT_EQ(c.files.word_records, expected != ReservedWords::None) << model_name(c.model);
    }
}

TEST(FileRules, MtpWindowAndBlankingBeforeAnSRecordFile) {
    const Models mtp = models("QX63P2383, QX63P2363");
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.memory.has_mtp_area(); }), mtp);
    for (const Chip& c : chip_table()) {
        // The MTP models blank 2,048 bytes from 0x8000, and QX63P0248 blanks 4,096 bytes from 0.
        // For every other model only a zero count is required, and `first` is not checked.
        const ByteRun run = c.files.s19_blank;
        if (mtp.count(c.model)) {
            EXPECT_EQ(run.first, 0x8000);
            EXPECT_EQ(run.count, 2048);
        } else if (c.model == Model::QX63P0248) {
            EXPECT_EQ(run.first, 0);
            EXPECT_EQ(run.count, 4096);
        } else {
            EXPECT_EQ(run.count, 0) << model_name(c.model);
        }
    }
}

TEST(FileRules, ModelsOfOneStepOfTheProjectOpen) {
    // Each step of opening a project is tied to a fixed set of one or two models.
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.page_mode; }), models("QX4589, QX65P7575"));
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.password; }), models("QX4589"));
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.option5_bit6; }), models("QX63P0288"));
}

TEST(FileRules, EncryptedProjectSteps) {
    const Models end = rows_where([](const Chip& c) { return c.files.enwrt_program_end; });
    // The listed models, and every model whose program end lives in a special
    // area that its projects do not carry (a special area without an EEPROM
    // page): without the scan its count-limited project would download as one
    // without a program.
    const Models listed = models(kEnwrtEndText);
    // Compares the set size with the number of names in the text, because the set would silently
    // merge a name written twice.
    EXPECT_EQ(listed.size(), testing_support::count_names(kEnwrtEndText));  // each model named once
    Models scanned = listed;
    // Adds the rows whose special configuration area has no EEPROM page to carry it.
    for (Model m : rows_where([](const Chip& c) { return c.memory.spec_cfg_area && !c.memory.eeprom_page; }))
        scanned.insert(m);
    EXPECT_MODELS_AS(end, scanned, "kEnwrtEndText and the special areas that projects do not carry");
    // No model without a program-end step scans one from an encrypted project.
    for (Model m : end) EXPECT_FALSE(chip(m).memory.no_program_end) << model_name(m);
    // The masked models are the 14-bit models but QX65P7505.
    const Models masked = rows_where([](const Chip& c) { return c.memory.masked_words; });
    EXPECT_MODELS(masked, models(kMaskedText));
    Models word14 = models(k14Bit);
    // Masked words are the 14-bit models less QX65P7505, checked as a second comparison against
    // the same rows.
    word14.erase(Model::QX65P7505);
    EXPECT_MODELS_AS(masked, word14, in_list("k14Bit") + " without QX65P7505");
}

TEST(FileRules, Sn8Forms) {
    // Five models have an SN8 form; the exact form of each is then pinned one by one.
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.sn8 != Sn8Form::None; }),
                  models("QX1120, QX3033, QX3088, QX62P0525, QX62P0595"));
    EXPECT_EQ(chip(Model::QX3088).files.sn8, Sn8Form::Code1K);
    EXPECT_EQ(chip(Model::QX3033).files.sn8, Sn8Form::Code2K);
    EXPECT_EQ(chip(Model::QX62P0595).files.sn8, Sn8Form::CodeE000);
    EXPECT_EQ(chip(Model::QX1120).files.sn8, Sn8Form::CodeE000);
    EXPECT_EQ(chip(Model::QX62P0525).files.sn8, Sn8Form::CodeE000Warn);
}

TEST(FileRules, OptionChecksOfOlderProjects) {
    // Each project compatibility check belongs to the listed models only; every other row must
    // carry a different form.
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.wrt_compat == WrtCompat::Option2And9; }),
                  models("QX62P0598, QX62P7538, QX3033, QX1152"));
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.wrt_compat == WrtCompat::Option0Low3; }),
                  models("QX63P0568"));
    EXPECT_MODELS(rows_where([](const Chip& c) { return c.files.wrt_compat == WrtCompat::Option0Bits2To3; }),
                  models("QX68P88"));
}

TEST(FileRules, OldNamesOfProjects) {
    struct Old {
        const char* name;
        Model model;
    };
    // The names are compared byte for byte with the row's stored string.
    const Old trial[] = {{"QX63P0688(试用版)", Model::QX63P0688}, {"QX63P0278(试用版)", Model::QX63P0278}};
    const Old chain[] = {
        {"QX35P58", Model::VK62P83},   {"QX35P39", Model::VZ33P79},   {"QX35P53", Model::VZ33P53},
        {"QX85P53", Model::VZ62P53R},  {"QX85P88", Model::QX85P88},   {"QX85P58", Model::QX85P58},
        {"QX35P458", Model::QX35P69},  {"QX35P33", Model::QX35P33},   {"QX85P04", Model::QX85P04},
        {"QX35P74", Model::QX35P74},   {"QX65P588", Model::QX65P58},  {"QX63P38", Model::QX63P38},
        {"QX63P79", Model::QX63P79},   {"QX68P88", Model::QX68P88},   {"QX63P438", Model::QX63P438},
        {"QX66P04", Model::QX66P04},   {"QX65P548", Model::QX65P548}, {"QX69P58", Model::QX69P58},
        {"QX66P887", Model::QX66P887}, {"QXA305", Model::QXA305},     {"QX66P09", Model::QX66P09},
    };
    // A model missing from both tables keeps empty views, so every other row must store empty
    // names.
    for (const Chip& c : chip_table()) {
        std::string_view want_trial, want_old;
        for (const Old& o : trial)
            if (o.model == c.model) want_trial = o.name;
        for (const Old& o : chain)
            if (o.model == c.model) want_old = o.name;
        EXPECT_EQ(c.files.wrt_trial_name, want_trial) << model_name(c.model);
        EXPECT_EQ(c.files.wrt_old_name, want_old) << model_name(c.model);
    }
}

TEST(FileRules, FirmwareLines) {
    for (const Chip& c : chip_table()) {
        const int line = firmware_line(c.model);
        if (c.model == Model::RHL54 || c.model == Model::RHL57) {
            EXPECT_EQ(line, 122) << model_name(c.model);
            EXPECT_EQ(line, firmware_line(Model::QN1118));
        } else {
            EXPECT_EQ(line, static_cast<int>(c.model) + 1) << model_name(c.model);
        }
        // Lines 154 and 158 belong to no model.
        EXPECT_NE(line, 154);
        EXPECT_NE(line, 158);
    }
}
