// The check values the simulated chip holds after a download: the byte sum or
// the CRC of the ROM range each model checks, fed in the model's order, and the
// option value of each model's finish answer.
#include "sim/chip_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum Model;
using sim::chip::finish_answer;

Image blank(uint8_t fill = 0xFF) {
    Image m;
    m.fill(fill);
    return m;
}

uint16_t d01(const std::array<uint8_t, 6>& d) { return uint16_t(d[0] << 8 | d[1]); }
uint16_t d23(const std::array<uint8_t, 6>& d) { return uint16_t(d[2] << 8 | d[3]); }

TEST(ChipCheckValues, CrcStepOverTheNineDigits) {
    uint16_t crc = 0xFFFF;
    for (char c : std::string("123456789")) crc = sim::chip::crc_step(uint8_t(c), crc);
    EXPECT_EQ(crc, 0xAEE7);
}

// ROM 0x000-0x7FF all 0xFF: 0x0297 with the high byte masked, 0x00FC unmasked.
TEST(ChipCheckValues, CrcOfABlankTwoKilobyteRom) {
    struct Case {
        Model model;
        uint16_t crc;
    };
    for (const Case& c : {Case{W550, 0x0297}, Case{QX65F7185, 0x0297}, Case{QX62P0595, 0x00FC}, Case{QX1120, 0x00FC}}) {
        EXPECT_EQ(sim::chip::check_range(c.model, blank()).end, 0x7FF) << model_name(c.model);
        EXPECT_EQ(d01(finish_answer(c.model, blank())), c.crc) << model_name(c.model);
    }
}

// 0xFF at address 1, 0x00 elsewhere: the byte sum is 0x003F on a CRC chip
// (six-bit high bytes), 0x00FF on a byte-sum chip.
TEST(ChipCheckValues, ByteSumOfOneHighByte) {
    Image m = blank(0x00);
    m[1] = 0xFF;
    EXPECT_EQ(sim::chip::rom_sum(QX1141, m), 0x003F);
    EXPECT_EQ(sim::chip::rom_sum(QX63F0696, m), 0x00FF);
    EXPECT_EQ(d01(finish_answer(QX63F0696, m)), 0x00FF);  // byte-sum chips answer the sum
}

TEST(ChipCheckValues, RangeRules) {
    struct Case {
        Model model;
        int at;  // image address set (-1: none)
        uint8_t value;
        int32_t end;
    };
    const Case cases[] = {
        {J655, 0xE002, 0x01, 0x1FFF},       {J655, 0xE002, 0xFE, 0x3FFF},
        {QX63F0526, 0xE002, 0x01, 0x1FFF},  {QX28F0939, 0xE006, 0x00, 0x47FF},
        {QX28F0939, 0xE006, 0x40, 0x3FFF},  {QX28F0549, 0xE006, 0x08, 0x37FF},
        {QX65P7365, 0xE020, 0x02, 0x03FF},  {QX65P7365, 0xE020, 0x07, 0x07FF},
        {QX63T0528, 0xE020, 0x03, 0x0FFF},  {QX63T0528, 0xE020, 0x02, 0x07FF},
        {QX63P0383, 0x2120, 0x05, 0x0FF7},  {QX63P0383, 0x2120, 0x03, 0x1FEF},
        {QX4538, 0x2120, 0x04, 0x07EB},     {QX63P0533, 0x2120, 0x50, 0x0FBF},
        {QX63P0533, 0x2120, 0x60, 0x07BF},  {QX63P0533, 0x2120, 0x70, 0x1FBF},
        {QX66P887, 0x8120, 0x5F, 0x3FFF},   {QX66P887, 0x8120, 0x00, 0x7FFF},
        {QX63F0696, -1, 0, 0x3FFF},         {QX28F0542, -1, 0, 0x7FFF},
    };
    for (const Case& c : cases) {
        Image m = blank();
        if (c.at >= 0) m[size_t(c.at)] = c.value;
        EXPECT_EQ(sim::chip::check_range(c.model, m).end, c.end) << model_name(c.model) << " " << c.at;
    }
    // The page models take start and end from the parameter page.
    Image m = blank(0x00);
    m[0x7D06] = 0x07;
    m[0x7D07] = 0xFF;
    const auto r = sim::chip::check_range(VK62P83, m);
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.end, 0x7FF);
}

TEST(ChipCheckValues, OptionValuesOfTheAnswer) {
    Image m = blank(0x00);
    // QX63F0508: option check sum = option copy bytes 0 + 2 + 4.
    m[0xE020] = 0x80, m[0xE022] = 0x90, m[0xE024] = 0x05;
    EXPECT_EQ(d23(finish_answer(QX63F0508, m)), 0x0115);
    // QX63P0688: the four option-copy bytes.
    m[0x2120] = 0x12, m[0x2121] = 0x34, m[0x2122] = 0x56, m[0x2123] = 0x78;
    const auto d = finish_answer(QX63P0688, m);
    EXPECT_EQ(d23(d), 0x1234);
    EXPECT_EQ(d[4], 0x56);
    EXPECT_EQ(d[5], 0x78);
    // QX66P887: the CRC of five option-area words, each high byte first.
    Image o = blank(0x00);
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < 10; ++i) o[size_t(0x8100 + i)] = uint8_t(0x11 * i);
    for (int i = 0; i < 5; ++i) crc = sim::chip::crc_step(o[size_t(0x8100 + 2 * i)], sim::chip::crc_step(o[size_t(0x8101 + 2 * i)], crc));
    EXPECT_EQ(d23(finish_answer(QX66P887, o)), crc);
    // A masked chip masks the high byte of its option words with 0x3F.
    Image p = blank(0xFF);
    Image q = blank(0xFF);
    for (int i = 1; i < 12; i += 2) q[size_t(0xE000 + i)] = 0x3F;
    EXPECT_EQ(d23(finish_answer(W550, p)), d23(finish_answer(W550, q)));
    EXPECT_NE(d23(finish_answer(QX1176, p)), d23(finish_answer(QX1176, q)));
}

// Chips that keep a narrower byte sum.
TEST(ChipCheckValues, NarrowSums) {
    Image m = blank(0x00);
    m[0x7D06] = 0x0F;
    m[0x7D07] = 0xFF;
    for (int a = 0; a <= 0x0FFF; ++a) m[size_t(a)] = 0xFF;  // 0xFF000 in full
    EXPECT_EQ(sim::chip::rom_sum(QX69P58, m), 0x1000);
    EXPECT_EQ(sim::chip::rom_sum(QX65P548, m), 0x3000);
    EXPECT_EQ(sim::chip::rom_sum(QX68P88, m), 0xF000);
}

} // namespace
