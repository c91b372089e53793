// The first-generation multi-field codecs: option bytes and calibration windows
// for given slot texts, decoding of image bytes, and round trips.
#include "tests/options/multifield_support.h"

using namespace multifield_test;
using S = Slot;

namespace {

// Sets up the First test suites that the three instantiations below fill, FirstEncode, FirstDecode
// and FirstTrip, sharing the EncodeCase, DecodeCase and TripCase row types.
MULTIFIELD_TEST_SUITES(First)

const ImageBytes kWindowOther = window(0x7D0E, 0x04E6, 0x04DE, 0x04E2);
// kWindowOther and kWindow2 share an image address and differ in their other three values. Rows
// choose which one to expect. For example, QX68P88 with cw 2 expects kWindow2, while its empty row
// and its tadj row expect kWindowOther.
const ImageBytes kWindow2 = window(0x7D0E, 0x04EF, 0x04E7, 0x04EB);

// Each row gives a name, a model, the slot texts to set, the (byte index, value) pairs the option
// bytes must hold, and an optional window. Several rows check that input is ignored by matching
// their model's empty row exactly. "QX65P58 osc without arm" does this with osc 5. "QX63P38 case
// matters" does it with on, off and " ON", so text matching is exact in both case and leading
// space. QX63P438 tadj 5 and tadj 7 produce the same bytes, which differ from the empty row only
// in byte 3 (0x00 against 0x02).
INSTANTIATE_TEST_SUITE_P(
    Encode, FirstEncode,
    ::testing::Values(
        // every slot empty
        EncodeCase{"QX65P58 empty", Model::QX65P58, {}, {{0, 0x27}, {1, 0x30}, {3, 0xF8}}},
        EncodeCase{"QX63P38 empty", Model::QX63P38, {}, {{0, 0x73}, {1, 0xDE}}},
        EncodeCase{"QX63P438 empty", Model::QX63P438, {}, {{0, 0x73}, {1, 0xDF}, {3, 0x02}}},
        EncodeCase{"QX63P738 empty", Model::QX63P738, {}, {{0, 0x73}, {1, 0xDF}, {3, 0x02}}},
        EncodeCase{"QX63P79 empty", Model::QX63P79, {}, {{0, 0x73}, {1, 0xDF}}},
        EncodeCase{"QX68P88 empty", Model::QX68P88, {}, {{1, 0x1F}, {3, 0x07}}, kWindowOther},
        EncodeCase{"QX66P087 empty", Model::QX66P087, {}, {{0, 0x73}, {1, 0xDF}}},
        EncodeCase{"QX66P04 empty", Model::QX66P04, {}, {{0, 0x73}, {1, 0x83}, {4, 0xF5}}, kWindowOther},
        EncodeCase{"QX66P09 empty", Model::QX66P09, {}, {{0, 0x73}, {1, 0x83}, {4, 0xF5}}, kWindowOther},
        EncodeCase{"QX66P19 empty", Model::QX66P19, {}, {{0, 0x73}, {1, 0xC3}}},
        // chosen texts
        EncodeCase{"QX65P58 fields",
                   Model::QX65P58,
                   {{S::lvrs, "2.4V"}, {S::p12f, "ON"}, {S::xt, "8M"}, {S::freq, "2"}, {S::Fs, "5"}, {S::wdt, "ON"},
                    {S::lvr, "ON"}, {S::osc, "1"}, {S::pw, "ON"}},
                   {{0, 0xFC}, {1, 0x3C}, {3, 0x01}}},
        EncodeCase{"QX65P58 osc without arm", Model::QX65P58, {{S::osc, "5"}}, {{0, 0x27}, {1, 0x30}, {3, 0xF8}}},
        EncodeCase{"QX63P38 case matters", Model::QX63P38, {{S::p12f, "on"}, {S::wdt, "off"}, {S::pw, " ON"}},
                   {{0, 0x73}, {1, 0xDE}}},
        EncodeCase{"QX63P38 fields",
                   Model::QX63P38,
                   {{S::wdt, "OF"}, {S::Fs, "7"}, {S::xt, "16M"}, {S::p12f, "ON"}, {S::freq, "2"}, {S::lvrs, "1.5V"},
                    {S::pw, "ON"}},
                   {{0, 0x89}, {1, 0x61}}},
        EncodeCase{"QX63P438 tadj 5", Model::QX63P438, {{S::tadj, "5"}}, {{0, 0x73}, {1, 0xDF}, {3, 0x00}}},
        EncodeCase{"QX63P438 tadj 7", Model::QX63P438, {{S::tadj, "7"}}, {{0, 0x73}, {1, 0xDF}, {3, 0x00}}},
        EncodeCase{"QX63P738 tadj 2 LCD OFF", Model::QX63P738, {{S::tadj, "2"}, {S::LCD, "OFF"}},
                   {{0, 0x73}, {1, 0x9F}, {3, 0x02}}},
        EncodeCase{"QX63P79 locks and lvd", Model::QX63P79,
                   {{S::lock3, "2"}, {S::lock12, "2"}, {S::lvd, "2"}, {S::freq, "1"}},
                   {{0, 0x73}, {1, 0xDC}, {3, 0xFD}, {4, 0xF7}, {5, 0xEF}}},
        EncodeCase{"QX68P88 cw 2", Model::QX68P88, {{S::cw, "2"}, {S::xt, "8M"}, {S::Fs, "4"}},
                   {{0, 0xF7}, {1, 0x1F}, {3, 0x1F}}, kWindow2},
        EncodeCase{"QX68P88 tadj has no effect", Model::QX68P88, {{S::tadj, "5"}, {S::lvrs, "2.0V"}},
                   {{0, 0xEF}, {1, 0x1F}, {3, 0x07}}, kWindowOther},
        EncodeCase{"QX66P087 trim and lvd", Model::QX66P087, {{S::tadj, "2"}, {S::lvd, "3"}, {S::lvrs, "3.0V"}},
                   {{0, 0x73}, {1, 0xC3}, {3, 0x0F}, {4, 0xD7}}},
        EncodeCase{"QX66P087 1.5V keeps freq and osc", Model::QX66P087,
                   {{S::lvrs, "1.5V"}, {S::freq, "1"}, {S::osc, "1"}}, {{0, 0x73}, {1, 0xDC}}},
        EncodeCase{"QX66P04 osc 1 cw 2", Model::QX66P04, {{S::osc, "1"}, {S::cw, "2"}, {S::tadj, "3"}},
                   {{0, 0x73}, {1, 0x81}, {4, 0xFD}}, kWindow2},
        EncodeCase{"QX66P09 lvd 3 freq 2", Model::QX66P09, {{S::lvd, "3"}, {S::freq, "2"}, {S::LCD, "ON"}},
                   {{0, 0x73}, {1, 0xC3}, {4, 0xE7}}, kWindowOther},
        EncodeCase{"QX66P19 trim 32", Model::QX66P19, {{S::tadj, "32"}, {S::lvrs, "1.5V"}},
                   {{0, 0x73}, {1, 0xDF}}},
        EncodeCase{"QX66P19 trim 1", Model::QX66P19, {{S::tadj, "1"}}, {{0, 0x73}, {1, 0xC3}, {3, 0x07}}}),
    MULTIFIELD_NAME(EncodeCase));

// Each row gives the image bytes, then the copy bytes, then the texts expected after decoding. The
// two QX63P38 protection rows swap byte 1 between the two lists, and pw follows the second list:
// 0xFF there reads OFF and 0x7F reads ON. Rows named keeps expect the text keep. Some rows read
// back bytes the encode rows write. 0xF8 at byte 3, from the empty and osc-5 QX65P58 rows, reads
// osc 3. 0xEF at byte 0, written by QX68P88 for lvrs 2.0V, reads lvrs 1.8V. 0xE7 at byte 4,
// written by QX66P09 for lvd 3, reads lvd 2 on QX66P04.
INSTANTIATE_TEST_SUITE_P(
    Decode, FirstDecode,
    ::testing::Values(
        DecodeCase{"QX63P38 blank",
                   Model::QX63P38,
                   {},
                   {},
                   {{S::wdt, "ON"}, {S::Fs, "8"}, {S::xt, "32K"}, {S::p12f, "ON"}, {S::lvrs, "3.6V"}, {S::pw, "OFF"},
                    {S::freq, "keep"}}},
        DecodeCase{"QX63P38 protection from the copy", Model::QX63P38, {{1, 0x7F}}, {{1, 0xFF}}, {{S::pw, "OFF"}}},
        DecodeCase{"QX63P38 protected copy", Model::QX63P38, {{1, 0xFF}}, {{1, 0x7F}}, {{S::pw, "ON"}}},
        DecodeCase{"QX63P38 wdt 10 keeps", Model::QX63P38, {{0, 0xFE}}, {}, {{S::wdt, "keep"}}},
        DecodeCase{"QX65P58 osc needs unprotected area", Model::QX65P58, {{3, 0xD8}}, {}, {{S::osc, "keep"}}},
        DecodeCase{"QX65P58 osc 5 reads 3", Model::QX65P58, {{3, 0xF8}}, {},
                   {{S::osc, "3"}, {S::lvr, "OFF"}, {S::cw, "OFF"}}},
        DecodeCase{"QX65P58 xt without text", Model::QX65P58, {{0, 0x37}}, {}, {{S::xt, "keep"}}},
        DecodeCase{"QX65P58 xt 455KHZ", Model::QX65P58, {{0, 0x27}}, {}, {{S::xt, "444KHZ"}}},
        DecodeCase{"QX68P88 lvrs 2.0V", Model::QX68P88, {{0, 0xEF}}, {}, {{S::lvrs, "1.8V"}, {S::xt, "2M"}}},
        DecodeCase{"QX68P88 00 keeps", Model::QX68P88, {{0, 0xC3}}, {}, {{S::lvrs, "keep"}, {S::xt, "keep"}}},
        DecodeCase{"QX66P087 lvrs 1.8V", Model::QX66P087, {{1, 0xDB}}, {}, {{S::lvrs, "1.8V"}}},
        DecodeCase{"QX66P087 lvrs 3.0V", Model::QX66P087, {{1, 0xC3}}, {}, {{S::lvrs, "3.0V"}}},
        DecodeCase{"QX66P087 lvrs 001 keeps", Model::QX66P087, {{1, 0xC7}}, {}, {{S::lvrs, "keep"}}},
        DecodeCase{"QX66P087 trim byte", Model::QX66P087, {{3, 0x0F}}, {}, {{S::tadj, "2"}}},
        DecodeCase{"QX66P087 trim blank", Model::QX66P087, {}, {}, {{S::tadj, "32"}, {S::lvd, "8"}}},
        DecodeCase{"QX66P087 trim other keeps", Model::QX66P087, {{3, 0x0E}}, {}, {{S::tadj, "keep"}}},
        DecodeCase{"QX66P04 lvd 3", Model::QX66P04, {{4, 0xE7}}, {}, {{S::lvd, "2"}}},
        DecodeCase{"QX66P09 lvd 00 keeps", Model::QX66P09, {{4, 0xC7}}, {}, {{S::lvd, "keep"}}},
        DecodeCase{"QX66P19 trim", Model::QX66P19, {{3, 0xF7}}, {}, {{S::tadj, "31"}}}),
    MULTIFIELD_NAME(DecodeCase));

// Shared candidate lists for the round trips below. Every text in a list is set on its slot,
// encoded, and expected to decode back unchanged.
const std::vector<const char*> kOnOff = {"ON", "OFF"};
// OF is listed as a text of its own beside OFF and ON, so all three must survive the trip
// separately.
const std::vector<const char*> kWdt = {"OFF", "OF", "ON"};
// Eight numbered texts, used for Fs and, on QX66P087, for lvd. The QX66P087 blank decode row reads
// lvd as 8, the top of this list.
const std::vector<const char*> kEight = {"1", "2", "3", "4", "5", "6", "7", "8"};
// Full clock list. QX65P58 uses its own xt list instead, which has 444KHZ (the text its xt decode
// row expects) and leaves out 16M, 500K, 455K and 32K.
const std::vector<const char*> kClock = {"16M", "8M", "4M", "2M", "1M", "500K", "455K", "32K"};
// Full level list. QX68P88 trips only 1.5V, 1.8V and 2.2V, in line with the decode row where its
// byte for lvrs 2.0V reads back as 1.8V.
const std::vector<const char*> kLevel = {"1.5V", "1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "3.0V", "3.6V"};

// Each row maps slots to the texts that must round-trip for that model. QX66P04 and QX66P09 list
// lvd 1, 2 and 4 but not 3, matching the decode row where lvd 3 comes back as 2. QX66P087 lists
// tadj 1, 2, 17, 31 and 32. Its trim encode and decode rows agree that tadj 2 is byte 3 0x0F, and
// its blank image reads tadj 32. It also drops 1.5V from lvrs.
INSTANTIATE_TEST_SUITE_P(
    Models, FirstTrip,
    ::testing::Values(
        TripCase{"QX65P58",
                 Model::QX65P58,
                 {{S::lvrs, kLevel}, {S::p12f, kOnOff}, {S::xt, {"8M", "4M", "2M", "1M", "444KHZ"}},
                  {S::freq, {"1", "2"}}, {S::Fs, kEight}, {S::wdt, kOnOff}, {S::lvr, kOnOff}, {S::ofreq, kOnOff},
                  {S::cw, kOnOff}, {S::osc, {"1", "2", "3", "4"}}}},
        TripCase{"QX63P38",
                 Model::QX63P38,
                 {{S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff}, {S::freq, {"1", "2", "3"}},
                  {S::lvrs, kLevel}, {S::pw, kOnOff}}},
        TripCase{"QX63P438",
                 Model::QX63P438,
                 {{S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff}, {S::lvrs, kLevel},
                  {S::pw, kOnOff}, {S::LCD, kOnOff}}},
        TripCase{"QX63P738", Model::QX63P738, {{S::wdt, kWdt}, {S::xt, kClock}, {S::LCD, kOnOff}, {S::pw, kOnOff}}},
        TripCase{"QX63P79",
                 Model::QX63P79,
                 {{S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff}, {S::freq, {"1", "2", "3"}},
                  {S::lvrs, kLevel}, {S::pw, kOnOff}, {S::lvd, {"1", "2", "3", "4"}}, {S::lock0, {"1", "2"}},
                  {S::lock9, {"1", "2"}}, {S::lock15, {"1", "2"}}}},
        TripCase{"QX68P88",
                 Model::QX68P88,
                 {{S::wdt, kWdt}, {S::xt, {"8M", "4M", "2M"}}, {S::lvrs, {"1.5V", "1.8V", "2.2V"}}, {S::pw, kOnOff}}},
        TripCase{"QX66P087",
                 Model::QX66P087,
                 {{S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff}, {S::freq, {"1", "2"}},
                  {S::osc, {"1", "2"}}, {S::lvrs, {"1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "3.0V", "3.6V"}},
                  {S::LCD, kOnOff}, {S::pw, kOnOff}, {S::tadj, {"1", "2", "17", "31", "32"}}, {S::lvd, kEight}}},
        TripCase{"QX66P04",
                 Model::QX66P04,
                 {{S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff}, {S::osc, {"1", "2"}},
                  {S::lvrs, kLevel}, {S::LCD, kOnOff}, {S::pw, kOnOff}, {S::freq, {"1", "2"}}, {S::lvd, {"1", "2", "4"}}}},
        TripCase{"QX66P09", Model::QX66P09, {{S::osc, {"1", "2"}}, {S::lvrs, kLevel}, {S::lvd, {"1", "2", "4"}}}},
        TripCase{"QX66P19",
                 Model::QX66P19,
                 {{S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff}, {S::freq, {"1", "2"}},
                  {S::osc, {"1", "2"}}, {S::lvrs, kLevel}, {S::pw, kOnOff}, {S::tadj, {"1", "9", "32"}}}}),
    MULTIFIELD_NAME(TripCase));

} // namespace
