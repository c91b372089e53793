// Flash codecs with the programming target in lock7: option bytes 0, 2 and 4 with
// their complements, decoded from the option copy.
#include "tests/options/flash_codec_support.h"

namespace {

using namespace flash_test;
using S = Slot;

// Same case shape as the other encode tests; here the target comes from lock7 and lock8.
class LockTargetEncode : public FlashTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(LockTargetEncode, OptionBytesAndTarget) { check_encode(GetParam()); }

// Each odd byte is the bitwise complement of the even byte before it: 0x70 ^ 0xFF = 0x8F, 0xB6 ^
// 0xFF = 0x49 and 0xBC ^ 0xFF = 0x43.
const Bytes k0696Empty = {{0, 0x70}, {1, 0x8F}, {2, 0xB6}, {3, 0x49}, {4, 0xBC}, {5, 0x43}, {6, 0xFF}};

// QX63F0503 expects only bytes 0, 2 and 4 without complements, and QX1151 and QX1185 check only
// byte 4.
INSTANTIATE_TEST_SUITE_P(
    EmptySlots, LockTargetEncode,
    ::testing::Values(
        // every field at its else code; the target loses bit 1 (flash only)
        EncodeCase{Model::QX63F0696, {}, k0696Empty, 0xFD}, EncodeCase{Model::QX63F0698, {}, k0696Empty, 0xFD},
        EncodeCase{Model::QX63F0693, {}, k0696Empty, 0xFD},
        EncodeCase{Model::QX63F0508, {}, {{0, 0x70}, {1, 0x8F}, {2, 0xB7}, {3, 0x48}, {4, 0xBF}, {5, 0x40}}, 0xFD},
        EncodeCase{Model::QX63F0863, {}, {{0, 0x70}, {1, 0x8F}, {2, 0xBF}, {3, 0x40}, {4, 0xFF}, {5, 0x00}}, 0xFD},
        EncodeCase{Model::QX63F0503, {}, {{0, 0x70}, {2, 0xBF}, {4, 0xFF}}, 0xFD},
        EncodeCase{Model::QX63F0833, {}, {{0, 0x70}, {1, 0x8F}, {2, 0xB6}, {3, 0x49}, {4, 0xBF}, {5, 0x40}}, 0xFD},
        EncodeCase{Model::QX1151, {}, {{4, 0xBF}}, 0xFD}, EncodeCase{Model::QX1185, {}, {{4, 0xBF}}, 0xFD}));

// The fifth value gives the target byte before encoding. 0xFA clears bits 0 and 2, and with lock7
// "3" a starting 0xF8 stays 0xF8. In the QX63F0863 case the complement pairs still hold: 0x3F/0xC0
// and 0x3C/0xC3.
INSTANTIATE_TEST_SUITE_P(
    ChosenSlots, LockTargetEncode,
    ::testing::Values(
        EncodeCase{Model::QX63F0696,
                   {{S::lock0, "3"}, {S::lock1, "1"}, {S::lock2, "2"}, {S::lock3, "1"}, {S::lock6, "3"},
                    {S::lock7, "2"}, {S::lock8, "2"}},
                   {{0, 0x20}, {1, 0xDF}, {2, 0x12}, {3, 0xED}, {4, 0xB8}, {5, 0x47}},
                   0xFA},  // EEPROM only, boot loader off
        // the target encoder only clears bits: "3" keeps whatever the byte held
        EncodeCase{Model::QX63F0696, {{S::lock7, "3"}}, {}, 0xFE, 0xFE},
        EncodeCase{Model::QX63F0696, {{S::lock7, "3"}, {S::lock8, "1"}}, {}, 0xF8, 0xF8},
        EncodeCase{Model::QX63F0508, {{S::lock3, "2"}, {S::lock6, "4"}}, {{2, 0xB6}, {3, 0x49}, {4, 0xBC}}, 0xFD},
        EncodeCase{Model::QX63F0863,
                   {{S::lock1, "1"}, {S::lock12, "2"}, {S::lock6, "1"}, {S::lock8, "1"}, {S::lock7, "1"}},
                   {{2, 0x3F}, {3, 0xC0}, {4, 0x3C}, {5, 0xC3}},
                   0xFD},
        EncodeCase{Model::QX63F0833, {{S::lock6, "1"}}, {{4, 0xBC}, {5, 0x43}}, 0xFD}));

class LockTargetRoundTrip : public FlashTest, public ::testing::WithParamInterface<TripCase> {};
TEST_P(LockTargetRoundTrip, EncodeThenDecodeGivesTheTextsBack) { check_round_trip(GetParam()); }

// Lists shared by the round-trip cases below.
const std::vector<const char*> k2 = items(2), k3 = items(3), k4 = items(4), k6 = items(6);

INSTANTIATE_TEST_SUITE_P(
    Models, LockTargetRoundTrip,
    ::testing::Values(
        TripCase{Model::QX63F0696,
                 {{S::lock0, k6}, {S::lock1, k2}, {S::lock2, k3}, {S::lock3, k2}, {S::lock4, k2}, {S::lock5, k2},
                  {S::lock6, k4}, {S::lock7, k3}, {S::lock8, k2}}},
        TripCase{Model::QX63F0508,
                 {{S::lock0, k6}, {S::lock1, k2}, {S::lock2, k3}, {S::lock3, k2}, {S::lock4, k2}, {S::lock5, k2},
                  {S::lock6, k4}, {S::lock7, k3}}},
        TripCase{Model::QX63F0863,
                 {{S::lock0, k6}, {S::lock1, k2}, {S::lock3, k3}, {S::lock4, k2}, {S::lock5, k2}, {S::lock6, k2},
                  {S::lock8, k2}, {S::lock9, k2}, {S::lock10, k2}, {S::lock11, k2}, {S::lock12, k4}, {S::lock7, k3}}},
        TripCase{Model::QX63F0833,
                 {{S::lock0, k6}, {S::lock1, k2}, {S::lock2, k3}, {S::lock3, k2}, {S::lock4, k2}, {S::lock5, k2},
                  {S::lock6, k4}, {S::lock7, k3}}}));

// With the image all 0xFF, fields whose all-ones code has no text keep "keep". lock7 reads the
// target's bits 1-0 as 11 ("3"), and lock8 reads "1" from bit 2 set.
TEST_F(FlashTest, Qx63f0696BlankImageKeepsFieldsWithoutAllOnesText) {
    choose(Model::QX63F0696);
    for (int i = 0; i <= 8; ++i) ws().lock_message[static_cast<size_t>(i)] = "keep";
    anal_cfg();  // image all 0xFF
    EXPECT_EQ(ws().lock_message[0], "keep");  // 111 has no text
    EXPECT_EQ(ws().lock_message[1], "2");
    EXPECT_EQ(ws().lock_message[2], "3");
    EXPECT_EQ(ws().lock_message[3], "keep");  // 111 has no text
    EXPECT_EQ(ws().lock_message[6], "keep");  // 1111 has no text
    EXPECT_EQ(ws().lock_message[7], "3");
    EXPECT_EQ(ws().lock_message[8], "1");
}

// The area bytes are zeroed so every text must come from the copy. The mismatched copy(1) still
// decodes, which shows complements are not checked. Target 0xF9 gives lock7 "1" and lock8 "2".
TEST_F(FlashTest, Qx63f0696ReadsTheCopyAndIgnoresComplements) {
    choose(Model::QX63F0696);
    for (int k = 0; k < 6; ++k) area_ref(k) = 0x00;
    copy_ref(0) = 0x50;  // lock0 101
    copy_ref(1) = 0x50;  // a complement that does not match
    copy_ref(2) = 0x16;  // lock1 0, lock2 01, lock3 110
    copy_ref(4) = 0x88;  // lock4 0, lock5 0, lock6 1000
    target() = 0xF9;     // 01: flash, bit 2 clear: boot loader off
    anal_cfg();
    EXPECT_EQ(ws().lock_message[0], "6");
    EXPECT_EQ(ws().lock_message[1], "1");
    EXPECT_EQ(ws().lock_message[2], "2");
    EXPECT_EQ(ws().lock_message[3], "2");
    EXPECT_EQ(ws().lock_message[4], "1");
    EXPECT_EQ(ws().lock_message[5], "1");
    EXPECT_EQ(ws().lock_message[6], "3");
    EXPECT_EQ(ws().lock_message[7], "1");
    EXPECT_EQ(ws().lock_message[8], "2");
}

// Bits 1-0 of 0xFC are 00, a target code with no text, so lock7 keeps its text.
TEST_F(FlashTest, TargetByte00LeavesTheTargetSlot) {
    choose(Model::QX63F0508);
    ws().lock_message[7] = "keep";
    target() = 0xFC;
    anal_cfg();
    EXPECT_EQ(ws().lock_message[7], "keep");
}

// Bit 2 leads the lock6 code. 001 has bit 2 clear and no text, while 0xBE gives 110, read as "3".
TEST_F(FlashTest, Qx63f0833ReadsLock6WithBit2InFront) {
    choose(Model::QX63F0833);
    ws().lock_message[6] = "keep";
    copy_ref(4) = 0xB9;  // bits 2-0 001: bit 2 clear, no text
    anal_cfg();
    EXPECT_EQ(ws().lock_message[6], "keep");
    copy_ref(4) = 0xBE;  // 110
    anal_cfg();
    EXPECT_EQ(ws().lock_message[6], "3");
}

} // namespace
