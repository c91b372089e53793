// The bit-field codecs QX28F4829, QX63F0526 and QX63T0528: fields chosen by the
// first character of their slot.
#include "options/option_codecs.h"
#include "tests/options/flash_codec_support.h"

namespace {

using namespace flash_test;
using S = Slot;

// Each encode case picks a model, writes texts into some slots, and hands the expectations to
// check_encode; the same fixture serves the empty-slot and chosen-slot suites below.
class BitFieldEncode : public FlashTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(BitFieldEncode, OptionBytesAndTarget) { check_encode(GetParam()); }

// Builds a byte list for the expectations: the values of first go to indices 0, 1, 2 and so on,
// and then every index from fill_from through 31 gets fill. For example, listed({}, 0, 0x00) gives
// all 32 indices as 0x00, and the QX28F4829 row below gives sixteen values followed by 0xFF for
// indices 16 to 31. If first is longer than fill_from, the same indices are listed twice.
Bytes listed(std::initializer_list<int> first, int fill_from, int fill) {
    Bytes b;
    int k = 0;
    for (int v : first) b.emplace_back(k++, v);
    for (k = fill_from; k < 32; ++k) b.emplace_back(k, fill);
    return b;
}

// With no slot chosen, the encoders must still produce a full 32-byte pattern. Each expected list
// therefore covers indices 0 to 31. Only the QX28F4829 case also passes a further expected value
// after its bytes.
INSTANTIATE_TEST_SUITE_P(
    EmptySlots, BitFieldEncode,
    ::testing::Values(
        EncodeCase{Model::QX28F4829,
                   {},
                   listed({0x00, 0xFF, 0x00, 0xFF, 0x01, 0xFE, 0x00, 0xFF, 0x00, 0xFF, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0,
                           0xF0},
                          16, 0xFF),
                   0xF8},
        EncodeCase{Model::QX63F0526, {}, listed({}, 0, 0x00)},
        EncodeCase{Model::QX63T0528,
                   {},
                   listed({0xE5, 0xA5, 0x10, 0x84, 0xD8, 0x7C, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xBF, 0xFF, 0x7F, 0xFF,
                           0xBF, 0xFF, 0x7F},
                          18, 0xFF)}));

// Each pair is an option-byte index and the value the encoder must leave there. For example,
// lock12 set to "2" on QX28F4829 must give byte 10 as 0xE1.
INSTANTIATE_TEST_SUITE_P(
    ChosenSlots, BitFieldEncode,
    ::testing::Values(
        EncodeCase{Model::QX28F4829, {{S::lock12, "2"}}, {{10, 0xE1}}},
        EncodeCase{Model::QX28F4829, {{S::page0, "3"}}, {{14, 0xD2}, {15, 0xD2}}},
        // only the first character counts: "12" is "1", "3x" is "3"
        EncodeCase{Model::QX28F4829, {{S::lock13, "12"}, {S::lock14, "3x"}}, {{11, 0xF0}, {12, 0xD2}}},
        EncodeCase{Model::QX28F4829, {{S::lock1, "2"}, {S::lock2, "3"}, {S::lock4, "6"}},
                   {{2, 0xA0}, {3, 0x5F}, {4, 0x05}, {5, 0xFA}}},
        // the target boxes are whole texts: "1" only
        EncodeCase{Model::QX28F4829, {{S::info1, "1"}, {S::info2, "10"}, {S::info3, "1"}}, {}, 0x05, 0x00},
        EncodeCase{Model::QX63F0526, {{S::page0, "8"}}, {{6, 0x80}, {7, 0x03}}},
        EncodeCase{Model::QX63F0526, {{S::lock15, "3"}, {S::page8, "4"}, {S::info2, "2"}},
                   {{6, 0x60}, {12, 0x04}, {27, 0x01}}},
        // a trim wider than its field also sets the bits above it in the byte
        EncodeCase{Model::QX63F0526, {{S::page9, "FF"}, {S::page12, "3F"}}, {{14, 0xFF}, {18, 0x3F}}},
        // page11 is cut to ten bits
        EncodeCase{Model::QX63F0526, {{S::page11, "FFFF"}}, {{16, 0xFF}, {17, 0x03}}},
        EncodeCase{Model::QX63T0528, {{S::lock3, "3"}}, {{2, 0x13}}},
        EncodeCase{Model::QX63T0528, {{S::lock7, "6"}, {S::lock6, "10"}}, {{2, 0x90}, {3, 0x87}}},
        EncodeCase{Model::QX63T0528, {{S::lock10, "5"}, {S::lock8, "7"}}, {{3, 0x9C}, {4, 0x25}}}));

// A decode case puts the listed bytes into the image, then names the slot texts that the decoder
// must produce.
struct DecodeCase {
    Model model;
    Bytes bytes;  // in the option area and the copy
    std::vector<std::pair<Slot, const char*>> want;
};
class BitFieldDecode : public FlashTest, public ::testing::WithParamInterface<DecodeCase> {};
// Every slot starts as "keep", so a slot the decoder leaves untouched still reads "keep". An
// expectation of "keep" therefore checks that no text was written for that slot.
TEST_P(BitFieldDecode, SlotTexts) {
    const DecodeCase& c = GetParam();
    choose(c.model);
    for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)) = "keep";
    put(c.bytes);
    anal_cfg();
    for (auto [s, t] : c.want) EXPECT_EQ(slot_text(s), t) << slot_name(s);
}
// The lock10 rows differ only in byte 4. 0x25 and 0x05 decode to texts, and so does 0xFD, which
// shares the low bits of 0x05. 0xF9 leaves the slot unset, which shows that both the low field and
// the bits above it are checked.
INSTANTIATE_TEST_SUITE_P(
    Images, BitFieldDecode,
    ::testing::Values(
        DecodeCase{Model::QX63T0528, {{2, 0x12}}, {{S::lock3, "3"}}},
        DecodeCase{Model::QX63T0528, {{2, 0x00}, {3, 0x00}}, {{S::lock6, "keep"}, {S::lock8, "keep"}}},
        // lock7: (1, 01) has no text
        DecodeCase{Model::QX63T0528, {{2, 0x80}, {3, 0x01}}, {{S::lock7, "keep"}}},
        // lock10: 101 is "5" only with 00 and 001 above it
        DecodeCase{Model::QX63T0528, {{4, 0x25}}, {{S::lock10, "5"}}},
        DecodeCase{Model::QX63T0528, {{4, 0x05}}, {{S::lock10, "4"}}},
        DecodeCase{Model::QX63T0528, {{4, 0xFD}}, {{S::lock10, "4"}}},
        DecodeCase{Model::QX63T0528, {{4, 0xF9}}, {{S::lock10, "keep"}}},
        DecodeCase{Model::QX28F4829, {{10, 0xD3}, {4, 0x00}}, {{S::lock12, "keep"}, {S::lock4, "keep"}}},
        DecodeCase{Model::QX63F0526, {{8, 0x00}, {12, 0x03}}, {{S::page2, "1"}, {S::page4, "1"}, {S::page8, "keep"}}},
        DecodeCase{Model::QX63F0526, {{14, 0xFF}, {16, 0x55}, {17, 0xFE}}, {{S::page9, "1F"}, {S::page11, "0255"}}}));

// The whole copy is preset to 0xFF, so any of the 64 bytes that calc_cfg_QX63F0526 does not clear
// stays 0xFF and stops the test. The failing index is printed.
TEST_F(FlashTest, Qx63f0526ClearsAllSixtyFourBytes) {
    choose(Model::QX63F0526);
    ws().config_option.fill(0xFF);
    calc_cfg_QX63F0526();
    for (int k = 0; k < 64; ++k) ASSERT_EQ(ws().config_option[static_cast<size_t>(k)], 0x00) << k;
}

// Only the target byte is set before decoding. The decode must spread 0xA9 over the three info
// boxes as "1", "2" and "2".
TEST_F(FlashTest, Qx28f4829TargetByteFromTheBoxes) {
    choose(Model::QX28F4829);
    target() = 0xA9;
    anal_cfg();
    EXPECT_EQ(ws().info_message[1], "1");
    EXPECT_EQ(ws().info_message[2], "2");
    EXPECT_EQ(ws().info_message[3], "2");
}

// Each round-trip case lists, per slot, the texts that check_round_trip must encode and then read
// back unchanged.
class BitFieldRoundTrip : public FlashTest, public ::testing::WithParamInterface<TripCase> {};
TEST_P(BitFieldRoundTrip, EncodeThenDecodeGivesTheTextsBack) { check_round_trip(GetParam()); }

// These are the shared text lists, named by the count passed to items. Slots whose texts are hex
// values, such as page9 or page11, get their own lists below.
const std::vector<const char*> k2 = items(2), k3 = items(3), k4 = items(4), k6 = items(6), k7 = items(7),
                               k8 = items(8);

// On QX28F4829, lock4 round-trips only "2", "4", "5" and "6". On QX63F0526, page11 uses "03FF" as
// its widest value, which matches the ten-bit cut that the encode case above shows.
INSTANTIATE_TEST_SUITE_P(
    Models, BitFieldRoundTrip,
    ::testing::Values(
        TripCase{Model::QX28F4829,
                 {{S::lock1, k2}, {S::lock2, k3}, {S::lock3, k2}, {S::lock4, {"2", "4", "5", "6"}}, {S::lock5, k2},
                  {S::lock6, k4}, {S::lock7, k2}, {S::lock8, k2}, {S::lock9, k2}, {S::lock10, k4}, {S::lock11, k2},
                  {S::lock12, k3}, {S::lock13, k3}, {S::lock14, k3}, {S::lock15, k3}, {S::page0, k3}, {S::info1, k2},
                  {S::info2, k2}, {S::info3, k2}}},
        TripCase{Model::QX63F0526,
                 {{S::lock0, k2},   {S::lock1, k2},   {S::lock2, k2},   {S::lock3, k2},   {S::lock4, k2},
                  {S::lock5, k2},   {S::lock6, k2},   {S::lock7, k2},   {S::lock8, k2},   {S::lock9, k2},
                  {S::lock10, k2},  {S::lock11, k2},  {S::lock12, k2},  {S::lock13, k2},  {S::lock14, k2},
                  {S::lock15, k3},  {S::page0, k8},   {S::page1, k2},   {S::page2, k8},   {S::page3, k2},
                  {S::page4, k8},   {S::page5, k2},   {S::page6, k2},   {S::page7, k2},   {S::page8, k4},
                  {S::page9, {"00", "1F"}}, {S::page10, {"00", "15"}}, {S::page11, {"0000", "03FF", "0155"}},
                  {S::page12, {"00", "0F"}}, {S::page13, {"00", "1F"}}, {S::page14, {"00", "7F"}},
                  {S::page15, {"00", "2A"}}, {S::info0, {"00", "7F"}}, {S::info1, {"00", "FF"}}, {S::info2, k2}}},
        TripCase{Model::QX63T0528,
                 {{S::lock3, k3}, {S::lock4, k2}, {S::lock5, k2}, {S::lock6, k6}, {S::lock7, k6}, {S::lock8, k7},
                  {S::lock9, k2}, {S::lock10, k7}, {S::lock13, k2}, {S::lock14, k2}}}));

} // namespace
