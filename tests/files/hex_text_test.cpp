/*
 * Tests the text-to-number helpers. strtohex sums chartohex digit values in base 16 without
 * rejecting any character, so "0X1A" reads as 0*4096 + 33*256 + 1*16 + 10 = 8474. Only a lowercase
 * "0x" prefix is skipped. StrToBin weights digits by 2 the same lenient way. ishex is the strict
 * check that accepts hex digits only.
 */
#include "core/hex_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct NumCase {
    std::string text;
    int32_t value;
};

class StrToHexTest : public ::testing::TestWithParam<NumCase> {};
TEST_P(StrToHexTest, Converts) { EXPECT_EQ(strtohex(GetParam().text), GetParam().value) << GetParam().text; }
INSTANTIATE_TEST_SUITE_P(Texts, StrToHexTest,
                         ::testing::Values(NumCase{"", 0}, NumCase{"0x1A", 26}, NumCase{"1A", 26}, NumCase{"1a", 26},
                                           NumCase{"0x", 0}, NumCase{"7", 7}, NumCase{"0X1A", 8474},
                                           NumCase{"0x00FF", 255}, NumCase{"FF", 255},
                                           NumCase{"123456789", 0x23456789},  // low 32 bits only
                                           NumCase{"FFFFFFFF", -1}, NumCase{"G", 16}, NumCase{"1x", 1},
                                           NumCase{std::string("1A\0FF", 5), 26}));  // stops at NUL

class StrToBinTest : public ::testing::TestWithParam<NumCase> {};
TEST_P(StrToBinTest, Converts) { EXPECT_EQ(StrToBin(GetParam().text), GetParam().value) << GetParam().text; }
INSTANTIATE_TEST_SUITE_P(Texts, StrToBinTest,
                         ::testing::Values(NumCase{"", 0}, NumCase{"1011", 11}, NumCase{"0110", 6}, NumCase{"12", 4},
                                           NumCase{"1", 1}));

TEST(ChartohexTest, DigitValuesOfEveryKindOfCharacter) {
    EXPECT_EQ(chartohex('0'), 0);
    EXPECT_EQ(chartohex('9'), 9);
    EXPECT_EQ(chartohex('A'), 10);
    EXPECT_EQ(chartohex('F'), 15);
    EXPECT_EQ(chartohex('a'), 10);
    EXPECT_EQ(chartohex('f'), 15);
    // Characters past 'F' and 'f' keep counting, so 'G' gives 16 and both 'x' and 'X' give 33.
    EXPECT_EQ(chartohex('G'), 16);
    EXPECT_EQ(chartohex('x'), 33);
    EXPECT_EQ(chartohex('X'), 33);
    EXPECT_EQ(chartohex(' '), -16);
    EXPECT_EQ(chartohex(static_cast<char>(0xB0)), 0xB0 - 0x57);  // a byte above 0x7F counts unsigned
}

TEST(IshexTest, AcceptsOnlyHexDigits) {
    // An empty string passes, as there is no character to reject.
    EXPECT_TRUE(ishex(""));
    EXPECT_TRUE(ishex("0123456789abcdefABCDEF"));
    EXPECT_FALSE(ishex("0x12"));
    EXPECT_FALSE(ishex("12 "));
    EXPECT_FALSE(ishex("-1"));
    EXPECT_FALSE(ishex("G"));
}

} // namespace
