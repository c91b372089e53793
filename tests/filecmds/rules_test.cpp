// Naming rules, model groups and the filter texts of the file dialogs.
#include "files/program_end.h"
#include "files/file_commands.h"
#include "files/sn8_import.h"
#include "platform/filedialog/filedialog.h"
#include "tests/support/model_groups.h"
#include "tests/support/test_support.h"

using namespace filecmd;

namespace {

// One row: the path of an opened file and the name a save dialog should propose for it.
struct NameCase {
    const char* source;
    const char* proposed;
};

class DefaultName : public ::testing::TestWithParam<NameCase> {};

TEST_P(DefaultName, ProposesTheNameWithoutItsExtension) {
    EXPECT_EQ(default_save_name(GetParam().source), GetParam().proposed);
}

// Only the last dot after the last separator counts. "/p.s19/a.s19" keeps its folder and gives
// "/p/a". "/p/a.b.hex" drops only ".hex". "/p/a" has no dot and gives "/p", the part before its
// separator. A name with no separator, and the empty name, give "".
INSTANTIATE_TEST_SUITE_P(Names, DefaultName,
                         ::testing::Values(NameCase{"/p/a.s19", "/p/a"}, NameCase{"C:\\p\\a.s19", "C:\\p\\a"},
                                           NameCase{"/p/a", "/p"}, NameCase{"尚未打开程序", ""},
                                           NameCase{"/p.s19/a.s19", "/p.s19/a"}, NameCase{"/p/a.b.hex", "/p/a.b"},
                                           NameCase{"", ""}));

TEST(Suffix, AppendedUnlessTheNameEndsInItExactly) {
    EXPECT_EQ(with_suffix("a", ".WRT"), "a.WRT");
    EXPECT_EQ(with_suffix("a.WRT", ".WRT"), "a.WRT");
    // The match is case-sensitive, so "a.wrt" does not end in ".WRT" and gets the suffix added.
    EXPECT_EQ(with_suffix("a.wrt", ".WRT"), "a.wrt.WRT");
    EXPECT_EQ(with_suffix("x.s19", ".S19"), "x.s19.S19");
    EXPECT_EQ(with_suffix("b.hex", ".hex"), "b.hex");
    // An empty name becomes the bare suffix.
    EXPECT_EQ(with_suffix("", ".bin"), ".bin");
}

// Each model's groups by the lists written out in tests/support/model_groups.h.
TEST(Groups, EveryModelIsInItsGroups) {
    using namespace model_groups;
    using testing_support::named;
    // Each predicate of the code is checked against the hand-written list for every model; the
    // message names the list that disagrees.
    for (Model m : testing_support::all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        EXPECT_EQ(is_flash_model(m), named(kFlash, m)) << "by " << in_list("kFlash");
        EXPECT_EQ(is_sn8_model(m), named(kSn8, m)) << "by " << in_list("kSn8");
        EXPECT_EQ(is_14bit_model(m), named(k14Bit, m)) << "by " << in_list("k14Bit");
        EXPECT_EQ(skips_program_end(m), named(kNoProgramEnd, m)) << "by " << in_list("kNoProgramEnd");
        EXPECT_EQ(is_page_end_model(m), named(kPageEnd, m)) << "by " << in_list("kPageEnd");
        EXPECT_EQ(has_bootloader_page(m), named(kBootloaderPage, m)) << "by " << in_list("kBootloaderPage");
        // The EEPROM models are the flash models but QX1192.
        EXPECT_EQ(has_eeprom_page(m), named(kFlash, m) && m != Model::QX1192) << "by " << in_list("kFlash");
        // The target-byte models: the flash models but the boot-loader models and five.
        EXPECT_EQ(is_target_byte_model(m),
                  named(kFlash, m) && !named(kBootloaderPage, m) && !named(kFlashWithoutTargetByte, m))
            << "by " << in_list("kFlash") << ", kBootloaderPage and kFlashWithoutTargetByte";
        // The boot-loader models and the 8051-type flash models are flash models.
        if (has_bootloader_page(m)) { EXPECT_TRUE(is_flash_model(m)); }
        // Models that keep byte addresses for the program end must also be flash models.
        if (programend::keeps_byte_address(m)) { EXPECT_TRUE(is_flash_model(m)); }
        // No model is in both the no-program-end group and the page-end group.
        EXPECT_FALSE(skips_program_end(m) && is_page_end_model(m));
    }
}

// Open and save sizes can differ for one model, as QX9553's 128 and 256 show. A missing model is
// accepted and gives the same open size as QX1192.
TEST(Sizes, EepromAndBootLoader) {
    EXPECT_EQ(eeprom_size(Model::QX1192).open, 65535);
    EXPECT_EQ(eeprom_size(Model::QX63P0688).save, 65535);
    EXPECT_EQ(eeprom_size(std::nullopt).open, 65535);
    EXPECT_EQ(eeprom_size(Model::QX9553).open, 128);
    EXPECT_EQ(eeprom_size(Model::QX9553).save, 256);
    EXPECT_EQ(eeprom_size(Model::QX9559).blank, 0x00);
    EXPECT_EQ(bootloader_open_size(Model::QX28F0549), 2048);
    EXPECT_EQ(bootloader_save_size(Model::QX28F0549), 65535);
    EXPECT_EQ(bootloader_save_size(Model::QN4597), 2048);
    EXPECT_EQ(bootloader_open_size(Model::QX63F0573), 65535);
}

TEST(FilterText, SplitsIntoDescriptionsAndPatterns) {
    // Pairs split on '|' into description and pattern text, and patterns split on ';'. Four fields
    // make two entries.
    auto f = filedialog::parse_filter("WRT文件|*.WRT|S19文件|*.S19;*.s19");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].description, "WRT文件");
    EXPECT_EQ(f[0].patterns, std::vector<std::string>{"*.WRT"});
    EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.S19", "*.s19"}));
    EXPECT_TRUE(filedialog::parse_filter("").empty());
}

// choose queues one answer, which the save takes. The later open finds the queue empty and
// cancels, yet both requests are kept in order with their mode, proposed name and filter text.
TEST(ScriptedDialogs, AnswerFromTheQueueAndCancelWhenEmpty) {
    filedialog::ScriptedFileDialog d;
    filedialog::ScopedBackend guard(&d);
    d.choose("/a.hex", 2);
    auto first = filedialog::save("hex文件|*.hex|bin文件|*.bin", "/a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->file_name, "/a.hex");
    EXPECT_EQ(first->filter_index, 2);
    EXPECT_FALSE(filedialog::open("x|*.x"));
    ASSERT_EQ(d.requests.size(), 2u);
    EXPECT_EQ(d.requests[0].mode, filedialog::Mode::Save);
    EXPECT_EQ(d.requests[0].file_name, "/a");
    EXPECT_EQ(d.requests[1].filter, "x|*.x");
}

TEST(DefaultDialogs, CancelWithoutABackend) {
    // With no backend installed for this scope, open shows nothing and returns an empty optional.
    filedialog::ScopedBackend guard(nullptr);
    EXPECT_FALSE(filedialog::open("x|*.x"));
}

} // namespace
