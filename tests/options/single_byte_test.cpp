// The single-byte codecs: option byte 0 for given slots, and encode-then-decode
// giving back every slot text that the dialogs write.
#include "core/option_slots.h"
#include "options/option_dispatch.h"
#include "tests/support/test_support.h"
#include "tests/support/memory_map.h"

#include <map>
#include <utility>
#include <vector>

using testing_support::select_model;

namespace {

// Fixture for the single-byte codec tests. Each test or loop pass calls choose first, so it starts
// from a buffer that earlier steps cannot have touched.
class SingleByteTest : public testing_support::StateTest {
protected:
    // Selects the model, then fills the whole file buffer with 0xFF, then lays out the memory map.
    // Any byte a test does not write therefore reads as 0xFF.
    void choose(Model m) {
        select_model(m);
        ws().file_buf.fill(0xFF);
        testing_support::lay_out_memory_map();
    }
    // Option byte 0 is the file-buffer byte at config_addr_start. The encoder writes it and the
    // decoder reads it back.
    uint8_t area0() const { return ws().file_buf[ws().config_addr_start]; }
};

// ---- option byte 0 for given slot texts ------------------------------------------

struct ByteCase {
    Model model;
    std::vector<std::pair<Slot, const char*>> slots;  // all other slots empty
    // Expected value of both the byte at config_addr_start and the byte at config_pwaddr_start
    // after encoding.
    uint8_t byte0;
};

class EncodeByteTest : public SingleByteTest, public ::testing::WithParamInterface<ByteCase> {};

// Writes the case's slot texts and runs the encoder (show_config_byte). The primary byte and its
// copy must both equal byte0. config_option entries 1 to 31 must stay 0xFF, so these codecs write
// no option byte past the first; entry 0 is not checked.
TEST_P(EncodeByteTest, OptionByteZero) {
    const ByteCase& c = GetParam();
    choose(c.model);
    for (auto [s, t] : c.slots) slot_text(s) = t;
    show_config_byte();
    EXPECT_EQ(area0(), c.byte0) << model_name(c.model);
    EXPECT_EQ(ws().file_buf[ws().config_pwaddr_start], c.byte0);
    for (int i = 1; i < 32; ++i) ASSERT_EQ(ws().config_option[i], 0xFF) << i;
}

using S = Slot;
// Option byte 0 for each model when no slot text is set. Each model's ChosenSlots cases change
// this base value.
INSTANTIATE_TEST_SUITE_P(
    EmptySlots, EncodeByteTest,
    ::testing::Values(ByteCase{Model::VK62P83, {}, 0xBB}, ByteCase{Model::QX35P69, {}, 0xBB},
                      ByteCase{Model::QX35T58, {}, 0xBB}, ByteCase{Model::VZ62P53, {}, 0xFF},
                      ByteCase{Model::VZ33P89, {}, 0xFF}, ByteCase{Model::QX35P64, {}, 0xFF},
                      ByteCase{Model::QX85P04, {}, 0xFF}, ByteCase{Model::QX35P74, {}, 0xFF},
                      ByteCase{Model::QX85P587, {}, 0xFF}, ByteCase{Model::QX85P88, {}, 0xFF},
                      ByteCase{Model::QX85P58, {}, 0xFF}, ByteCase{Model::VZ62P53R, {}, 0xEF},
                      ByteCase{Model::VZ33P79, {}, 0xF3}, ByteCase{Model::VZ33P53, {}, 0xF8},
                      ByteCase{Model::VZ33P54, {}, 0xF8}, ByteCase{Model::QX35P39B, {}, 0xE3},
                      ByteCase{Model::QX35P33, {}, 0xF4}, ByteCase{Model::QX35P53B, {}, 0xA4},
                      ByteCase{Model::QX35P59, {}, 0xA4}));

// Worked example for the VZ33P53 osc cases: the empty base is 0xF8, "101" gives 0xFD = 0xF8 + 5,
// and "1000" gives 0xF8 + 8. For VZ62P53, "53" clears only the 0x04 bit of the empty 0xFF, while
// "74" leaves the byte at its empty value.
INSTANTIATE_TEST_SUITE_P(
    ChosenSlots, EncodeByteTest,
    ::testing::Values(
        // freq 2 -> bit 6, lvr ON -> bit 5 clear, LCD ON -> bit 2 set, RC4 01, protected
        ByteCase{Model::VK62P83, {{S::freq, "2"}, {S::lvr, "ON"}, {S::LCD, "ON"}, {S::xt, "RC4"}, {S::pw, "ON"}}, 0x5D},
        ByteCase{Model::VZ62P53, {{S::cw, "53"}}, 0xFB},
        ByteCase{Model::VZ62P53, {{S::cw, "74"}}, 0xFF},  // "74" is the default arm
        ByteCase{Model::QX85P58, {{S::cw, "06"}, {S::pl, "N"}, {S::p12f, "OFF"}}, 0xC8},
        ByteCase{Model::VZ33P89, {{S::Fs, "01"}, {S::Fsys, "10"}, {S::lvr, "OFF"}}, 0xE6},
        ByteCase{Model::VZ33P53, {{S::osc, "101"}}, 0xFD},
        ByteCase{Model::VZ33P53, {{S::osc, "1000"}}, 0x00},  // 0xF8 + 8 wraps to 0x00
        ByteCase{Model::QX85P587, {{S::xt, "2M"}, {S::p12f, "ON"}}, 0x9F},
        ByteCase{Model::QX35P33, {{S::ofreq, "2"}, {S::xt, "XT"}, {S::p12f, "OFF"}}, 0xDF},
        ByteCase{Model::QX85P04, {{S::xt, "XT"}, {S::pw, "ON"}}, 0x3F},
        ByteCase{Model::VK62P83, {{S::lvr, "on"}}, 0xBB}));  // case matters: default arm

// VZ33P79 has no code of its own for LP or HS. The encoder stores both as clock code 01 in the low
// two bits and rewrites xt_message to "RC1". For that reason LP and HS are left out of this
// model's round trip.
TEST_F(SingleByteTest, Vz33p79StoresLpAndHsAsRc1) {
    for (const char* t : {"LP", "HS"}) {
        choose(Model::VZ33P79);
        ws().xt_message = t;
        show_config_byte();
        EXPECT_EQ(area0() & 0x03, 0x01);
        EXPECT_EQ(ws().xt_message, "RC1");
    }
}

// ---- decoder details ---------------------------------------------------------------

TEST_F(SingleByteTest, Vk62p83DecodesClockAndTakesProtectionFromTheCopy) {
    // Between the two decodes, the primary byte changes only in bit 0 (0x02 to 0x03), turning RC8
    // into XT. The copy changes only in bit 7 (0x7F to 0xFF), turning protection ON into OFF.
    choose(Model::VK62P83);
    ws().file_buf[ws().config_addr_start] = 0x02;
    ws().file_buf[ws().config_pwaddr_start] = 0x7F;
    anal_cfg();
    EXPECT_EQ(ws().xt_message, "RC8");
    EXPECT_EQ(ws().pw_message, "ON");
    ws().file_buf[ws().config_addr_start] = 0x03;
    ws().file_buf[ws().config_pwaddr_start] = 0xFF;
    anal_cfg();
    EXPECT_EQ(ws().xt_message, "XT");
    EXPECT_EQ(ws().pw_message, "OFF");
}

// 0xFA has low bits 010. For VZ33P53 that value has no text, so the slot keeps whatever it held.
// For VZ33P54, 0xFE (low bits 110) decodes to "100". That matches the VZ33P54 round trip, where
// "100" is encoded and read back.
TEST_F(SingleByteTest, OscillatorValuesWithoutTextKeepTheSlot) {
    choose(Model::VZ33P53);
    ws().osc_message = "keep";
    ws().file_buf[ws().config_addr_start] = 0xFA;  // 010
    anal_cfg();
    EXPECT_EQ(ws().osc_message, "keep");
    choose(Model::VZ33P54);
    ws().file_buf[ws().config_addr_start] = 0xFE;  // 110
    anal_cfg();
    EXPECT_EQ(ws().osc_message, "100");
}

// Every slot is set to "x" and both bytes to 0x00, then decoded. For these three models no slot
// may change. None of them has a round-trip case, even though QX85P587's encoder does take xt and
// p12f.
TEST_F(SingleByteTest, EmptyDecodersChangeNoSlot) {
    for (Model m : {Model::QX35P64, Model::QX85P587, Model::QX35P59}) {
        choose(m);
        for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)) = "x";
        ws().file_buf[ws().config_addr_start] = 0x00;
        ws().file_buf[ws().config_pwaddr_start] = 0x00;
        anal_cfg();
        for (int i = 0; i < kSlotCount; ++i) ASSERT_EQ(slot_text(static_cast<Slot>(i)), "x") << model_name(m);
    }
}

// The primary byte stays at the erased value 0xFF while both texts come out set. So the decoder
// reads xt and pw from the copy. 0x3F is also what a ChosenSlots case encodes for XT with
// protection ON.
TEST_F(SingleByteTest, Qx85p04ReadsEverythingFromTheCopy) {
    choose(Model::QX85P04);
    ws().file_buf[ws().config_addr_start] = 0xFF;
    ws().file_buf[ws().config_pwaddr_start] = 0x3F;
    anal_cfg();
    EXPECT_EQ(ws().xt_message, "XT");
    EXPECT_EQ(ws().pw_message, "ON");
}

// The test expects both fields to read as zero from 0xF0. The dialogs write only 01, 10 and 11 for
// them, so zero has no text and the slots keep their previous "keep".
TEST_F(SingleByteTest, VzFsFieldWithZeroBitsKeepsTheSlot) {
    choose(Model::VZ33P89);
    ws().Fs_message = ws().Fsys_message = "keep";
    ws().file_buf[ws().config_addr_start] = 0xF0;
    anal_cfg();
    EXPECT_EQ(ws().Fs_message, "keep");
    EXPECT_EQ(ws().Fsys_message, "keep");
}

// ---- round trips ----------------------------------------------------------------

struct Field {
    Slot slot;
    // The first text is the value every other field holds while one field is being varied.
    std::vector<const char*> texts;  // texts that the model's dialog writes
};
struct TripCase {
    Model model;
    std::vector<Field> fields;
};

// Shared text lists: kOnOff for every ON/OFF switch, and kCarrier for the cw slot of VZ62P53,
// VZ62P53R and QX85P58.
const std::vector<const char*> kOnOff = {"ON", "OFF"};
const std::vector<const char*> kCarrier = {"06", "36", "50", "53", "56", "61", "64", "74"};

class RoundTripTest : public SingleByteTest, public ::testing::WithParamInterface<TripCase> {};

// Varies one field at a time. Each text of each field is tested against a fresh buffer, with the
// other fields at their first text. VZ62P53, for example, runs 8 carrier texts plus 2 protection
// texts, so 10 encode-decode passes.
TEST_P(RoundTripTest, EncodeThenDecodeGivesTheTextsBack) {
    const TripCase& c = GetParam();
    for (size_t f = 0; f < c.fields.size(); ++f) {
        for (const char* text : c.fields[f].texts) {
            choose(c.model);
            // every other field at its first text, this one at text
            for (size_t g = 0; g < c.fields.size(); ++g) slot_text(c.fields[g].slot) = c.fields[g].texts[0];
            slot_text(c.fields[f].slot) = text;
            // Taken after assignment and before encoding, so any text the encoder rewrites would
            // show as a mismatch.
            std::map<Slot, std::string> want;
            for (const Field& g : c.fields) want[g.slot] = slot_text(g.slot);
            show_config_byte();
            // Blanks every tested slot before decoding, so a decoder that skips a field fails
            // instead of passing with the text left behind.
            for (const Field& g : c.fields) slot_text(g.slot) = "";
            anal_cfg();
            for (const Field& g : c.fields)
                EXPECT_EQ(slot_text(g.slot), want[g.slot]) << model_name(c.model) << " " << slot_name(g.slot);
        }
    }
}

// One case per model, named after the model. The dialogs for QX35P53B write "2.1v" and "3.6v" in
// lower case, and the decoder must give that case back. QX35P64, QX85P587 and QX35P59, whose
// decoders change no slot, have no case here.
INSTANTIATE_TEST_SUITE_P(
    Models, RoundTripTest,
    ::testing::Values(
        TripCase{Model::VK62P83,
                 {{S::xt, {"RC2", "RC4", "RC8", "XT"}}, {S::lvr, kOnOff}, {S::lvrs, {"2.1V", "3.6V"}},
                  {S::LCD, kOnOff}, {S::p12f, kOnOff}, {S::freq, {"1", "2"}}, {S::pw, kOnOff}}},
        TripCase{Model::QX35P69,
                 {{S::xt, {"RC2", "RC4", "RC8", "XT"}}, {S::lvr, kOnOff}, {S::lvrs, {"2.1V", "3.6V"}},
                  {S::LCD, kOnOff}, {S::p12f, kOnOff}, {S::freq, {"1", "2"}}, {S::pw, kOnOff}}},
        TripCase{Model::QX35T58,
                 {{S::xt, {"RC2", "RC4", "RC8", "XT"}}, {S::lvr, kOnOff}, {S::lvrs, {"2.1V", "3.6V"}},
                  {S::LCD, kOnOff}, {S::p12f, kOnOff}, {S::freq, {"1", "2"}}, {S::pw, kOnOff}}},
        TripCase{Model::VZ62P53, {{S::cw, kCarrier}, {S::pw, kOnOff}}},
        TripCase{Model::VZ33P79,
                 {{S::xt, {"XT", "RC1", "RC2", "RC3"}}, {S::p12f, kOnOff}, {S::lvr, kOnOff}, {S::pw, kOnOff}}},
        TripCase{Model::VZ33P89,
                 {{S::LCD, kOnOff}, {S::lvr, kOnOff}, {S::Fs, {"01", "10", "11"}}, {S::Fsys, {"01", "10", "11"}},
                  {S::pw, kOnOff}}},
        TripCase{Model::VZ33P53,
                 {{S::lvr, kOnOff}, {S::lvrs, {"2.1V", "3.6V"}}, {S::p12f, kOnOff},
                  {S::osc, {"001", "011", "110", "111"}}, {S::pw, kOnOff}}},
        TripCase{Model::VZ33P54,
                 {{S::lvr, kOnOff}, {S::lvrs, {"2.1V", "3.6V"}}, {S::p12f, kOnOff},
                  {S::osc, {"000", "001", "010", "011", "100", "101"}}, {S::pw, kOnOff}}},
        TripCase{Model::VZ62P53R, {{S::pl, kOnOff}, {S::xt, {"XT", "RC"}}, {S::cw, kCarrier}, {S::pw, kOnOff}}},
        TripCase{Model::QX35P39B,
                 {{S::lvrs, {"2.1V", "3.6V"}}, {S::freq, {"1", "2"}}, {S::p12f, kOnOff}, {S::lvr, kOnOff},
                  {S::xt, {"XT", "RC1", "RC2", "RC3"}}, {S::pw, kOnOff}}},
        TripCase{Model::QX85P04, {{S::xt, {"XT", "RC4"}}, {S::pw, kOnOff}}},
        TripCase{Model::QX35P74,
                 {{S::LCD, kOnOff}, {S::lvr, kOnOff}, {S::xt, {"RC2", "RC1"}}, {S::pw, kOnOff}}},
        TripCase{Model::QX35P33,
                 {{S::ofreq, {"1", "2", "3", "4"}}, {S::p12f, kOnOff}, {S::LCD, kOnOff},
                  {S::xt, {"RC2", "RC4", "RC8", "XT"}}, {S::pw, kOnOff}}},
        TripCase{Model::QX35P53B,
                 {{S::freq, {"1", "2"}}, {S::lvr, kOnOff}, {S::lvrs, {"2.1v", "3.6v"}}, {S::p12f, kOnOff},
                  {S::LCD, kOnOff}, {S::xt, {"RC2", "XT", "RC4", "RC8"}}, {S::pw, kOnOff}}},
        TripCase{Model::QX85P88, {{S::pw, kOnOff}}},
        TripCase{Model::QX85P58,
                 {{S::p12f, kOnOff}, {S::pl, {"N", "P"}}, {S::xt, {"XT", "RC"}}, {S::cw, kCarrier}, {S::pw, kOnOff}}}),
    [](const ::testing::TestParamInfo<TripCase>& info) { return std::string(model_name(info.param.model)); });

} // namespace
