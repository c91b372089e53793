// 8051-type flash codecs with complement pairs and protection nibble bytes, the
// target in lock0 (page0 on QX28F4889).
#include "tests/options/flash_codec_support.h"

namespace {

using namespace flash_test;
using S = Slot;

// Runs check_encode, which compares area and copy bytes one by one and checks the target byte only
// when the case gives one.
class PairsEncode : public FlashTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(PairsEncode, OptionBytesAndTarget) { check_encode(GetParam()); }

// Used for both QX28F0559 and QR28F4356; bytes come in value/complement pairs such as 0x33/0xCC,
// 0xA0/0x5F and 0x30/0xCF.
const Bytes k0559Empty = {{0, 0x33}, {1, 0xCC}, {2, 0xA0},  {3, 0x5F},  {4, 0x17},  {5, 0xE8},  {6, 0x30},
                          {7, 0xCF}, {8, 0xC3}, {9, 0xC3}, {10, 0xC3}, {11, 0xC3}, {12, 0xFF}};
// Used for QX28F4839 and QX28F4869; it differs from k0559Empty only in bytes 0-1 and 6-7.
const Bytes k4839Empty = {{0, 0xF3}, {1, 0x0C}, {2, 0xA0},  {3, 0x5F},  {4, 0x17},  {5, 0xE8},  {6, 0x00},
                          {7, 0xFF}, {8, 0xC3}, {9, 0xC3}, {10, 0xC3}, {11, 0xC3}, {12, 0xFF}};

// Expects 0xFF in each of the first 32 option bytes, in both the area and the copy.
Bytes all_ff() {
    Bytes b;
    for (int k = 0; k < 32; ++k) b.emplace_back(k, 0xFF);
    return b;
}

// With all slots empty, the target byte goes from 0xFF to 0xFD, bit 1 cleared, for every model
// here.
INSTANTIATE_TEST_SUITE_P(
    EmptySlots, PairsEncode,
    ::testing::Values(
        EncodeCase{Model::QX28F0559, {}, k0559Empty, 0xFD}, EncodeCase{Model::QR28F4356, {}, k0559Empty, 0xFD},
        EncodeCase{Model::QX28F4839, {}, k4839Empty, 0xFD}, EncodeCase{Model::QX28F4869, {}, k4839Empty, 0xFD},
        EncodeCase{Model::QX28F0519,
                   {},
                   {{0, 0xF3}, {1, 0x0C}, {2, 0xA0}, {3, 0x5F}, {4, 0x17}, {5, 0xE8}, {6, 0x30}, {7, 0xCF}, {8, 0xC3}},
                   0xFD},
        EncodeCase{Model::QX28F4899, {}, all_ff(), 0xFD},
        EncodeCase{Model::QX28F4889,
                   {},
                   {{0, 0xAC},  {1, 0xFF},  {2, 0x00},  {3, 0x00},  {4, 0xFF},  {5, 0xBF},  {6, 0x40},  {7, 0x40},
                    {8, 0xBF},  {9, 0xFF},  {10, 0x00}, {11, 0x00}, {12, 0xFF}, {13, 0xFF}, {14, 0x00}, {15, 0x00},
                    {16, 0xFF}, {17, 0xBF}, {18, 0x40}, {19, 0x40}, {20, 0xBF}, {21, 0xED}, {22, 0xFF}, {30, 0xFF},
                    {31, 0xFF}},
                   0xFD},
        EncodeCase{Model::QX28F0542,
                   {},
                   {{0, 0x30},  {1, 0xCF},  {2, 0xAF},  {3, 0x50},  {4, 0xD7},  {5, 0x28},  {6, 0xB7},
                    {7, 0x48},  {8, 0xFF},  {9, 0x00},  {10, 0xC3}, {11, 0xC3}, {12, 0xC3}, {13, 0xC3},
                    {14, 0xC3}, {15, 0xF0}, {16, 0xF0}, {17, 0xF0}, {18, 0xFF}},
                   0xFD}));

// On the target byte, lock0 "2" on QX28F0559 and page0 "2" on QX28F4889 give 0xFE, while lock0 "3"
// on QX28F0542 leaves 0xFF. The QX28F0559 case with lock1, lock3, lock6 and lock9 gives 0x12/0xED
// in bytes 0-1 and 4-5 and 0x20/0xDF in bytes 6-7. The first QX28F4889 case turns bytes 1-4 into
// 0xFC, 0x03, 0x03, 0xFC and byte 31 into 0xA5.
INSTANTIATE_TEST_SUITE_P(
    ChosenSlots, PairsEncode,
    ::testing::Values(
        // nibble bytes: "1" 0xF0, "2" 0xE1, other 0xC3
        EncodeCase{Model::QX28F0559, {{S::lock11, "1"}, {S::lock12, "2"}, {S::lock13, "3"}, {S::lock0, "2"}},
                   {{8, 0xF0}, {9, 0xE1}, {10, 0xC3}},
                   0xFE},
        EncodeCase{Model::QX28F0559, {{S::lock1, "1"}, {S::lock3, "2"}, {S::lock6, "1"}, {S::lock9, "1"}},
                   {{0, 0x12}, {1, 0xED}, {4, 0x12}, {5, 0xED}, {6, 0x20}, {7, 0xDF}}},
        // item "1" of lock3 and lock6 is unknown to QR28F4356: else codes
        EncodeCase{Model::QR28F4356, {{S::lock3, "1"}, {S::lock6, "1"}}, {{0, 0x33}, {4, 0x17}}},
        EncodeCase{Model::QX28F4839, {{S::page0, "2"}, {S::lock6, "3"}}, {{0, 0x73}, {1, 0x8C}, {4, 0x14}}},
        // groups of four: true byte, two complements, a copy
        EncodeCase{Model::QX28F4889, {{S::lock0, "1"}, {S::lock15, "1"}, {S::page0, "2"}},
                   {{1, 0xFC}, {2, 0x03}, {3, 0x03}, {4, 0xFC}, {31, 0xA5}},
                   0xFE},
        EncodeCase{Model::QX28F4889, {{S::lock11, "1"}, {S::lock14, "2"}},
                   {{13, 0xBD}, {14, 0x42}, {15, 0x42}, {16, 0xBD}}},
        EncodeCase{Model::QX28F0542, {{S::lock4, "1"}, {S::lock11, "4"}, {S::page0, "1"}, {S::lock0, "3"}},
                   {{2, 0xAC}, {3, 0x53}, {6, 0xB3}, {7, 0x4C}, {14, 0xF0}},
                   0xFF}));

TEST_F(FlashTest, Qx28f4889Byte31ReadsOneOnlyForA5) {
    choose(Model::QX28F4889);
    for (int v : {0xA5, 0x00, 0xFF, 0xA4}) {
        // The area byte stays 0xA5 while only the copy changes, and lock15 follows the copy: 0x00,
        // 0xFF and the near value 0xA4 all read "2".
        copy_ref(31) = static_cast<uint8_t>(v);
        area_ref(31) = 0xA5;
        anal_cfg();
        EXPECT_EQ(ws().lock_message[15], v == 0xA5 ? "1" : "2") << v;
    }
}

TEST_F(FlashTest, Qr28f4356Lock3ItemOneReadsAsFour) {
    choose(Model::QR28F4356);
    // Reading back the else-code byte gives "4", which is why lock3 and lock6 of QR28F4356
    // round-trip only "2", "3" and "4".
    ws().lock_message[3] = "1";
    show_config_byte();
    anal_cfg();
    EXPECT_EQ(ws().lock_message[3], "4");
}

TEST_F(FlashTest, Qx28f0542KeepsLock0AfterALoad) {
    choose(Model::QX28F0542);
    ws().lock_message[0] = "keep";
    // Even with the target byte at 0xFE, decoding leaves QX28F0542's lock0 text untouched, so a
    // loaded image does not overwrite it.
    target() = 0xFE;
    anal_cfg();
    EXPECT_EQ(ws().lock_message[0], "keep");
}

TEST_F(FlashTest, NibbleWithLowBits10KeepsItsSlot) {
    choose(Model::QX28F0559);
    ws().lock_message[11] = "keep";
    // Bits 1-0 of a nibble byte pick the item: 00 is "1" (0xF0), 01 is "2" (0xE1) and 11 is "3"
    // (0xC3). 10 matches none, so 0xD2 leaves the slot as it was.
    area_ref(8) = 0xD2;
    anal_cfg();
    EXPECT_EQ(ws().lock_message[11], "keep");
    area_ref(8) = 0x2D;  // only bits 1-0 count, complement nibble not checked
    anal_cfg();
    EXPECT_EQ(ws().lock_message[11], "2");
}

TEST_F(FlashTest, Qx28f0559TrueBytesFromTheCopyNibblesFromTheArea) {
    choose(Model::QX28F0559);
    // put writes byte 0 as 0x00 and byte 8 as 0xF0 in both places. The area's byte 0 and the
    // copy's byte 8 are then changed, so each slot shows which place it is read from: lock1 and
    // lock3 get "1" from the copy's 0x00, and lock11 gets "1" from the area's 0xF0.
    put({{0, 0x00}, {8, 0xF0}});
    area_ref(0) = 0xFF;
    copy_ref(8) = 0xC3;
    anal_cfg();
    EXPECT_EQ(ws().lock_message[1], "1");
    EXPECT_EQ(ws().lock_message[3], "1");
    EXPECT_EQ(ws().lock_message[11], "1");
}

class PairsRoundTrip : public FlashTest, public ::testing::WithParamInterface<TripCase> {};
TEST_P(PairsRoundTrip, EncodeThenDecodeGivesTheTextsBack) { check_round_trip(GetParam()); }

const std::vector<const char*> k2 = items(2), k3 = items(3), k4 = items(4), k8 = items(8);

INSTANTIATE_TEST_SUITE_P(
    Models, PairsRoundTrip,
    ::testing::Values(
        TripCase{Model::QX28F0559,
                 {{S::lock1, k2}, {S::lock2, k2}, {S::lock3, k4}, {S::lock4, k3}, {S::lock5, k2}, {S::lock6, k4},
                  {S::lock7, k2}, {S::lock9, k2}, {S::lock10, k2}, {S::lock11, k3}, {S::lock12, k3}, {S::lock13, k3},
                  {S::lock14, k3}, {S::lock0, k3}}},
        TripCase{Model::QR28F4356,
                 {{S::lock3, {"2", "3", "4"}}, {S::lock6, {"2", "3", "4"}}, {S::lock4, k3}, {S::lock0, k3}}},
        TripCase{Model::QX28F4839,
                 {{S::page0, k3}, {S::lock1, k2}, {S::lock2, k2}, {S::lock3, k4}, {S::lock4, k3}, {S::lock5, k2},
                  {S::lock6, k4}, {S::lock7, k2}, {S::lock11, k3}, {S::lock14, k3}, {S::lock0, k3}}},
        TripCase{Model::QX28F0519,
                 {{S::page0, k3}, {S::lock6, k4}, {S::lock9, k2}, {S::lock10, k2}, {S::lock0, k3}}},
        TripCase{Model::QX28F4899, {{S::lock0, k3}}},
        TripCase{Model::QX28F4889,
                 {{S::page0, k3}, {S::lock0, k4}, {S::lock1, k2}, {S::lock2, k2}, {S::lock3, k4}, {S::lock4, k4},
                  {S::lock6, k4}, {S::lock7, k4}, {S::lock8, k2}, {S::lock9, k2}, {S::lock10, k2}, {S::lock11, k3},
                  {S::lock12, k3}, {S::lock13, k3}, {S::lock14, k3}, {S::lock15, k2}}},
        TripCase{Model::QX28F0542,
                 {{S::lock1, k4}, {S::lock2, k2}, {S::lock3, k3}, {S::info1, k4}, {S::lock4, k4}, {S::lock5, k4},
                  {S::lock6, k2}, {S::lock7, {"3", "4", "5", "8"}}, {S::lock8, k2}, {S::lock9, k2}, {S::lock10, k2},
                  {S::lock11, k8}, {S::info2, k3}, {S::info4, k4}, {S::info5, k2}, {S::lock12, k3}, {S::lock13, k3},
                  {S::lock14, k3}, {S::lock15, k3}, {S::page0, k3}}}));

} // namespace
