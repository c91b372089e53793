// Flash codecs of the 32-bit-core models with the programming target in freq (and
// QX1192 without one): no complement bytes, constant trim bytes.
#include "tests/options/flash_codec_support.h"

namespace {

using namespace flash_test;
using S = Slot;

// Each EncodeCase, as the cases below use it, gives a model, slot texts, the expected option bytes
// as index/value pairs and, when present, the expected programming-target byte; check_encode runs
// one instantiated case.
class FreqTargetEncode : public FlashTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(FreqTargetEncode, OptionBytesAndTarget) { check_encode(GetParam()); }

// Expected bytes when every slot is empty; models whose empty encoding matches share one table, so
// QX63F0543 and QX1121 reuse this one.
const Bytes k0573Empty = {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0x0F}, {4, 0x7E}, {5, 0x1F}, {6, 0xFF}};
const Bytes k0678Empty = {{0, 0x67}, {1, 0x27}, {2, 0xFF}, {3, 0x00}, {4, 0xFF}};
// Index 0 through 26, so the option and trim bytes of this model run to 27 entries, against 25 for
// k0506Empty.
const Bytes k0673Empty = {{0, 0x7C},  {1, 0x00},  {2, 0xF7},  {3, 0x27},  {4, 0xFE},  {5, 0x03},  {6, 0xFF},
                          {7, 0x00},  {8, 0x0F},  {9, 0x00},  {10, 0x3F}, {11, 0x00}, {12, 0x7F}, {13, 0x7F},
                          {14, 0x7F}, {15, 0x1F}, {16, 0xFF}, {17, 0x01}, {18, 0x1F}, {19, 0x1F}, {20, 0x3F},
                          {21, 0x7F}, {22, 0x1F}, {23, 0x1F}, {24, 0x1F}, {25, 0x00}, {26, 0xFF}};
const Bytes k0506Empty = {{0, 0xBC},  {1, 0x01},  {2, 0xEF},  {3, 0x26},  {4, 0xFF},  {5, 0x03},  {6, 0xFF},
                          {7, 0x00},  {8, 0x0F},  {9, 0x00},  {10, 0x3F}, {11, 0x00}, {12, 0x7F}, {13, 0x00},
                          {14, 0x7F}, {15, 0x00}, {16, 0x7F}, {17, 0x00}, {18, 0x1F}, {19, 0x00}, {20, 0xFF},
                          {21, 0x1F}, {22, 0x1F}, {23, 0x1F}, {24, 0xFF}};
const Bytes k0513Empty = {{0, 0xFF}, {1, 0x01}, {2, 0x7D}, {3, 0x00}, {4, 0xFF}};
const Bytes k4823Empty = {{0, 0xFF}, {1, 0x17}, {2, 0x7D}, {3, 0x00}, {4, 0x3F}, {5, 0x3F}, {6, 0xFF}};

// With every slot empty each model expects the target 0xFD, except QX1192, which has no
// programming target and expects 0xFF.
INSTANTIATE_TEST_SUITE_P(
    EmptySlots, FreqTargetEncode,
    ::testing::Values(EncodeCase{Model::QX63F0573, {}, k0573Empty, 0xFD},
                      EncodeCase{Model::QX63F0543, {}, k0573Empty, 0xFD},
                      EncodeCase{Model::QX1121, {}, k0573Empty, 0xFD},
                      EncodeCase{Model::QX63F0678, {}, k0678Empty, 0xFD},
                      EncodeCase{Model::QX1141, {}, k0678Empty, 0xFD},
                      EncodeCase{Model::QX63F7138, {}, k0678Empty, 0xFD},
                      EncodeCase{Model::QX63F0678B, {}, k0678Empty, 0xFD},
                      EncodeCase{Model::QX63F0673, {}, k0673Empty, 0xFD},
                      EncodeCase{Model::QX63F0673B, {}, k0673Empty, 0xFD},
                      EncodeCase{Model::QX63F0506, {}, k0506Empty, 0xFD},
                      EncodeCase{Model::QX1159B, {}, k0506Empty, 0xFD},
                      EncodeCase{Model::QX63F0513, {}, k0513Empty, 0xFD},
                      EncodeCase{Model::QX63F0573B, {}, k0513Empty, 0xFD},
                      EncodeCase{Model::QX1121B, {}, k0513Empty, 0xFD},
                      EncodeCase{Model::QX1171, {}, k0513Empty, 0xFD},
                      EncodeCase{Model::QX63F0578B, {}, k0513Empty, 0xFD},
                      EncodeCase{Model::QX63F4823, {}, k4823Empty, 0xFD},
                      EncodeCase{Model::QX63F4828, {}, k4823Empty, 0xFD},
                      EncodeCase{Model::QX9553, {}, k4823Empty, 0xFD},
                      EncodeCase{Model::QX1176, {}, {{0, 0x6D}, {1, 0x23}, {2, 0x6F}, {3, 0x00}}, 0xFD},
                      // no programming target
                      EncodeCase{Model::QX1192, {}, {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0x2F}, {5, 0x5E}},
                                 0xFF}));

// Cases list only the bytes the chosen texts change from the empty tables. For example, QX63F4823
// page6 and page7 at "00" still give 0x3F, and QX63F0678 freq "3" expects a target of 0xFF where
// the empty slot gives 0xFD. For QX63F4823 lock14 "3", byte 0 goes from 0xFF to 0xBF and byte 1
// from 0x17 to 0x16, giving the three-bit code 0 10 = 2, one less than the text.
INSTANTIATE_TEST_SUITE_P(
    ChosenSlots, FreqTargetEncode,
    ::testing::Values(
        // "4" and "5" of lock13 write the same code
        EncodeCase{Model::QX63F0573, {{S::lock13, "5"}}, {{4, 0x7D}}},
        EncodeCase{Model::QX63F0573, {{S::lock8, "5"}, {S::lock9, "1"}, {S::ofreq, "1"}, {S::freq, "2"}},
                   {{2, 0x6F}, {3, 0x0D}},
                   0xFE},
        EncodeCase{Model::QX63F0678, {{S::lock13, "1"}}, {{1, 0x20}}},
        EncodeCase{Model::QX63F0678, {{S::lock13, "2"}, {S::lock14, "1"}}, {{1, 0x01}}},
        EncodeCase{Model::QX63F0678, {{S::freq, "3"}}, {}, 0xFF},
        // positions of the dialog's list that the encoder does not know: else code
        EncodeCase{Model::QX63F0673, {{S::lock7, "3"}}, {{2, 0xF7}}},
        EncodeCase{Model::QX63F0673, {{S::lock7, "5"}, {S::page2, "1"}}, {{2, 0xC7}, {5, 0x01}}},
        EncodeCase{Model::QX63F0506, {{S::lock12, "2"}, {S::lock13, "1"}}, {{3, 0x01}}},
        // lock14 spans bit 0 of byte 1 (high bit) and bits 7-6 of byte 0
        EncodeCase{Model::QX63F4823, {{S::lock14, "3"}}, {{0, 0xBF}, {1, 0x16}}},
        EncodeCase{Model::QX63F4823, {{S::page6, "00"}, {S::page7, "00"}}, {{4, 0x3F}, {5, 0x3F}}},
        EncodeCase{Model::QX1192, {{S::lock8, "1"}, {S::Fs, "1"}, {S::lock15, "1"}}, {{0, 0xDF}, {2, 0xBD}}, 0xFF}));

// Because "4" and "5" share one code, only one of them can come back. Clearing the slot between
// encode and decode means the "4" must come from the bytes.
TEST_F(FlashTest, Qx63f0573Lock13FiveReadsAsFour) {
    choose(Model::QX63F0573);
    ws().lock_message[13] = "5";
    show_config_byte();
    ws().lock_message[13].clear();
    anal_cfg();
    EXPECT_EQ(ws().lock_message[13], "4");
}

// Byte 2 differs between the area and the copy. The decoder reads the copy's 0x00, so lock6 and
// lock9 come out "1" instead of the values the area's 0xFF would give.
TEST_F(FlashTest, Qx63f0573ReadsTheCopy) {
    choose(Model::QX63F0573);
    area_ref(2) = 0xFF;
    copy_ref(2) = 0x00;
    anal_cfg();
    EXPECT_EQ(ws().lock_message[6], "1");
    EXPECT_EQ(ws().lock_message[9], "1");
}

// "2" is not a position the encoder knows, so it writes the else code, which decodes as "8". The
// slot is not cleared before anal_cfg, so the change from "2" to "8" shows the decoder wrote it.
TEST_F(FlashTest, Qx63f0673UnknownPositionsReadAsEight) {
    choose(Model::QX63F0673);
    ws().lock_message[7] = "2";
    show_config_byte();
    anal_cfg();
    EXPECT_EQ(ws().lock_message[7], "8");
}

// These models have no decode step for the target. A target of 0xFE must leave freq_message as
// set, and model_name labels a failure with the model in the loop.
TEST_F(FlashTest, TargetNotDecodedByQx63f0513AndQx63f4823) {
    for (Model m : {Model::QX63F0513, Model::QX1171, Model::QX63F4823, Model::QX9553}) {
        choose(m);
        ws().freq_message = "keep";
        target() = 0xFE;
        anal_cfg();
        EXPECT_EQ(ws().freq_message, "keep") << model_name(m);
    }
}

// Byte 1 bit 0 set with byte 0 bits 7-6 at 00 gives lock14 the code 100, which has no text, so the
// slot keeps "keep". The trims read only the low six bits of bytes 4 and 5: 0xEA & 0x3F = 0x2A
// shows as "2A", and 0x05 as "05".
TEST_F(FlashTest, Qx63f4823Lock14ElseCodeKeepsTheSlotAndTrimsAreRead) {
    choose(Model::QX63F4823);
    ws().lock_message[14] = "keep";
    put({{0, 0x3F}, {1, 0x17}, {4, 0xEA}, {5, 0x05}});  // byte 1 bit 0 set
    anal_cfg();
    EXPECT_EQ(ws().lock_message[14], "keep");
    EXPECT_EQ(ws().page_message[6], "2A");
    EXPECT_EQ(ws().page_message[7], "05");
    // Clearing byte 1 bit 0 makes lock14 000, read as "1". This relies on byte 0 still having bits
    // 7-6 clear after this put.
    put({{1, 0x16}});
    anal_cfg();
    EXPECT_EQ(ws().lock_message[14], "1");
}

// Each TripCase pairs slots with the texts to try; check_round_trip expects each text to come back
// after encoding and decoding.
class FreqTargetRoundTrip : public FlashTest, public ::testing::WithParamInterface<TripCase> {};
TEST_P(FreqTargetRoundTrip, EncodeThenDecodeGivesTheTextsBack) { check_round_trip(GetParam()); }

// items(n) gives the text list for an n-entry slot. Explicit lists are used where texts share a
// code, so QX63F0573 lock13 leaves out "5", which decodes as "4".
const std::vector<const char*> k2 = items(2), k3 = items(3), k4 = items(4), k5 = items(5), k6 = items(6),
                               k7 = items(7);

// Lists such as QX63F0673 lock7 {"5", "7", "8"} hold only the texts that survive; unknown
// positions encode the else code and read back as "8".
INSTANTIATE_TEST_SUITE_P(
    Models, FreqTargetRoundTrip,
    ::testing::Values(
        TripCase{Model::QX63F0573,
                 {{S::lock6, k3}, {S::lock7, k4}, {S::lock8, k6}, {S::lock9, k2}, {S::lock10, k2}, {S::ofreq, k2},
                  {S::lock11, k2}, {S::lock12, k2}, {S::lock13, {"1", "2", "3", "4", "6"}}, {S::lock14, k2},
                  {S::lock15, k6}, {S::freq, k3}}},
        TripCase{Model::QX63F0678,
                 {{S::lock10, k3}, {S::lock11, k2}, {S::lock12, k4}, {S::lock13, k6}, {S::lock14, k2},
                  {S::lock15, k6}, {S::page0, k2}, {S::page1, k2}, {S::page2, k2}, {S::page3, k2}, {S::page4, k2},
                  {S::freq, k3}}},
        TripCase{Model::QX63F0673,
                 {{S::lock5, k3}, {S::lock6, k2}, {S::lock7, {"5", "7", "8"}}, {S::lock8, k2},
                  {S::lock9, {"3", "5", "7", "8"}}, {S::lock10, k2}, {S::lock11, {"3", "4", "5", "6", "7"}},
                  {S::lock12, k2}, {S::lock13, k2}, {S::lock14, k2}, {S::lock15, k2}, {S::page0, k2}, {S::page2, k2},
                  {S::freq, k3}}},
        TripCase{Model::QX63F0506,
                 {{S::lock7, k3}, {S::lock8, k2}, {S::lock9, k2}, {S::lock10, {"3", "5", "6", "7"}}, {S::lock11, k2},
                  {S::lock12, {"2", "7"}}, {S::lock13, k2}, {S::lock14, {"3", "4", "5", "6", "7", "8"}},
                  {S::lock15, k2}, {S::page0, k2}, {S::page1, k2}, {S::page2, k2}, {S::page3, k2}, {S::freq, k3}}},
        TripCase{Model::QX63F0513,
                 {{S::lock14, k2}, {S::lock15, k2}, {S::page0, k2}, {S::page1, k2}, {S::page2, k3}, {S::page3, k4},
                  {S::page4, k2}, {S::page5, k5}, {S::page6, k2}, {S::page7, k6}}},
        TripCase{Model::QX63F4823,
                 {{S::lock9, k2}, {S::lock10, k2}, {S::lock11, k2}, {S::lock12, k2}, {S::lock13, k3}, {S::lock14, k4},
                  {S::lock15, k2}, {S::page0, k2}, {S::page3, k6}, {S::page4, k2}, {S::page5, {"2", "5", "7", "8"}}}},
        TripCase{Model::QX1176,
                 {{S::lock4, k2}, {S::lock5, k2}, {S::page10, k2}, {S::lock6, k2}, {S::lock7, k4}, {S::lock8, k2},
                  {S::lock10, k4}, {S::lock12, k2}, {S::lock13, k2}, {S::freq, k3}}},
        TripCase{Model::QX1192,
                 {{S::lock8, k3}, {S::lock9, k2}, {S::lock10, k2}, {S::ofreq, k2}, {S::lock11, k2}, {S::lock12, k2},
                  {S::lock13, k2}, {S::Fs, k2}, {S::lock15, k5}, {S::lock14, k2}}}));

} // namespace
