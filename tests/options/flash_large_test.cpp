// Flash codecs with large option and trim sets: two-byte fields, hexadecimal trim
// values (nine-bit ones as three digits), the target in freq.
#include "tests/options/flash_codec_support.h"

namespace {

using namespace flash_test;
using S = Slot;

// Same case shape as the freq-target encode tests, over models with two-byte fields and
// hexadecimal trims.
class LargeEncode : public FlashTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(LargeEncode, OptionBytesAndTarget) { check_encode(GetParam()); }

// Several of these empty encodings start with zero bytes. QN1118's table checks only byte 0 and
// bytes 5 to 11.
const Bytes k0336Empty = {{0, 0x00}, {1, 0x00}, {2, 0x00},  {3, 0x00},  {4, 0x00},  {5, 0x00},
                          {6, 0xFD}, {7, 0x1F}, {8, 0xFB}, {9, 0x0F}, {10, 0x00}, {11, 0xE0}, {12, 0xFF}};
const Bytes kQn1118Empty = {{0, 0x00}, {5, 0x00}, {6, 0xE1}, {7, 0x17}, {8, 0x7B}, {9, 0x00}, {10, 0x00}, {11, 0x00}};
// The QX65F models and QX1489 encode five bytes of 0xFF when empty.
const Bytes k7185Empty = {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0xFF}};

// Every model here expects the target 0xFD with empty slots.
INSTANTIATE_TEST_SUITE_P(
    EmptySlots, LargeEncode,
    ::testing::Values(
        EncodeCase{Model::QX63F0336, {}, k0336Empty, 0xFD}, EncodeCase{Model::QX63F0356, {}, k0336Empty, 0xFD},
        EncodeCase{Model::QX4526, {}, k0336Empty, 0xFD},
        EncodeCase{Model::QX1102,
                   {},
                   {{0, 0x07}, {1, 0x00}, {2, 0x1F}, {3, 0x00}, {4, 0xFF}, {5, 0x03}, {6, 0xEF}, {7, 0x00},
                    {8, 0x0B}, {9, 0x13}, {10, 0xFF}},
                   0xFD},
        EncodeCase{Model::QN1118, {}, kQn1118Empty, 0xFD}, EncodeCase{Model::RHL54, {}, kQn1118Empty, 0xFD},
        EncodeCase{Model::RHL57, {}, kQn1118Empty, 0xFD},
        EncodeCase{Model::J655,
                   {},
                   {{0, 0x07},  {1, 0x00},  {2, 0x1F},  {3, 0x00},  {4, 0x00},  {5, 0x00},  {6, 0xFD},  {7, 0x77},
                    {8, 0x7F},  {9, 0x3F},  {10, 0x00}, {11, 0x00}, {12, 0x0F}, {13, 0x03}, {14, 0x00}, {15, 0x00},
                    {16, 0x00}, {17, 0x00}, {18, 0x00}, {19, 0x00}, {20, 0xFC}, {21, 0x00}, {22, 0x00}, {23, 0x00},
                    {24, 0x03}, {25, 0x00}, {26, 0x00}, {27, 0x00}, {28, 0x00}, {29, 0x00}, {30, 0xFF}},
                   0xFD},
        EncodeCase{Model::W553,
                   {},
                   {{0, 0xFF}, {1, 0x00}, {2, 0xFF}, {3, 0x00}, {4, 0x01}, {5, 0x00}, {6, 0xFF}, {10, 0x00},
                    {11, 0x00}, {12, 0x00}, {13, 0x00}, {14, 0xFF}},
                   0xFD},
        EncodeCase{Model::QX65F7185, {}, k7185Empty, 0xFD}, EncodeCase{Model::QX1489, {}, k7185Empty, 0xFD},
        EncodeCase{Model::QX65F7135, {}, k7185Empty, 0xFD}));

// The traces follow from the empty tables. QX63F0336 info13 "1FF" sets byte 11 bit 0, turning 0xE0
// into 0xE1, while temp0 "1" clears bit 7, turning 0xE0 into 0x60. lock14 "5" clears byte 6 bit 7
// (0xFD to 0x7D) and byte 7 bit 0 (0x1F to 0x1E), giving 10 then 0, that is 100 = 4. W553 page10
// "3F" lands as 0x1F, so only five bits are kept.
INSTANTIATE_TEST_SUITE_P(
    ChosenSlots, LargeEncode,
    ::testing::Values(
        // nine-bit trim: bits 7-0 in byte 10, bit 8 in bit 0 of byte 11
        EncodeCase{Model::QX63F0336, {{S::info13, "1FF"}}, {{10, 0xFF}, {11, 0xE1}}},
        EncodeCase{Model::QX63F0336, {{S::info13, "A5"}, {S::temp0, "1"}}, {{10, 0xA5}, {11, 0x60}}},
        // lock14 spans bits 1-0 of byte 7 (high) and bit 7 of byte 6
        EncodeCase{Model::QX63F0336, {{S::lock14, "5"}}, {{6, 0x7D}, {7, 0x1E}}},
        EncodeCase{Model::QX1102, {{S::lock13, "4"}}, {{4, 0x7F}, {5, 0x03}}},
        EncodeCase{Model::QX1102, {{S::lock13, "1"}, {S::page2, "13"}}, {{4, 0x7F}, {5, 0x02}, {6, 0xDF}}},
        EncodeCase{Model::QN1118, {{S::lock14, "4"}, {S::freq, "2"}}, {{6, 0xE1}, {7, 0x15}}, 0xFE},
        // J655 page14 by characters: last two give byte 16, the one before the low bit of byte 17
        EncodeCase{Model::J655, {{S::page14, "1FF"}}, {{16, 0xFF}, {17, 0x01}}},
        EncodeCase{Model::J655, {{S::page14, "A5"}}, {{16, 0xA5}, {17, 0x00}}},
        EncodeCase{Model::J655, {{S::page14, "5A"}}, {{16, 0x5A}, {17, 0x01}}},
        EncodeCase{Model::J655, {{S::page12, "FF"}, {S::info9, "1F"}, {S::info15, "FF"}},
                   {{14, 0x1F}, {25, 0x0F}, {19, 0x7F}}},
        EncodeCase{Model::W553, {{S::lock10, "1"}, {S::page10, "3F"}, {S::page11, "0A"}},
                   {{4, 0x00}, {10, 0x1F}, {12, 0x0A}}},
        EncodeCase{Model::QX65F7135, {{S::ofreq, "1"}}, {{0, 0xEF}, {4, 0xFF}}},
        EncodeCase{Model::QX65F7135, {{S::page12, "1"}, {S::lock8, "3"}}, {{0, 0xFD}, {4, 0xFB}}}));

// A text written into one slot and the text anal_cfg must give back for it.
struct TextCase {
    Model model;
    Slot slot;
    const char* text;
    const char* decoded;
};
class LargeTextTrip : public FlashTest, public ::testing::WithParamInterface<TextCase> {};
// The slot is cleared between show_config_byte and anal_cfg so the expected text can only come
// from the encoded bytes.
TEST_P(LargeTextTrip, DecodedText) {
    const TextCase& c = GetParam();
    choose(c.model);
    slot_text(c.slot) = c.text;
    show_config_byte();
    slot_text(c.slot).clear();
    anal_cfg();
    EXPECT_EQ(slot_text(c.slot), c.decoded);
}
// Decoding pads nine-bit trims to three digits, so "" reads as "000". Two-character J655 texts
// still fix bit 8: "5A" reads as "15A" and "A5" as "0A5". Narrow fields drop the high bits: page15
// "1F" reads "F" and info12 "FF" reads "1F".
INSTANTIATE_TEST_SUITE_P(Trims, LargeTextTrip,
                         ::testing::Values(TextCase{Model::J655, S::page14, "1FF", "1FF"},
                                           TextCase{Model::J655, S::page14, "A5", "0A5"},
                                           TextCase{Model::J655, S::page14, "5A", "15A"},
                                           TextCase{Model::J655, S::page14, "", "000"},
                                           TextCase{Model::QX63F0336, S::info13, "1FF", "1FF"},
                                           TextCase{Model::QX63F0336, S::info13, "FF", "0FF"},
                                           TextCase{Model::QX63F0336, S::info13, "", "000"},
                                           TextCase{Model::J655, S::page15, "1F", "F"},
                                           TextCase{Model::J655, S::info12, "FF", "1F"}));

// Bytes 4, 10 and 12 of the area are 0xFF, so the expected texts can only come from the copy. 0x13
// shows as "13" and 0x05 as "05".
TEST_F(FlashTest, W553ReadsLock10AndTrimsFromTheCopy) {
    choose(Model::W553);
    for (int k : {4, 10, 12}) area_ref(k) = 0xFF;
    copy_ref(4) = 0x00;
    copy_ref(10) = 0x13;
    copy_ref(12) = 0x05;
    anal_cfg();
    EXPECT_EQ(ws().lock_message[10], "1");
    EXPECT_EQ(ws().page_message[10], "13");
    EXPECT_EQ(ws().page_message[11], "05");
}

// Bits 1-0 of byte 7 are the high part and bit 7 of byte 6 the low part, matching the encode case
// for "5" (100). The first put gives 011, which has no text; the second gives 110, read as "7".
TEST_F(FlashTest, Qx63f0336Lock14ReadUnderBit7) {
    choose(Model::QX63F0336);
    ws().lock_message[14] = "keep";
    put({{6, 0x80}, {7, 0x01}});  // bit 7 = 1 with 01: no text
    anal_cfg();
    EXPECT_EQ(ws().lock_message[14], "keep");
    put({{6, 0x00}, {7, 0x03}});  // bit 7 = 0 with 11: "7"
    anal_cfg();
    EXPECT_EQ(ws().lock_message[14], "7");
}

class LargeRoundTrip : public FlashTest, public ::testing::WithParamInterface<TripCase> {};
// Passes when every listed text survives encoding and decoding.
TEST_P(LargeRoundTrip, EncodeThenDecodeGivesTheTextsBack) { check_round_trip(GetParam()); }

// Fixed-length trims are written padded, such as "0A5" or "00", so the decoded text equals the one
// written.
const std::vector<const char*> k2 = items(2), k3 = items(3), k4 = items(4), k6 = items(6), k7 = items(7),
                               k8 = items(8), k9 = items(9), k14 = items(14), k16 = items(16);

// The QX63F0336 lock14 list keeps only "3", "5", "7" and "8", the texts the lock14 decode above
// gives back.
INSTANTIATE_TEST_SUITE_P(
    Models, LargeRoundTrip,
    ::testing::Values(
        TripCase{Model::QX63F0336,
                 {{S::lock8, k2}, {S::lock10, k2}, {S::lock11, k2}, {S::lock12, k2}, {S::lock13, k3},
                  {S::lock14, {"3", "5", "7", "8"}}, {S::lock15, k2}, {S::page0, k2}, {S::page1, k2}, {S::page2, k4},
                  {S::page3, k2}, {S::page4, {"6", "7", "8"}}, {S::page5, k2}, {S::page6, k4}, {S::page7, k4},
                  {S::info13, {"000", "1FF", "0A5", "15A"}}, {S::info14, k2}, {S::info15, k2}, {S::temp0, k2},
                  {S::freq, k3}}},
        TripCase{Model::QX1102,
                 {{S::lock8, k2}, {S::lock9, k2}, {S::lock10, k2}, {S::lock11, k2}, {S::lock12, k3}, {S::lock13, k6},
                  {S::lock14, k2}, {S::lock15, k7}, {S::page1, k2}, {S::page2, k14}, {S::freq, k3}}},
        TripCase{Model::QN1118,
                 {{S::lock8, k2}, {S::lock13, k3}, {S::lock14, k8}, {S::page2, k4}, {S::page3, k2},
                  {S::page4, {"5", "7", "8"}}, {S::freq, k3}}},
        TripCase{Model::J655,
                 {{S::lock0, k2},   {S::lock1, k2},   {S::lock2, k2},   {S::lock3, k2},
                  {S::lock4, k2},   {S::lock5, k2},   {S::lock6, k2},   {S::lock7, k2},
                  {S::lock8, k2},   {S::lock10, k2},  {S::lock11, k2},  {S::lock12, k2},
                  {S::lock13, k3},  {S::lock14, k8},  {S::lock15, k2},  {S::page1, k2},
                  {S::page5, k4},   {S::page2, k8},   {S::page3, k2},   {S::page4, k8},
                  {S::info14, k16}, {S::info0, k4},   {S::page10, k9},  {S::page11, k2},
                  {S::temp0, k2},   {S::page12, {"00", "1F", "0A"}}, {S::page13, {"00", "15"}},
                  {S::page14, {"100", "1FF", "0A5"}}, {S::page15, {"0", "F"}}, {S::info15, {"00", "7F"}},
                  {S::info1, k2},   {S::info2, k2},   {S::info3, k2},   {S::info4, k4},
                  {S::info5, k2},   {S::info6, {"00", "7F"}}, {S::info7, {"00", "55"}}, {S::info8, k4},
                  {S::info9, {"0", "9"}}, {S::info10, {"00", "FF"}}, {S::info11, {"00", "80"}},
                  {S::info12, {"00", "1F"}}, {S::info13, {"00", "A5"}}, {S::freq, k3}}},
        TripCase{Model::W553,
                 {{S::lock8, k8}, {S::lock9, k2}, {S::ofreq, k2}, {S::lock6, k2}, {S::lock11, k2}, {S::lock12, k2},
                  {S::lock15, k6}, {S::lock14, k2}, {S::lock7, k4}, {S::page7, k2}, {S::lock13, k2}, {S::lock10, k2},
                  {S::page10, {"00", "1F"}}, {S::page11, {"00", "15"}}, {S::freq, k3}}},
        TripCase{Model::QX65F7185,
                 {{S::lock8, k4}, {S::lock9, k2}, {S::ofreq, k2}, {S::lock6, k2}, {S::lock11, k2}, {S::lock12, k2},
                  {S::lock15, k6}, {S::lock14, k2}, {S::lock7, k4}, {S::page7, k2}, {S::lock13, k2}, {S::freq, k3}}},
        TripCase{Model::QX65F7135,
                 {{S::lock8, k4}, {S::lock9, k2}, {S::ofreq, k2}, {S::lock6, k2}, {S::lock11, k2}, {S::lock12, k2},
                  {S::lock15, k6}, {S::lock14, k2}, {S::lock7, k4}, {S::page7, k2}, {S::lock13, k2}, {S::page12, k2},
                  {S::freq, k3}}}));

} // namespace
