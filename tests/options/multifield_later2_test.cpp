// Later multi-field layouts: QX65P7365, QX65P7375, QX1153, QX63P2383, QX63P2363,
// QX63P0636, QX65P7545, QX62P0598 (with QX1152, QX62P7538, QX3033), and the
// calibration windows and mode byte that some of them write into the image.
#include "tests/options/codec_cases.h"

using namespace codec_cases;
using S = Slot;

namespace {

// Parameterised fixture over EncodeCase rows; each row is passed whole to run_encode from
// CodecTest.
class LaterEncode : public CodecTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(LaterEncode, OptionBytes) { run_encode(GetParam()); }

// Expected bytes are written as a string of hex pairs starting at byte 0, where -- marks a
// position the row leaves open. Rows such as "QX63P2383 lvrs 2 is other" give only leading bytes.
// "QX65P7375 empty" sets cw 1 and differs from QX65P7365 empty only in byte 0 (FB against FF). The
// QX62P7538, QX1152 and QX3033 rows check byte 6 to show the difference their names give: FF for
// QX62P7538, DF for QX1152, and D5 for QX3033 with pl 2.
INSTANTIATE_TEST_SUITE_P(
    Tables, LaterEncode,
    ::testing::Values(
        EncodeCase{"QX65P7365 empty", Model::QX65P7365, {}, "FF 25 E7 1F FF 15 FF 1F FF"},
        EncodeCase{"QX65P7375 empty", Model::QX65P7375, {{S::cw, "1"}}, "FB 25 E7 1F FF 15 FF 1F FF"},
        EncodeCase{"QX65P7365 items", Model::QX65P7365,
                   {{S::cw, "3"}, {S::lvrs, "2.0v"}, {S::wdt, "ON"}, {S::Fsys, "2"}, {S::lock1, "3"}, {S::Fs, "4"},
                    {S::pw, "ON"}, {S::lvr, "ON"}},
                   "FA 25 5A 14 FF 15 F3"},
        EncodeCase{"QX1153 empty", Model::QX1153, {}, "FC A5 40 7C 88 70 7F 78 00 49 FF 7F FF 7E 7F 6E"},
        EncodeCase{"QX1153 items", Model::QX1153,
                   {{S::cw, "2"}, {S::wdt, "OF"}, {S::Fs, "3"}, {S::xt, "8M"}, {S::p12f, "ON"}, {S::page12, "1"},
                    {S::lvrs, "1"}, {S::pw, "1"}},
                   "FD -- -- -- -- -- -- -- -- -- -- -- 2D 77 78 4E"},
        EncodeCase{"QX63P2383 empty", Model::QX63P2383, {}, "73 DF FF FF DD DD FF FF E6"},
        EncodeCase{"QX63P2383 lvrs 2 is other", Model::QX63P2383, {{S::lvrs, "2"}, {S::Fs, "6"}}, "77 FF"},
        EncodeCase{"QX63P2383 items", Model::QX63P2383,
                   {{S::lvrs, "10"}, {S::lvd, "1"}, {S::Fsys, "2"}, {S::cw, "2"}, {S::lvr, "2"}},
                   "-- C7 -- -- F1 F9 -- -- D5"},
        EncodeCase{"QX63P2363 empty", Model::QX63P2363, {}, "FF A5 FF 57 BF BF 7F 78 C4"},
        EncodeCase{"QX63P2363 lock1", Model::QX63P2363, {{S::lock1, "1"}, {S::wdt, "OFF"}}, "FA -- -- -- -- -- 3F"},
        EncodeCase{"QX63P0636 empty", Model::QX63P0636, {}, "FA A5 FF FF FF FF FF FF E3 7F FF"},
        EncodeCase{"QX63P0636 items", Model::QX63P0636,
                   {{S::Fs, "5"}, {S::xt, "4M"}, {S::lvrs, "15"}, {S::pw, "ON"}, {S::lvr, "1"}},
                   "-- -- -- -- -- -- -- -- 53 F7 FD"},
        EncodeCase{"QX65P7545 empty", Model::QX65P7545, {}, "FA A5 FF C8 FF FF FF FF F8 FF"},
        EncodeCase{"QX65P7545 osc and lock1", Model::QX65P7545, {{S::osc, "9"}, {S::lock1, "6"}, {S::pl, "2"}},
                   "-- -- 6F D8 -- -- -- -- 6D FE"},
        EncodeCase{"QX62P0598 empty", Model::QX62P0598, {}, "FA A5 FF F8 FF FF FF FF F8 FD"},
        EncodeCase{"QX62P7538 keeps byte 6 bit 5", Model::QX62P7538, {}, "-- -- -- -- -- -- FF"},
        EncodeCase{"QX1152 clears byte 6 bit 5", Model::QX1152, {}, "-- -- -- -- -- -- DF"},
        EncodeCase{"QX3033 clears byte 6 bit 5", Model::QX3033, {{S::pl, "2"}}, "-- -- -- -- -- -- D5 -- F6"},
        EncodeCase{"QX62P0598 LCD 2 whatever lvd", Model::QX62P0598, {{S::LCD, "2"}, {S::lvd, "1"}}, "-- -- -- F9 -- -- -- FE"},
        EncodeCase{"QX62P0598 odsel 2.4V", Model::QX62P0598, {{S::odsel, "2.4V"}, {S::p12f, "1"}, {S::vdsel, "2.7V"}},
                   "6A -- FA -- -- -- -- -- -- F5"}));

// Parameterised fixture over DecodeCase rows, each passed to run_decode.
class LaterDecode : public CodecTest, public ::testing::WithParamInterface<DecodeCase> {};
TEST_P(LaterDecode, SlotTexts) { run_decode(GetParam()); }

// Each row gives the image bytes, then the copy bytes (empty when unused), then the expected
// texts. With a copy supplied, QX65P7375 takes cw from it, while "QX65P7365 ignores the area"
// still reads cw as keep. QX63P2383 reads FF at byte 1 as lvrs 16, which is the byte its "lvrs 2
// is other" encode row writes. QX63P0636 reads FF at byte 8 as wdt ON and FE as keep. QX65P7545
// reads osc from byte 3 in one row and gives keep for an unlisted byte 8.
INSTANTIATE_TEST_SUITE_P(
    Tables, LaterDecode,
    ::testing::Values(
        DecodeCase{"QX65P7375 cw from the copy", Model::QX65P7375, "FD 00 00 00 00 00 00", "FB 25 E7 0F FF 15 FF",
                   {{S::cw, "2"}, {S::lvrs, "3.6v"}, {S::wdt, "OFF"}, {S::Fsys, "3"}, {S::lock1, "keep"}, {S::Fs, "1"},
                    {S::pw, "OFF"}, {S::p12f, "2"}, {S::ofreq, "ON"}, {S::lvr, "OFF"}}},
        DecodeCase{"QX65P7365 ignores the area", Model::QX65P7365, "FA 25 5A 04 FF 15 F3", "FF 25 E7 0F FF 15 FF",
                   {{S::cw, "keep"}, {S::lvrs, "3.6v"}}},
        DecodeCase{"QX1153 unlisted", Model::QX1153, "FE FF FF FF FF FF FF FF FF FF FF FF 02 FF F0", "",
                   {{S::cw, "keep"}, {S::wdt, "keep"}, {S::Fs, "keep"}, {S::xt, "16M"}, {S::lvrs, "keep"}}},
        DecodeCase{"QX63P2383 lvrs value plus one", Model::QX63P2383, "FF 0B", "", {{S::lvrs, "3"}, {S::pw, "ON"}}},
        DecodeCase{"QX63P2383 lvrs 16", Model::QX63P2383, "FF FF", "", {{S::lvrs, "16"}, {S::xt, "32K"}}},
        DecodeCase{"QX63P2383 cw only 00", Model::QX63P2383, "FF FF FF FF FF FF FF FF DF", "", {{S::cw, "keep"}}},
        DecodeCase{"QX63P2363 wdt set is OF", Model::QX63P2363, "FF", "", {{S::wdt, "OF"}, {S::lock1, "2"}}},
        DecodeCase{"QX63P0636 wdt 11 and 10", Model::QX63P0636, "FF FF FF FF FF FF FF FF FF", "", {{S::wdt, "ON"}, {S::lvrs, "16"}}},
        DecodeCase{"QX63P0636 wdt 10", Model::QX63P0636, "FF FF FF FF FF FF FF FF FE", "", {{S::wdt, "keep"}}},
        DecodeCase{"QX65P7545 osc by byte 3", Model::QX65P7545, "FF FF FF EF FF FF FF FF F9", "",
                   {{S::osc, "4"}, {S::pw, "6"}, {S::lock1, "keep"}}},
        DecodeCase{"QX65P7545 osc unlisted", Model::QX65P7545, "FF FF FF FF FF FF FF FF FE", "",
                   {{S::osc, "keep"}, {S::ofreq, "ON"}, {S::divsel, "2"}}},
        DecodeCase{"QX62P0598 trims and pl", Model::QX62P0598, "FF FF FF DF 3C A7 E5 FF F8", "",
                   {{S::osc, "3C"}, {S::tadj, "07"}, {S::freq, "1"}, {S::pl, "8"}, {S::p12f, "2"}}},
        DecodeCase{"QX62P0598 pl 7 and unlisted", Model::QX62P0598, "FF FF FF FF FF FF ED FF F8", "", {{S::pl, "7"}}},
        DecodeCase{"QX62P0598 pl hi bits 11", Model::QX62P0598, "FF FF FF FF FF FF FD FF F8", "", {{S::pl, "keep"}}},
        DecodeCase{"QX62P0598 odsel 4 bits", Model::QX62P0598, "FF FF FF FF FF FF FF FF FF F1", "", {{S::odsel, "XXV"}}}));

// Parameterised fixture over TripCase rows; run_trip encodes each listed text and decodes it back.
class LaterTrip : public CodecTest, public ::testing::WithParamInterface<TripCase> {};
TEST_P(LaterTrip, EncodeThenDecode) { run_trip(GetParam()); }

// Two-value list shared by the many slots that take the texts 1 and 2.
const std::vector<const char*> k12 = {"1", "2"};
// OFF, OF and ON are separate wdt texts. QX63P2363 trips only OFF and OF, and its decode row reads
// FF as OF.
const std::vector<const char*> kWdt = {"OFF", "OF", "ON"};
// Eight clock texts, used for xt on QX63P2383 and QX63P0636.
const std::vector<const char*> kClock = {"16M", "8M", "4M", "2M", "1M", "500K", "455K", "32K"};

// QX63P2383 trips lvrs 1, 3, 4, 9, 15 and 16 but not 2, which its encode row treats as other.
// QX65P7545 lists its lvrs texts from highest to lowest voltage and trips osc 1 to 10, a range
// whose top values drive the mode byte tested below. QX1152 shares the pl and LCD ranges of
// QX62P0598.
INSTANTIATE_TEST_SUITE_P(
    Models, LaterTrip,
    ::testing::Values(
        TripCase{"QX65P7365", Model::QX65P7365, {},
                 {{S::cw, numbers(1, 3)}, {S::lvrs, {"1.5v", "1.8v", "2.0v", "2.3v", "2.5v", "2.7v", "3.0v", "3.6v"}},
                  {S::wdt, {"OFF", "ON"}}, {S::Fsys, numbers(1, 3)}, {S::lock1, numbers(1, 5)}, {S::Fs, numbers(1, 4)},
                  {S::pw, {"ON", "OFF"}}, {S::p12f, k12}, {S::ofreq, {"OFF", "ON"}}, {S::lvr, {"ON", "OFF"}}}},
        TripCase{"QX1153", Model::QX1153, {},
                 {{S::cw, numbers(1, 3)}, {S::wdt, kWdt}, {S::Fs, numbers(1, 6)}, {S::xt, {"16M", "8M", "4M", "2M"}},
                  {S::p12f, {"OFF", "ON"}}, {S::page12, k12}, {S::lvrs, k12}, {S::pw, k12}}},
        TripCase{"QX63P2383", Model::QX63P2383, {},
                 {{S::wdt, kWdt}, {S::Fs, numbers(1, 8)}, {S::xt, kClock}, {S::p12f, {"OFF", "ON"}}, {S::ofreq, k12},
                  {S::lvrs, {"1", "3", "4", "9", "15", "16"}}, {S::pw, {"ON", "OFF"}}, {S::lvd, numbers(1, 4)},
                  {S::Fsys, numbers(1, 6)}, {S::LCD, k12}, {S::lvr, k12}}},
        TripCase{"QX63P2363", Model::QX63P2363, {},
                 {{S::wdt, {"OFF", "OF"}}, {S::lock0, k12}, {S::lock1, k12}, {S::lock2, k12}, {S::lvr, k12}}},
        TripCase{"QX63P0636", Model::QX63P0636, {},
                 {{S::cw, numbers(1, 3)}, {S::wdt, kWdt}, {S::Fs, numbers(1, 8)}, {S::xt, kClock},
                  {S::lvrs, numbers(1, 16)}, {S::pw, {"OFF", "ON"}}, {S::lvr, k12}, {S::p12f, k12}}},
        TripCase{"QX65P7545", Model::QX65P7545, {},
                 {{S::cw, numbers(1, 3)}, {S::freq, k12}, {S::rotp, k12}, {S::lock7, k12}, {S::sec, k12},
                  {S::lock0, k12}, {S::Fs, numbers(1, 8)},
                  {S::lvrs, {"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v", "2.4v", "2.2v", "2.0v",
                             "1.8v", "1.6v", "1.5v", "1.4v", "1.2v"}},
                  {S::xt, {"RC1", "RC2"}}, {S::Fsys, k12}, {S::p12f, k12}, {S::smtsel, k12}, {S::lock6, k12},
                  {S::lock8, k12}, {S::lock5, k12}, {S::odsel, k12}, {S::osc, numbers(1, 10)}, {S::lock1, numbers(1, 6)},
                  {S::pl, numbers(1, 8)}, {S::lvd, {"ON", "OFF"}}, {S::LCD, k12}, {S::wdt, {"OFF", "ON"}}, {S::lvr, k12}}},
        TripCase{"QX62P0598", Model::QX62P0598, {},
                 {{S::cw, numbers(1, 3)}, {S::p12f, k12}, {S::vdsel, {"2.2V", "2.7V", "3.2V", "3.6V", "3.8V"}},
                  {S::wdt, kWdt}, {S::xt, {"RC1", "RC2"}}, {S::LCD, numbers(1, 8)}, {S::pl, numbers(1, 15)},
                  {S::lvd, k12}}},
        TripCase{"QX1152", Model::QX1152, {}, {{S::pl, numbers(1, 15)}, {S::LCD, numbers(1, 8)}}}));

// ---- image bytes beside the option bytes --------------------------------------------

class LaterImage : public CodecTest {
protected:
    // Returns a copy of n bytes of the workspace file buffer starting at addr, so a window can be
    // compared whole against an expected vector.
    std::vector<uint8_t> image(int addr, int n) const {
        return std::vector<uint8_t>(ws().file_buf.begin() + addr, ws().file_buf.begin() + addr + n);
    }
    // Selects the model before setting the slot text, then calls show_config_byte. The tests below
    // read the file buffer only after this call.
    void encode(Model m, Slot s, const char* text) {
        choose(m);
        slot_text(s) = text;
        show_config_byte();
    }
};

// The lock1 window sits at 0xF001. QX65P7365 with 3 and QX65P7375 with 1 write the same six bytes,
// and lock1 5 writes another set.
TEST_F(LaterImage, Qx65p7365WindowAtF001) {
    struct {
        Model m;
        const char* text;
        std::vector<uint8_t> want;
    } cases[] = {
        {Model::QX65P7365, "3", {0x04, 0xC9, 0x04, 0xE2, 0x04, 0xFB}},
        {Model::QX65P7365, "5", {0x04, 0x5B, 0x04, 0x71, 0x04, 0x88}},
        {Model::QX65P7375, "1", {0x04, 0xC9, 0x04, 0xE2, 0x04, 0xFB}},
        {Model::QX65P7365, "", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Model::QX65P7365, "6", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    // The cases share one fixture and run in order, so the rows for an empty text and for 6
    // expecting 0xFF also require that no window from an earlier row is left behind.
    for (const auto& c : cases) {
        encode(c.m, Slot::lock1, c.text);
        EXPECT_EQ(image(0xF001, 6), c.want) << model_name(c.m) << " lock1=" << c.text;
        // The bytes just before and just after the window must stay 0xFF, so the write covers
        // exactly six bytes.
        EXPECT_EQ(ws().file_buf[0xF000], 0xFF);
        EXPECT_EQ(ws().file_buf[0xF007], 0xFF);
    }
}

// QX63P2383 picks its window at 0x7D0E from the Fsys text: 1 and 5 give d, while 6 and an empty
// text give e.
TEST_F(LaterImage, Qx63p2383WindowFollowsFsys) {
    const std::vector<uint8_t> d = {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2};
    const std::vector<uint8_t> e = {0x08, 0xF7, 0x08, 0xCF, 0x08, 0xE3};
    // Structured bindings copy each pair, so want is a fresh vector every iteration.
    for (auto [text, want] : std::vector<std::pair<const char*, std::vector<uint8_t>>>{
             {"1", d}, {"5", d}, {"6", e}, {"", e}}) {
        encode(Model::QX63P2383, Slot::Fsys, text);
        EXPECT_EQ(image(0x7D0E, 6), want) << "Fsys=" << text;
    }
}

// QX65P7545 uses the same d and e windows as QX63P2383 but selects them by lock1. It also writes a
// single mode byte at 0x7D22 that depends on osc.
TEST_F(LaterImage, Qx65p7545WindowAndModeByte) {
    const std::vector<uint8_t> d = {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2};
    const std::vector<uint8_t> e = {0x08, 0xF7, 0x08, 0xCF, 0x08, 0xE3};
    const std::vector<uint8_t> none(6, 0xFF);
    // lock1 1 and 5 give d, 6 gives e, and both an empty text and 7 leave the window at 0xFF.
    for (auto [text, want] : std::vector<std::pair<const char*, std::vector<uint8_t>>>{
             {"1", d}, {"5", d}, {"6", e}, {"", none}, {"7", none}}) {
        encode(Model::QX65P7545, Slot::lock1, text);
        EXPECT_EQ(image(0x7D0E, 6), want) << "lock1=" << text;
    }
    // osc 7 and 10 set the mode byte to 0x01; osc 6 and an empty text set it to 0x00.
    for (auto [text, want] : std::vector<std::pair<const char*, uint8_t>>{{"7", 0x01}, {"10", 0x01}, {"6", 0x00}, {"", 0x00}}) {
        encode(Model::QX65P7545, Slot::osc, text);
        EXPECT_EQ(ws().file_buf[0x7D22], want) << "osc=" << text;
    }
}

} // namespace
