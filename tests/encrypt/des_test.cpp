#include "files/des.h"

#include <gtest/gtest.h>

using namespace StandardDES;

namespace {

Key key_of(uint64_t k) {
    Key out{};
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(k >> (56 - 8 * i));
    return out;
}

struct Vector {
    uint64_t key, plain, cipher;
};

// Published known-answer values: worked example, variable plaintext and key,
// permutation and substitution tables of the NBS validation set.
constexpr Vector kVectors[] = {
    {0x133457799BBCDFF1, 0x0123456789ABCDEF, 0x85E813540F0AB405},
    {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},  // "Now is t"
    {0x0E329232EA6D0D73, 0x8787878787878787, 0x0000000000000000},
    {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
    {0x0101010101010101, 0x0000000000000001, 0x166B40B44ABA4BD6},
    {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
    {0x1046913489980131, 0x0000000000000000, 0x88D55E54F54C97B4},
    {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x690F5B0D9A26939B},
    {0x0131D9619DC1376E, 0x5CD54CA83DEF57DA, 0x7A389D10354BD271},
    {0xFEDCBA9876543210, 0x0123456789ABCDEF, 0xED39D950FA74BCC4},
};

} // namespace

TEST(Des, KnownAnswers) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(::testing::Message() << std::hex << v.key << " " << v.plain);
        EXPECT_EQ(crypt_block(v.plain, key_of(v.key), true), v.cipher);
        EXPECT_EQ(crypt_block(v.cipher, key_of(v.key), false), v.plain);
    }
}

// Sixteen chained operations, each keyed by its own input, alternately
// enciphering and deciphering; touches every S-box entry many times over.
TEST(Des, ChainedSelfKeyedTest) {
    uint64_t x = 0x9474B8E8C73BCA7D;
    for (int i = 0; i < 16; ++i) x = crypt_block(x, key_of(x), i % 2 == 0);
    EXPECT_EQ(x, 0x1B1A2DDB4C642438u);
}

TEST(Des, ParityBitsAreIgnored) {
    const uint64_t plain = 0x0123456789ABCDEF;
    EXPECT_EQ(crypt_block(plain, key_of(0x133457799BBCDFF1), true),
              crypt_block(plain, key_of(0x133457799BBCDFF1 ^ 0x0101010101010101), true));
}

TEST(Des, MessagePaddedWithZeroBytes) {
    EXPECT_EQ(des("40596273", "", true), "");
    EXPECT_EQ(des("40596273", std::string(16, 'a'), true).size(), 16u);
    const std::string seventeen(17, 'a');
    const std::string c = des("40596273", seventeen, true);
    ASSERT_EQ(c.size(), 24u);
    EXPECT_EQ(des("40596273", c, false), seventeen + std::string(7, '\0'));
    // Blocks are independent: equal plaintext blocks give equal ciphertext blocks.
    EXPECT_EQ(c.substr(0, 8), c.substr(8, 8));
}

TEST(Des, HexHelpers) {
    EXPECT_EQ(StrToHex(std::string("\x00\x1f\xab\xff", 4)), "001FABFF");
    EXPECT_EQ(HexToStr("001fABff"), std::string("\x00\x1f\xab\xff", 4));
    EXPECT_EQ(HexToStr("41G24342"), "ACB");   // bad pair skipped whole, positions kept
    EXPECT_EQ(HexToStr("414"), "A");          // last odd character ignored
    EXPECT_TRUE(IsInt("$FF"));
    EXPECT_TRUE(IsInt("-12"));
    EXPECT_FALSE(IsInt("$G1"));
    EXPECT_FALSE(IsInt(""));
    EXPECT_FALSE(IsInt("$"));
}

TEST(Des, EncryptedHexTextRoundTrip) {
    const std::string text = "09QX63P0288\r\n20\r\nS9030000FC\r\n";
    const std::string hex = EncryStrHex(text, "40596273");
    EXPECT_EQ(hex.size(), 64u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // The padding and the last line end are trimmed away.
    EXPECT_EQ(DecryStrHex(hex, "40596273"), "09QX63P0288\r\n20\r\nS9030000FC");
    EXPECT_NE(DecryStrHex(hex, "12345678"), DecryStrHex(hex, "40596273"));
}
