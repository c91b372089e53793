// 8051-type flash codecs with one box per programming target: complement pairs,
// nibble bytes, hexadecimal trims with their complements.
#include "tests/options/flash_codec_support.h"

namespace {

using namespace flash_test;
using S = Slot;

// check_encode sets the program-target byte to target_before and encodes the case's slots with
// every other slot empty. It then compares each listed byte in both the option area and its copy.
class BoxesEncode : public FlashTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(BoxesEncode, OptionBytesAndTarget) { check_encode(GetParam()); }

const Bytes k9559Empty = {{0, 0x00}, {1, 0xFF}, {2, 0xA0}, {3, 0x5F},  {4, 0x17},  {5, 0xE8},  {6, 0xF8},  {7, 0x07},
                          {8, 0x47}, {9, 0xB8}, {10, 0xC3}, {11, 0xC3}, {12, 0xC3}, {13, 0xC3}, {14, 0xC3}, {15, 0xFF}};
// Shared by QX28F0939, QN4597 and QN28FXKW, whose empty-slot encodings agree on these 32 bytes.
const Bytes k0939Empty = {{0, 0x0F},  {1, 0xF0},  {2, 0xA0},  {3, 0x5F},  {4, 0x17},  {5, 0xE8},  {6, 0xF7},  {7, 0x08},
                          {8, 0xC3},  {9, 0xC3},  {10, 0xC3}, {11, 0xC3}, {12, 0xC3}, {13, 0x00}, {14, 0x20}, {15, 0xDF},
                          {16, 0x00}, {17, 0xFF}, {18, 0x10}, {19, 0xEF}, {20, 0xF0}, {21, 0x0F}, {22, 0x00}, {23, 0xFF},
                          {24, 0x00}, {25, 0xFF}, {26, 0x80}, {27, 0x7F}, {28, 0x3F}, {29, 0xC0}, {30, 0x00}, {31, 0xFF}};

INSTANTIATE_TEST_SUITE_P(
    EmptySlots, BoxesEncode,
    ::testing::Values(
        // no box ticked: bits 2-0 of the program-target byte cleared
        EncodeCase{Model::QX9559, {}, k9559Empty, 0xF8},
        EncodeCase{Model::QX28F0549, {}, {{2, 0xA0}, {4, 0x11}, {5, 0xEE}, {6, 0xF8}, {14, 0xC3}}, 0xF8},
        EncodeCase{Model::QX28F0939, {}, k0939Empty, 0xF8}, EncodeCase{Model::QN4597, {}, k0939Empty, 0xF8},
        EncodeCase{Model::QN28FXKW, {}, k0939Empty, 0xF8},
        EncodeCase{Model::QX28F0939B,
                   {},
                   {{0, 0x5F}, {1, 0xA0}, {2, 0xA3}, {3, 0x5C}, {4, 0x97}, {5, 0x68}, {6, 0xF4}, {7, 0x0B}, {13, 0x00},
                    {14, 0x20}},
                   0xF8}));

// Target trace: a box at "1" keeps its bit set and "2" clears it, so info1 1, info2 2, info3 1
// turn 0xFF into 0xFD. All three at "1" from 0x00 give 0x07, so bits are set as well as cleared.
// Trims keep only their field width: page4 and page5 "FF" give 0x3F and info0 "FF" gives 0x7F,
// each followed by its complement.
INSTANTIATE_TEST_SUITE_P(
    ChosenSlots, BoxesEncode,
    ::testing::Values(
        // boxes flash and boot loader: 101, the other bits of the byte kept
        EncodeCase{Model::QX9559, {{S::info1, "1"}, {S::info2, "2"}, {S::info3, "1"}}, {}, 0xFD},
        EncodeCase{Model::QX9559, {{S::info1, "1"}, {S::info2, "1"}, {S::info3, "1"}}, {}, 0x07, 0x00},
        EncodeCase{Model::QX9559, {{S::lock12, "3"}, {S::lock13, "1"}, {S::page0, "2"}},
                   {{10, 0xC3}, {11, 0xF0}, {14, 0xE1}}},
        EncodeCase{Model::QX9559, {{S::lock5, "5"}, {S::page14, "1"}}, {{4, 0x14}, {5, 0xEB}, {6, 0xF0}, {7, 0x0F}}},
        EncodeCase{Model::QX28F0549, {{S::lock5, "1"}}, {{4, 0x11}}},
        EncodeCase{Model::QX28F0549, {{S::lock5, "6"}}, {{4, 0x15}, {5, 0xEA}}},
        // only the field's bits of a trim value are taken
        EncodeCase{Model::QX28F0939, {{S::page7, "1F"}, {S::page6, "1"}}, {{18, 0x0F}, {19, 0xF0}}},
        EncodeCase{Model::QX28F0939, {{S::page12, "1"}, {S::page13, "A"}}, {{26, 0x0A}, {27, 0xF5}}},
        EncodeCase{Model::QX28F0939, {{S::page4, "FF"}, {S::page5, "FF"}, {S::info0, "FF"}},
                   {{14, 0x3F}, {15, 0xC0}, {16, 0x3F}, {17, 0xC0}, {30, 0x7F}, {31, 0x80}}},
        EncodeCase{Model::QX28F0939B, {{S::lock2, "7"}, {S::lock5, "1"}, {S::lock13, "1"}},
                   {{0, 0x5A}, {1, 0xA5}, {2, 0xA0}, {6, 0xF0}}}));

TEST_F(FlashTest, OneBoxPerTargetDecodesEachBit) {
    choose(Model::QX28F0939);
    target() = 0xFA;  // 010: EEPROM only
    // Bits 2-0 of 0xFA are 010, so info1 and info3 read "2" and info2 reads "1", matching the
    // encode rule of a set bit for "1" and a clear bit for "2".
    anal_cfg();
    EXPECT_EQ(ws().info_message[1], "2");
    EXPECT_EQ(ws().info_message[2], "1");
    EXPECT_EQ(ws().info_message[3], "2");
}

TEST_F(FlashTest, Qx28f0939Page7TakesFourBits) {
    choose(Model::QX28F0939);
    // Encoding keeps only the four field bits of "1F", so decoding gives back "F" and the
    // round-trip list for page7 holds only "0" and "F".
    ws().page_message[7] = "1F";
    ws().page_message[6] = "1";
    show_config_byte();
    anal_cfg();
    EXPECT_EQ(ws().page_message[7], "F");
    EXPECT_EQ(ws().page_message[6], "1");
}

TEST_F(FlashTest, Qx28f0549Lock5ItemOneReadsAsTwo) {
    choose(Model::QX28F0549);
    // Item "1" encodes byte 4 as 0x11, as an empty lock5 does, and reading that back gives "2";
    // the QX28F0549 round-trip list for lock5 therefore starts at "2".
    ws().lock_message[5] = "1";
    show_config_byte();
    anal_cfg();
    EXPECT_EQ(ws().lock_message[5], "2");
}

class BoxesRoundTrip : public FlashTest, public ::testing::WithParamInterface<TripCase> {};
// check_round_trip encodes each listed text with the other fields at their first text, empties the
// fields, decodes, and expects every field's text back.
TEST_P(BoxesRoundTrip, EncodeThenDecodeGivesTheTextsBack) { check_round_trip(GetParam()); }

// items(n) gives "1" to "n", so the text every other field holds while one field varies is "1".
const std::vector<const char*> k2 = items(2), k3 = items(3), k4 = items(4), k5 = items(5), k8 = items(8);

// Lists that are not a plain items(n) name the texts that come back unchanged, such as trim values
// already cut to their field width.
INSTANTIATE_TEST_SUITE_P(
    Models, BoxesRoundTrip,
    ::testing::Values(
        TripCase{Model::QX9559,
                 {{S::lock1, k2}, {S::lock2, k3}, {S::lock4, k2}, {S::lock5, {"3", "4", "5", "8"}}, {S::lock6, k2},
                  {S::lock7, k4}, {S::lock8, k2}, {S::page14, k2}, {S::lock9, k2}, {S::lock10, k4}, {S::lock11, k2},
                  {S::lock12, k3}, {S::lock13, k3}, {S::lock14, k3}, {S::lock15, k3}, {S::page0, k3}, {S::info1, k2},
                  {S::info2, k2}, {S::info3, k2}}},
        TripCase{Model::QX28F0549, {{S::lock4, k2}, {S::lock5, {"2", "5", "6"}}, {S::info1, k2}}},
        TripCase{Model::QX28F0939,
                 {{S::lock2, k4},   {S::lock3, k2},   {S::lock4, k3},   {S::lock7, k2},
                  {S::lock8, k4},   {S::lock9, k2},   {S::lock10, k2},  {S::lock11, k2},
                  {S::lock12, k2},  {S::lock14, k3},  {S::lock15, k3},  {S::page0, k3},
                  {S::page1, k3},   {S::page2, k3},   {S::page3, k2},   {S::page4, {"00", "1F", "0A"}},
                  {S::page5, {"00", "3F"}}, {S::page6, k2}, {S::page7, {"0", "F"}}, {S::page8, k4},
                  {S::page9, k4},   {S::page10, {"0", "A"}}, {S::page11, {"0", "7"}}, {S::page12, k2},
                  {S::page13, {"0", "F"}}, {S::page14, k8}, {S::page15, k8}, {S::info0, {"00", "7F"}},
                  {S::info1, k2},   {S::info2, k2},   {S::info3, k2}}},
        TripCase{Model::QX28F0939B,
                 {{S::lock2, k8}, {S::lock3, k2}, {S::lock4, k3}, {S::lock5, k4}, {S::lock8, k4}, {S::lock13, k5},
                  {S::page4, {"00", "15"}}, {S::info2, k2}}}));

} // namespace
