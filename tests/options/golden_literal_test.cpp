// Whole option bytes written out as the layout descriptions give them for their
// examples (mostly every slot empty), as a cross-check of the bit-by-bit tables.
#include "golden_support.h"

#include <sstream>

namespace {

using S = Slot;
using SlotTexts = std::vector<std::pair<Slot, const char*>>;

// One example: a model, the slot texts to set, and the option bytes and image bytes that must
// follow.
struct Literal {
    const char* name;
    Model model;
    SlotTexts slots;        // every other slot empty
    const char* bytes;      // option bytes from 0, "--" not checked
    bool rest_blank = true;  // option bytes 0-31 not listed are 0xFF
    // Absolute file_buf addresses and the byte each must hold. These are checked whether or not
    // rest_blank is set.
    std::vector<std::pair<uint32_t, uint8_t>> image{};
};

// Makes a failing parameter print as its name.
void PrintTo(const Literal& l, std::ostream* os) { *os << l.name; }

// Splits each 16-bit value into two bytes, high byte first, at consecutive addresses. For example,
// words(0x7D0E, {0x04E6}) gives 0x7D0E → 04 and 0x7D0F → E6.
std::vector<std::pair<uint32_t, uint8_t>> words(uint32_t at, std::vector<unsigned> w) {
    std::vector<std::pair<uint32_t, uint8_t>> out;
    for (unsigned v : w) {
        out.emplace_back(at++, static_cast<uint8_t>(v >> 8));
        out.emplace_back(at++, static_cast<uint8_t>(v & 0xFF));
    }
    return out;
}

// Slot texts are empty unless listed. QX28F0939 marks bytes 0-12 with "--", checks only bytes
// 13-19, and turns rest_blank off. The name "QX65P7505 pl 20 xt RC2" expects the same bytes as its
// empty-slot row.
const std::vector<Literal> kLiterals = {
    {"QX65P58", Model::QX65P58, {}, "27 30 FF F8"},
    {"QX63P38", Model::QX63P38, {}, "73 DE"},
    {"QX63P438", Model::QX63P438, {}, "73 DF FF 02"},
    {"QX63P79", Model::QX63P79, {}, "73 DF FF FF"},
    {"QX68P88", Model::QX68P88, {}, "FF 1F FF 07", true, words(0x7D0E, {0x04E6, 0x04DE, 0x04E2})},
    {"QX66P087", Model::QX66P087, {}, "73 DF FF FF FF"},
    {"QX66P04", Model::QX66P04, {}, "73 83 FF FF F5 FF"},
    {"QX66P19", Model::QX66P19, {}, "73 C3 FF FF"},
    {"QX66P887", Model::QX66P887, {}, "E0 FF FF FF 71 DF FF FF DD DD FF FF", true, {{0x8D06, 0x1F}, {0x8D07, 0xFF}, {0x8D09, 0x0B}}},
    {"QXA305", Model::QXA305, {}, "E0 FF FF FF 71 DF FF FF 74 FD FF FF", true, {{0x8D06, 0x1F}, {0x8D07, 0xFF}, {0x8D09, 0x0B}}},
    {"QX65P548", Model::QX65P548, {}, "57 30 FF 38 FF 3F FF FF"},
    {"QX69P58", Model::QX69P58, {}, "57 14 FF 18 FF 1C FF 00", true,
     std::vector<std::pair<uint32_t, uint8_t>>{{0x7D06, 0x07}, {0x7D07, 0xFF}, {0x7D08, 0x80}, {0x7D09, 0x0D}}},
    {"QX69P58 window", Model::QX69P58, {}, "57", false, words(0x7D0E, {0x08F8, 0x08CE, 0x08E3})},
    {"QX63P2683", Model::QX63P2683, {}, "FF FF FF FF DD 5D"},
    {"QX63P0533", Model::QX63P0533, {}, "E0 FF F3 DF FF FF F9 DD"},
    {"QX65P7575", Model::QX65P7575, {}, "F5 FF FF F1 FF FF BF F8 DD"},
    {"QX4589", Model::QX4589, {}, "F5 FF FF F1 FF FF BF F8 9D"},
    {"QX65P7505", Model::QX65P7505, {}, "FA FF BF F1 FF FF FF F8 FF"},
    {"QX65P7505 pl 20 xt RC2", Model::QX65P7505, {{S::pl, "20"}, {S::xt, "RC2"}}, "FA FF BF F1 FF FF FF F8 FF"},
    {"QX63P0288", Model::QX63P0288, {}, "F2 FF E3 FE FF 7F FF FD", true, words(0x7D0E, {0x08F5, 0x08D1, 0x08E3})},
    {"QX65P7345", Model::QX65P7345, {}, "FA 25 FF 1A FF 25 FF 1A FF FF FF FF"},
    {"QX65P7325", Model::QX65P7325, {}, "FF 25 FF 1A FE 2F FF 1F EF 2F BF 1F"},
    {"QX65P7325 mode 1", Model::QX65P7325, {{S::page12, "1"}}, "FD 25 FF 1A FE 2F FF 1F A8 2F AF 1C"},
    {"W550", Model::W550, {}, "00 25 00 1A 80 25 00 1A 02 25 FE 1A FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 00 00 00 00"},
    {"QX1198", Model::QX1198, {}, "FA A5 FF BF 00 BF FF 7F FF 7F FF BF FF 7F FF BF"},
    {"QX28F0559", Model::QX28F0559, {}, "33 CC A0 5F 17 E8 30 CF C3 C3 C3 C3"},
    {"QX28F0939", Model::QX28F0939, {}, "-- -- -- -- -- -- -- -- -- -- -- -- -- 00 20 DF 00 FF 10 EF", false},
    {"QX28F4829", Model::QX28F4829, {}, "00 FF 00 FF 01 FE 00 FF 00 FF F0 F0 F0 F0 F0 F0"},
    {"QX28F4829 lock12 2", Model::QX28F4829, {{S::lock12, "2"}}, "00 FF 00 FF 01 FE 00 FF 00 FF E1 F0 F0 F0 F0 F0"},
    {"QX63F0526", Model::QX63F0526, {},
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"QX63T0528", Model::QX63T0528, {}, "E5 A5 10 84 D8 7C FF FF FF 7F FF BF FF 7F FF BF FF 7F"},
};

class GoldenLiteral : public golden::GoldenTest, public ::testing::WithParamInterface<Literal> {};

TEST_P(GoldenLiteral, OptionBytes) {
    const Literal& l = GetParam();
    choose(l.model);
    // The slot texts are set after choose and before show_config_byte. The checks below run only
    // after show_config_byte.
    for (auto [s, t] : l.slots) slot_text(s) = t;
    show_config_byte();
    std::istringstream in(l.bytes);
    std::string w;
    size_t k = 0;
    // Records which of option bytes 0-31 the bytes string covered, so the blank check below skips
    // them.
    std::vector<bool> listed(32, false);
    for (; in >> w; ++k) {
        listed[k] = true;
        // A "--" token still counts as listed, so its byte is checked neither here nor by the
        // blank check. It must be skipped before std::stoul, which cannot parse it.
        if (w == "--") continue;
        // Tokens are read as hexadecimal, so "F8" gives 248.
        int want = static_cast<int>(std::stoul(w, nullptr, 16));
        // Each listed byte must match in three places: the option array, the config area at
        // config_addr_start + k, and the copy at config_pwaddr_start + k.
        EXPECT_EQ(int(ws().config_option[k]), want) << l.name << ": option byte " << k;
        EXPECT_EQ(int(ws().file_buf[static_cast<size_t>(ws().config_addr_start) + k]), want) << l.name << ": area " << k;
        EXPECT_EQ(int(ws().file_buf[static_cast<size_t>(ws().config_pwaddr_start) + k]), want) << l.name << ": copy " << k;
    }
    // Only config_option is checked for unlisted bytes: each must be 0xFF.
    if (l.rest_blank)
        for (size_t j = 0; j < 32; ++j)
            if (!listed[j]) { EXPECT_EQ(int(ws().config_option[j]), 0xFF) << l.name << ": option byte " << j; }
    // Image bytes are compared at their absolute addresses in file_buf.
    for (auto [a, v] : l.image) EXPECT_EQ(int(ws().file_buf[a]), int(v)) << l.name << std::hex << ": image 0x" << a;
}

// Example names are turned into test names by golden::row_name, including names with spaces such
// as "QX69P58 window".
INSTANTIATE_TEST_SUITE_P(Examples, GoldenLiteral, ::testing::ValuesIn(kLiterals),
                         [](const ::testing::TestParamInfo<Literal>& i) { return golden::row_name(i.param.name); });

} // namespace
