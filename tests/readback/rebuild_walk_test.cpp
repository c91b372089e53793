// Every model through the rebuild after a read: the option copy, the program
// end, the six-bit ROM bytes and the values the chip keeps about its contents,
// with the option space filled with a pattern so that each value must come from
// its own bytes. Expected models and places are the read command's tables.
#include "tests/readback/readback_fixture.h"
#include "tests/support/read_facts.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

// Failure lines name the model.
static void PrintTo(Model m, std::ostream* os) { *os << model_name(m); }

namespace {

using enum Model;

bool in(std::initializer_list<Model> list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

uint8_t pattern(int addr) { return static_cast<uint8_t>(addr * 13 + (addr >> 8) * 7 + 1); }

// ---- the values the chip keeps: stored() of tests/support/read_facts.h ---------------------

using read_facts::Pair;
using read_facts::Src;
using read_facts::stored;

// ---- option copy: how many option bytes the read copies into the option copy ----------------

int copied(Model m) {
    if (in({QX65P7575, QX3088, QX63P0288, QX63P0568, QX63P0268, QX62P0598, QX1152, QX62P7538, QX3033, QX4589,
            QX63P2363, QX63P0383, QX65P7505, QX65P7545},
           m))
        return 10;
    if (in({QX62P0595, QX62P0525, QX1120}, m)) return 24;
    if (in({QX63P0688, QX63P0278, QX63P0638, QX65P2865, QX65P548, QX63P2383, QX65P7365, QX65P7375}, m)) return 8;
    if (in({QX63P0298, QX63E0298, QX1137, QX1130, QX4536}, m)) return 14;
    if (in({QXA305, QX65P7395}, m)) return 12;
    if (in({QX1153, QX4538}, m)) return 16;
    if (in({QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503}, m)) return 6;
    if (in({QX28F4889}, m)) return 32;
    return 0;
}

// ---- program end ------------------------------------------------------------------------------

// Every model whose download checks its program end gets one from the read: the
// ROM the chip's options give, in the form its capacity check reads (QX65P7515
// as its family's other chips, QX66P887 in its special area from the page's
// short ROM end word), so that no earlier program's end survives the read.
enum class End { None, PageShifted, SpecialPlain, SpecialShifted, SpecialShiftedShort };
End program_end(Model m) {
    if (in({QX65P7575, QX3088, QX63P0688, QX63P0288, QX63P2383, QX65P7505, QX63P0568, QX63P0268, QX65P7545, QX62P0598,
            QX1152, QX62P7538, QX3033, QX4589, QX63P2363, QX1153, QX4538, QX65P7515},
           m))
        return End::PageShifted;
    if (m == QX66P887) return End::SpecialShiftedShort;
    if (in({QX28F4869, QX28F4839, QX28F4889, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0549, QX28F0519,
            QX28F4899, QN28FXKW, QN4597, QR28F4356, QX9559, QX28F4829},
           m))
        return End::SpecialPlain;
    if (in({QX62P0595,  QX62P0525,  QX63P0298,  QX63E0298,  QX1137,     QX1130,     QX4536,     QX65P7315,  QX1170,
            QX1144,     QX63P0668,  QX1180,     QX1133,     QX1198,     QX65P7305,  QX65P7345,  QX65F7185,  QX65F7135,
            QX65P7365,  QX65P7375,  QX65P7395,  QX65P7325,  QX1163,     QX65P7358,  QX65P2865,  QX1193,     QX1184,
            QX63P4898,  QX63P0628,  QX63F0696,  QX63F0508,  QX63F0698,  QX63F0693,  QX63F0573,  QX1192,     QX1151,
            QX1185,     QX63F0833,  QX63F0678,  QX63F7138,  QX63F0863,  QX63F0503,  QX1176,     QX63P0228,  QX1102,
            QX1127,     QX63F0506,  QX63F0673,  QX65P4875,  QX63P2895,  QX63F0336,  QX63F0356,  QX63F4823,  QX63F0543,
            QX63P0248,  QX65P7685,  QN1118,     QX63F0673B, QX63P0528,  QX1120,     QX1124,     QX1121,     QX1141,
            W553,       J655,       QX63F0678B, QX4526,     QX1489,     QX9553,     QX63F0513,  QX1159B,    QX63F0573B,
            QX1121B,    QX65P7325B, QX65P7345B, QX63T0528,  QX63F0526,  QX63P0628C, RHL54,      QX1122B,    QX63F4828,
            QX1171,     RHL57,      W550,       QX63F0578B},
           m))
        return End::SpecialShifted;
    return End::None;
}

class RebuildWalk : public ReadTest, public ::testing::WithParamInterface<Model> {
protected:
    uint8_t& img(int64_t addr) { return ws().file_buf[size_t(addr)]; }
    uint16_t hl(int64_t hi, int64_t lo) { return static_cast<uint16_t>(img(hi) << 8 | img(lo)); }
    uint16_t lh(int64_t addr) { return static_cast<uint16_t>(img(addr + 1) << 8 | img(addr)); }
    // The option area, the option copy and the image around 0x2100 hold the pattern.
    void fill_option_space() {
        const auto& s = ws();
        for (int64_t from : {int64_t(0x2100), int64_t(s.config_addr_start), int64_t(s.config_pwaddr_start)})
            for (int64_t a = from; a < from + 0x80 && a < int64_t(kImageSize); ++a) img(a) = pattern(int(a));
    }
};

} // namespace

TEST_P(RebuildWalk, KeptValuesComeFromTheModelsBytes) {
    const Model m = GetParam();
    SCOPED_TRACE("expected by stored() of tests/support/read_facts.h");
    prepare(m);
    auto& s = ws();
    for (uint8_t a0 : {0x00, 0x03, 0x04, 0x07, 0x30, 0x33, 0x50, 0x53, 0x57, 0x60, 0x64}) {
        SCOPED_TRACE(::testing::Message() << "a[0] = " << int(a0));
        fill_option_space();
        img(s.config_addr_start) = a0;
        s.file_check_sum2 = 0xA501;
        s.read_option_sum2 = 0xA502;
        s.read_eeprom_sum2 = 0xA503;
        s.read_crc_value_bootloader = 0xA504;
        s.checksum_show = true;
        set_read_back_values();

        uint16_t want[4] = {0xA501, 0xA502, 0xA503, 0xA504};
        bool show = true;
        if (const auto v = stored(m, a0)) {
            show = !v->hide;
            for (const Pair& p : v->pairs) {
                const int64_t base = p.src == Src::A ? s.config_addr_start : p.src == Src::C ? s.config_pwaddr_start : 0;
                const uint16_t value = hl(base + p.hi, base + p.lo);
                want[std::string_view("SOEB").find(p.target)] = value;
            }
        }
        EXPECT_EQ(s.file_check_sum2, want[0]);
        EXPECT_EQ(s.read_option_sum2, want[1]);
        EXPECT_EQ(s.read_eeprom_sum2, want[2]);
        EXPECT_EQ(s.read_crc_value_bootloader, want[3]);
        EXPECT_EQ(s.checksum_show, show);
    }
}

TEST_P(RebuildWalk, OptionCopyProgramEndAndSixBitRomBytes) {
    const Model m = GetParam();
    SCOPED_TRACE("expected by copied(), program_end() and the lists of this test in tests/readback/rebuild_walk_test.cpp");
    prepare(m);
    auto& s = ws();
    const int64_t A = s.config_addr_start, C = s.config_pwaddr_start, P = s.pin_addr_start, SP = s.spec_cfg_start;
    fill_option_space();
    for (int i = 0; i < 32; ++i) img(C + i) = static_cast<uint8_t>(0xC0 ^ i);
    const std::vector<uint8_t> copy_before(s.file_buf.begin() + C, s.file_buf.begin() + C + 32);
    const uint8_t from_213a[6] = {img(0x213A), img(0x213B), img(0x213C), img(0x213D), img(0x213E), img(0x213F)};
    img(P + 0x80) = 0x5A;
    img(P + 0x81) = 0xA5;
    img(SP) = 0x5B;
    img(SP + 1) = 0xB5;
    const int64_t odd = (s.rom_addr_start | 1) + 0x10;
    ASSERT_LT(odd, P);
    img(odd) = 0xFF;
    img(odd + 1) = 0xFF;

    read_rebuild();

    // Option copy.
    const bool six_bits = in({QX65P7325, QX65P7685, QX65P7358, QX65P7315}, m);
    const int n = copied(m);
    const bool first_byte_to_4120 =
        in({QX35P64, QX85P04, QX35P74, QX35T58, QX85P587, QX66P087, QX66P04, QX66P19, QX66P09}, m);
    if (first_byte_to_4120) { EXPECT_EQ(img(0x4120), img(0x4100)); }
    if (in({QX69P58}, m)) {
        for (int i = 0; i < 6; ++i) EXPECT_EQ(img(A + i), from_213a[i]) << i;
    }
    for (int i = 0; i < 32; ++i) {
        if (first_byte_to_4120 && C + i == 0x4120) continue;
        if (in({QX63P2683}, m) && C + i >= 0x2130 && C + i <= 0x213F) {
            EXPECT_EQ(img(C + i), 0xFF) << i;
            continue;
        }
        // The six-bit mask of the six_bits models runs after the copy, up to the parameter page.
        const bool masked = six_bits && ((C + i) & 1) && C + i >= s.rom_addr_start && C + i < P;
        const uint8_t before = static_cast<uint8_t>(copy_before[size_t(i)] & (masked ? 0x3F : 0xFF));
        if (i < n) { EXPECT_EQ(img(C + i), img(A + i)) << "option copy byte " << i; }
        else { EXPECT_EQ(img(C + i), before) << "option copy byte " << i; }
    }

    // Program end, from the ROM range end that the check values left in the page.
    switch (program_end(m)) {
    case End::PageShifted:
        EXPECT_EQ(lh(P + 0x80), hl(P + 6, P + 7) >> 1);
        break;
    case End::SpecialPlain: EXPECT_EQ(lh(SP), hl(P + 9, P + 10)); break;
    case End::SpecialShifted: EXPECT_EQ(lh(SP), hl(P + 9, P + 10) >> 1); break;
    case End::SpecialShiftedShort: EXPECT_EQ(lh(SP), hl(P + 6, P + 7) >> 1); break;
    case End::None:
        EXPECT_EQ(lh(P + 0x80), 0xA55A);
        EXPECT_EQ(lh(SP), 0xB55B);
        break;
    }
    if (program_end(m) != End::PageShifted) { EXPECT_EQ(lh(P + 0x80), 0xA55A); }

    // Six bits kept in the odd ROM bytes of the six_bits models.
    EXPECT_EQ(img(odd), six_bits ? 0x3F : 0xFF);
    EXPECT_EQ(img(odd + 1), 0xFF);
}

INSTANTIATE_TEST_SUITE_P(AllModels, RebuildWalk, ::testing::ValuesIn(read_facts::all_models()),
                         [](const auto& info) { return std::string(model_name(info.param)); });
