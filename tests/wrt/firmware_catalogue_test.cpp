/*
 * Tests the reading of firmware.name, a tab-separated catalogue. GetSrec_tmp fills ws().str with
 * the fields of the line that belongs to the selected model. The file also tests the helpers
 * SplitString, firmware_version_of and firmware_line. The FirmwareCatalogue fixture writes a
 * catalogue into a temporary folder and points ws().file_path at it. The shipped-catalogue test
 * instead uses file_path as StateTest leaves it, together with its Update folder.
 */
#include "files/firmware_list.h"
#include "tests/support/test_support.h"

#include <fstream>

using namespace testing_support;

namespace {

class FirmwareCatalogue : public StateTest {
protected:
    // Points file_path at a folder whose firmware.name holds the given text.
    void use_catalogue(const std::string& text) {
        dir_ = temp_dir();
        std::ofstream(dir_ + "firmware.name", std::ios::binary) << text;
        ws().file_path = dir_;
    }
    std::string dir_;
};

struct SplitCase {
    const char* text;
    std::vector<std::string> fields;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

// Empty fields, whether between tabs, before the first or after the last, are dropped and the rest
// keep their order; an empty or all-tab text gives no fields.
TEST_P(Split, NonEmptyFieldsInOrder) {
    EXPECT_EQ(SplitString(GetParam().text, "\t"), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(Tabs, Split,
                         ::testing::Values(SplitCase{"A\t\tB\t", {"A", "B"}}, SplitCase{"\tA\tB", {"A", "B"}},
                                           SplitCase{"", {}}, SplitCase{"\t\t", {}}, SplitCase{"one", {"one"}},
                                           SplitCase{"a\tb\tc", {"a", "b", "c"}}));

// With an empty separator nothing is split; an empty text still gives no fields rather than one
// empty field.
TEST(SplitEmptySeparator, WholeTextIsTheOnlyField) {
    EXPECT_EQ(SplitString("a\tb", ""), std::vector<std::string>{"a\tb"});
    EXPECT_TRUE(SplitString("", "").empty());
}

// The cases show the rule: the first 13 and the last 5 characters are dropped and the middle is
// the version. "HaldenFW_OTP_" is 13 characters and ".srec" is 5; 18 characters leave nothing, and
// 19 leave only the 14th.
TEST(FirmwareVersion, TakesTheMiddleOfTheName) {
    EXPECT_EQ(firmware_version_of(std::string(13, 'P') + std::string(13, 'V') + "SSSSS"), std::string(13, 'V'));
    EXPECT_EQ(firmware_version_of("HaldenFW_OTP_v3.2_2026.5.18.srec"), "v3.2_2026.5.18");
    EXPECT_EQ(firmware_version_of("ABCDEFGHIJKLMXYZUV"), "");   // 18 characters
    EXPECT_EQ(firmware_version_of("ABCDEFGHIJKLMNXYZUV"), "N"); // 19 characters
    EXPECT_EQ(firmware_version_of(""), "");
}

TEST(FirmwareLine, SlotOrderWithTheSharedLine) {
    EXPECT_EQ(firmware_line(Model::VK62P83), 1);
    EXPECT_EQ(firmware_line(Model::QN1118), 122);
    EXPECT_EQ(firmware_line(Model::RHL54), 122);
    EXPECT_EQ(firmware_line(Model::RHL57), 122);
    EXPECT_EQ(firmware_line(Model::QX1122B), 155);
    EXPECT_EQ(firmware_line(Model::QX63F0578B), 160);
}

// For every model, the first field must name the model itself, except RHL54 and RHL57, which read
// QN1118's line. The second field must name a file that exists under Update/ and has a non-empty
// version.
TEST_F(FirmwareCatalogue, ShippedCatalogueNamesAnExistingFirmwareForEveryModel) {
    for (int i = 0; i < kModelCount; ++i) {
        select_model(static_cast<Model>(i));
        ws().str.clear();
        GetSrec_tmp();
        ASSERT_GE(ws().str.size(), 2u) << kModelNames[i];
        EXPECT_EQ(ws().str[0], kModelNames[i] == "RHL54" || kModelNames[i] == "RHL57" ? "QN1118" : kModelNames[i]);
        std::ifstream f(ws().file_path + "Update/" + ws().str[1]);
        EXPECT_TRUE(f.good()) << ws().str[1];
        EXPECT_FALSE(firmware_version_of(ws().str[1]).empty());
    }
}

TEST_F(FirmwareCatalogue, ShortFileGivesEmptyListsForTheMissingLines) {
    std::string text;
    for (int n = 1; n <= 150; ++n) text += "name" + std::to_string(n) + "\tfile" + std::to_string(n) + "\r\n";
    use_catalogue(text);
    select_model(Model::W550);  // line 159
    // str is preset, so that the test shows a missing line clears the list rather than leaving
    // "old" in it.
    ws().str = {"old"};
    GetSrec_tmp();
    EXPECT_TRUE(ws().str.empty());
    select_model(Model::QX63F0526);  // line 152
    GetSrec_tmp();
    EXPECT_TRUE(ws().str.empty());
    select_model(Model::QX63T0528);  // line 150, LF-only ending accepted as well
    GetSrec_tmp();
    EXPECT_EQ(ws().str, (std::vector<std::string>{"name150", "file150"}));
}

TEST_F(FirmwareCatalogue, SharedLineAndUnusedLines) {
    std::string text;
    for (int n = 1; n <= kFirmwareLines; ++n) text += "L" + std::to_string(n) + "\tF" + std::to_string(n) + "\n";
    use_catalogue(text);
    for (Model m : {Model::QN1118, Model::RHL54, Model::RHL57}) {
        select_model(m);
        GetSrec_tmp();
        EXPECT_EQ(ws().str, (std::vector<std::string>{"L122", "F122"}));
    }
}

// With an unknown chip_message nothing is read and str keeps its previous contents. With a folder
// that holds no catalogue, GetSrec_tmp throws runtime_error, again without touching str.
TEST_F(FirmwareCatalogue, UnknownChipLeavesTheListAndMissingFileThrows) {
    use_catalogue("a\tb\r\n");
    ws().chip_message = "NOPE";
    ws().str = {"x", "y"};
    GetSrec_tmp();
    EXPECT_EQ(ws().str, (std::vector<std::string>{"x", "y"}));
    ws().file_path = temp_dir();
    select_model(Model::VK62P83);
    EXPECT_THROW(GetSrec_tmp(), std::runtime_error);
    EXPECT_EQ(ws().str, (std::vector<std::string>{"x", "y"}));
}

} // namespace
