#include "platform/gbk/gbk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The C library's iconv is the reference for GBK: reading must give what it
// gives, a byte it refuses becoming U+FFFD and the reading going on at the
// next byte.
class IconvReference {
public:
    IconvReference() : cd_(iconv_open("UTF-8", "GBK")) {}
    ~IconvReference() {
        if (ok()) iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string to_utf8(const std::string& in) {
        std::string out;
        char* src = const_cast<char*>(in.data());
        size_t src_left = in.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (src_left > 0) {
            char buf[256];
            char* dst = buf;
            size_t dst_left = sizeof buf;
            size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            out.append(buf, dst - buf);
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                out += "\xEF\xBF\xBD";
                ++src;
                --src_left;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

std::string hex(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string h;
    for (unsigned char c : s) {
        h += digits[c >> 4];
        h += digits[c & 15];
        h += ' ';
    }
    return h;
}

TEST(Gbk, ReadsKnownTextAndReplacesWhatIsNotGbk) {
    struct Case {
        std::string gbk;
        std::string utf8;
    } cases[] = {
        {"", ""},
        {"ABC 123\r\n", "ABC 123\r\n"},
        {bytes({0xD0, 0xBE, 0xC6, 0xAC}), "芯片"},
        {bytes({0xC9, 0xD5, 0xC2, 0xBC, 0x5F, 0x31}), "烧录_1"},
        {bytes({0x80}), "€"},
        {bytes({0xFF}), "\xEF\xBF\xBD"},
        // A lead byte at the end, or with a byte that cannot follow it.
        {bytes({0x41, 0xD0}), "A\xEF\xBF\xBD"},
        {bytes({0xD0, 0x20, 0x41}), "\xEF\xBF\xBD A"},
        {bytes({0xD0, 0x7F}), "\xEF\xBF\xBD\x7F"},
        {bytes({0xD0, 0xFF, 0xC6, 0xAC}), "\xEF\xBF\xBD\xEF\xBF\xBD片"},
    };
    for (const Case& c : cases) EXPECT_EQ(gbk::to_utf8(c.gbk), c.utf8) << hex(c.gbk);
}

TEST(Gbk, EveryByteAndPairReadsAsIconvReadsIt) {
    IconvReference ref;
    ASSERT_TRUE(ref.ok());
    for (int b = 0; b < 0x100; ++b) {
        const std::string one = bytes({b});
        ASSERT_EQ(gbk::to_utf8(one), ref.to_utf8(one)) << hex(one);
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
        for (int trail = 0; trail < 0x100; ++trail) {
            // Inside text and at its end.
            for (const std::string& s : {bytes({lead, trail}), bytes({0x41, lead, trail, lead})}) {
                ASSERT_EQ(gbk::to_utf8(s), ref.to_utf8(s)) << hex(s);
            }
        }
    }
}

TEST(Gbk, EveryReadablePairIsWrittenBackAsIconvWritesIt) {
    IconvReference ref;
    ASSERT_TRUE(ref.ok());
    iconv_t back = iconv_open("GBK", "UTF-8");
    ASSERT_NE(back, reinterpret_cast<iconv_t>(-1));
    int readable = 0;
    for (int lead = 0x81; lead < 0xFF; ++lead) {
        for (int trail = 0x40; trail < 0xFF; ++trail) {
            const std::string pair = bytes({lead, trail});
            const std::string utf8 = gbk::to_utf8(pair);
            if (utf8.find("\xEF\xBF\xBD") != std::string::npos) continue;
            ++readable;
            char buf[16];
            char* src = const_cast<char*>(utf8.data());
            size_t src_left = utf8.size();
            char* dst = buf;
            size_t dst_left = sizeof buf;
            iconv(back, nullptr, nullptr, nullptr, nullptr);
            ASSERT_NE(iconv(back, &src, &src_left, &dst, &dst_left), static_cast<size_t>(-1)) << hex(pair);
            ASSERT_EQ(gbk::from_utf8(utf8), std::string(buf, dst - buf)) << hex(pair);
            // GBK has one pair per character, so the pair comes back.
            ASSERT_EQ(gbk::from_utf8(utf8), pair) << hex(pair);
        }
    }
    iconv_close(back);
    EXPECT_GT(readable, 21000);
}

// A character that GBK cannot hold is written as one '?', however many bytes it
// takes in UTF-8; so is a broken UTF-8 sequence.
TEST(Gbk, WhatGbkCannotHoldBecomesOneQuestionMarkACharacter) {
    const struct {
        const char* utf8;
        std::string gbk;
    } cases[] = {
        {"\u00DF", "?"},                                    // two bytes (sharp s)
        {"\uFFFD", "?"},                                    // three bytes: the read's own replacement
        {"\U0001F600", "?"},                                // four bytes
        {"A\u0627B", "A?B"},                                // alef
        {"\u00DF\U0001F600\uFFFD", "???"},
        {"\u82AF\U0001F600\u7247", bytes({0xD0, 0xBE}) + "?" + bytes({0xC6, 0xAC})},  // 芯 😀 片
        {"\xE8\x8A", "?"},                                  // a character cut at the end
        {"\xE8\x8A" "A", "?A"},                              // cut before another character
        {"\x80\x80", "??"},                                 // bytes that start no character
    };
    for (const auto& c : cases) EXPECT_EQ(gbk::from_utf8(c.utf8), c.gbk) << hex(c.utf8);
    // What the read gives for bytes that are not GBK is written back one '?' each.
    EXPECT_EQ(gbk::from_utf8(gbk::to_utf8(bytes({0x41, 0xFF, 0xFF, 0x42}))), "A??B");
}

TEST(Gbk, MixedBytesReadAsIconvReadsThem) {
    IconvReference ref;
    ASSERT_TRUE(ref.ok());
    std::mt19937 rng(28);
    std::uniform_int_distribution<int> length(1, 24);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 3);
    for (int n = 0; n < 20000; ++n) {
        std::string s;
        for (int k = length(rng); k > 0; --k) {
            int b = byte(rng);
            if (kind(rng) == 0) b &= 0x7F;  // some ASCII among the high bytes
            s += static_cast<char>(b);
        }
        ASSERT_EQ(gbk::to_utf8(s), ref.to_utf8(s)) << hex(s);
    }
}

} // namespace
