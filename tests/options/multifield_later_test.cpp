// The later multi-field codecs: option bytes and calibration windows for given
// slot texts, the slot rewrite and the chip test, decoding, and round trips.
#include "tests/options/multifield_support.h"

using namespace multifield_test;
using S = Slot;

namespace {

// Sets up the LaterSeries test suites that the three instantiations below fill.
MULTIFIELD_TEST_SUITES(LaterSeries)

const ImageBytes kWindowA = window(0x7D0E, 0x09D8, 0x09B0, 0x09C4);
// Expected by QX63P0288 with Fsys 3 and by QX63P0568 with Fsys 5.
const ImageBytes kWindowB = window(0x7D0E, 0x04EC, 0x04D8, 0x04E2);
// Expected by the empty rows of QX3088, QX63P0568 and QX63P0288, and by the rows whose texts
// change nothing.
const ImageBytes kWindowC = window(0x7D0E, 0x08F5, 0x08D1, 0x08E3);

// Eleven (index, value) pairs shared by the QX63P0668 rows and QX1180. None of them is at index
// 10, which the with() rows add.
const Bytes kQx63p0668Empty = {{0, 0xE7},  {1, 0xFE},  {5, 0xC0},  {6, 0x7F},  {12, 0xCC}, {13, 0xE0},
                               {14, 0x80}, {15, 0x80}, {16, 0x41}, {17, 0x92}, {18, 0xFE}};
// Takes the list by value, so appending leaves the shared constant untouched. Because
// kQx63p0668Empty has no index-10 entry, the appended pair becomes the only check on that byte.
Bytes with(Bytes b, std::pair<int, uint8_t> extra) {
    b.push_back(extra);
    return b;
}

// Rows may carry a sixth field with the slot texts expected after encoding. These show the slot
// rewrite: lock10 given as 3, or left empty, comes back as 1, and 2 stays 2, while other slots
// such as lock5 x and page10 y keep their text. Several rows match their model's empty bytes to
// show ignored input: QX3088 pl 2, QX63P0668 wdt OF, and QX63P0288 with on, Off and on. QX1180
// differs from QX63P0668 only in byte 10 (0xEF). QX63P0268 reads 3C and 0x3C alike into byte 2.
INSTANTIATE_TEST_SUITE_P(
    Encode, LaterSeriesEncode,
    ::testing::Values(
        EncodeCase{"QX63P0285 empty", Model::QX63P0285, {}, {{0, 0x73}, {1, 0xDF}}},
        EncodeCase{"QX63E33 empty", Model::QX63E33, {}, {{0, 0x73}, {1, 0xDE}}},
        EncodeCase{"QX63E33 fields", Model::QX63E33, {{S::LCD, "1"}, {S::lvd, "1"}, {S::freq, "2"}},
                   {{0, 0x73}, {1, 0x1D}}},
        EncodeCase{"QX63T4863 empty",
                   Model::QX63T4863,
                   {},
                   {{0, 0x7B}, {1, 0xDE}, {3, 0xF3}, {10, 0x00}, {11, 0x00}, {12, 0xF7}},
                   {},
                   {{S::lock10, "1"}, {S::lock0, ""}, {S::page10, ""}}},
        EncodeCase{"QX63T4863 locks and pages",
                   Model::QX63T4863,
                   {{S::lock10, "2"}, {S::lock0, "2"}, {S::page0, "2"}, {S::page15, "2"}, {S::pw, "2"}, {S::lvr, "2"},
                    {S::smtsel, "1"}, {S::cw, "1"}, {S::Fs, "4"}, {S::xt, "4M"}},
                   {{0, 0x2F}, {1, 0xFE}, {3, 0xF3}, {8, 0xFE}, {9, 0xFB}, {10, 0x01}, {11, 0x80}, {12, 0xFA}, {13, 0xFE}},
                   {},
                   {{S::lock10, "2"}}},
        EncodeCase{"QX63T4863 lock10 rewritten",
                   Model::QX63T4863,
                   {{S::lock10, "3"}, {S::lock5, "x"}, {S::page10, "y"}},
                   {{0, 0x7B}, {1, 0xDE}, {3, 0xF3}, {10, 0x00}, {11, 0x00}, {12, 0xF7}},
                   {},
                   {{S::lock10, "1"}, {S::lock5, "x"}, {S::page10, "y"}}},
        EncodeCase{"QX3088 empty", Model::QX3088, {}, {{0, 0xF3}, {2, 0x8F}, {3, 0xD7}, {6, 0xBB}}, kWindowC},
        EncodeCase{"QX3088 pl 2 is other", Model::QX3088, {{S::pl, "2"}}, {{0, 0xF3}, {2, 0x8F}, {3, 0xD7}, {6, 0xBB}},
                   kWindowC},
        EncodeCase{"QX3088 fields",
                   Model::QX3088,
                   {{S::Fsys, "1"}, {S::vdsel, "2.2V"}, {S::odsel, "XXV"}, {S::LCD, "3"}, {S::wdt, "OFF"}, {S::xt, "RC1"},
                    {S::freq, "1"}, {S::ofreq, "2"}},
                   {{0, 0xF3}, {2, 0x2C}, {3, 0x57}, {6, 0xD1}, {7, 0x16}},
                   kWindowA},
        EncodeCase{"QX63P0568 empty", Model::QX63P0568, {}, {{0, 0xF5}, {2, 0x8B}, {3, 0xCF}, {6, 0xBB}}, kWindowC},
        EncodeCase{"QX63P0568 pl 2 Fsys 5", Model::QX63P0568, {{S::pl, "2"}, {S::Fsys, "5"}},
                   {{0, 0xF5}, {2, 0x8B}, {3, 0xCA}, {6, 0xB9}}, kWindowB},
        EncodeCase{"QX63P0668 empty", Model::QX63P0668, {}, kQx63p0668Empty},
        EncodeCase{"QX1180 model bit", Model::QX1180, {}, with(kQx63p0668Empty, {10, 0xEF})},
        EncodeCase{"QX63P0668 page3 1", Model::QX63P0668, {{S::page3, "1"}}, with(kQx63p0668Empty, {10, 0xDF})},
        EncodeCase{"QX63P0668 OF is other", Model::QX63P0668, {{S::wdt, "OF"}}, kQx63p0668Empty},
        EncodeCase{"QX63P0383 empty", Model::QX63P0383, {}, {{0, 0xFC}, {4, 0xF3}, {5, 0xDF}, {8, 0x9D}}},
        EncodeCase{"QX63P0383 fields", Model::QX63P0383,
                   {{S::Fsys, "1"}, {S::lvrs, "3"}, {S::p12f, "ON"}, {S::pl, "2"}},
                   {{0, 0xFD}, {4, 0x73}, {5, 0xDF}, {7, 0x97}, {8, 0xF8}}},
        EncodeCase{"QX63P0268 hex fields",
                   Model::QX63P0268,
                   {{S::osc, "3C"}, {S::tadj, "25"}, {S::odsel, "1F"}, {S::page1, "A5"}, {S::page2, "7"}, {S::page3, "5"},
                    {S::page4, "80"}, {S::page5, "3"}, {S::page6, "2"}, {S::page7, "1"}, {S::lock0, "2"}, {S::lock1, "3"},
                    {S::wdt, "OFF"}, {S::xt, "8T"}, {S::lvrs, "1"}, {S::pw, "ON"}},
                   {{0, 0xE4}, {1, 0xA5}, {2, 0x3C}, {3, 0xA5}, {4, 0xFD}, {5, 0xAC}, {6, 0xA5}, {7, 0xAF}, {8, 0x80},
                    {9, 0x9B}}},
        EncodeCase{"QX63P0268 prefixed hex",
                   Model::QX63P0268,
                   {{S::osc, "0x3C"}},
                   {{0, 0xFF}, {1, 0xA5}, {2, 0x3C}, {3, 0xA0}, {4, 0x83}, {5, 0xAF}, {6, 0x00}, {7, 0x80}, {8, 0x00},
                    {9, 0x80}}},
        EncodeCase{"QX63P0298 empty", Model::QX63P0298, {}, {{3, 0xF4}, {12, 0x7F}}},
        EncodeCase{"QX63E0298 fields", Model::QX63E0298,
                   {{S::wdt, "OFF"}, {S::xt, "4T"}, {S::lvrs, "2"}, {S::LCD, "1"}, {S::pw, "ON"}},
                   {{0, 0x8A}, {3, 0xF4}, {12, 0x7F}}},
        EncodeCase{"QX63P0288 empty", Model::QX63P0288, {},
                   {{0, 0xF2}, {2, 0xE3}, {3, 0xFE}, {5, 0x7F}, {7, 0xFD}}, kWindowC},
        EncodeCase{"QX63P0288 case matters", Model::QX63P0288, {{S::p12f, "on"}, {S::wdt, "Off"}, {S::pw, "on"}},
                   {{0, 0xF2}, {2, 0xE3}, {3, 0xFE}, {5, 0x7F}, {7, 0xFD}}, kWindowC},
        EncodeCase{"QX63P0288 Fsys 1", Model::QX63P0288, {{S::Fsys, "1"}},
                   {{0, 0xF2}, {2, 0xE3}, {3, 0xFE}, {7, 0xF8}}, kWindowA},
        EncodeCase{"QX63P0288 Fsys 3", Model::QX63P0288, {{S::Fsys, "3"}, {S::cw, "1"}, {S::rotp, "1"}},
                   {{0, 0xF5}, {2, 0xE3}, {3, 0xFE}, {7, 0xDA}}, kWindowB}),
    MULTIFIELD_NAME(EncodeCase));

// Each row gives the image bytes, the copy bytes, and the expected texts. On QX63P0285, byte 0
// differs between the image (FF) and the copy (FC), and the row expects wdt OFF. On QX63T4863 the
// same value at bytes 2 and 5 decodes as osc 42 and as tadj 21. All-zero bytes on QX63E33 leave
// every listed slot at keep. QX63P0268 reads both 0xFB and 0xF8 at byte 5 as lock1 4. The QX1137
// row expects the xt text 16T, one of the QX63P0298 xt texts.
INSTANTIATE_TEST_SUITE_P(
    Decode, LaterSeriesDecode,
    ::testing::Values(
        DecodeCase{"QX63P0288 blank",
                   Model::QX63P0288,
                   {},
                   {},
                   {{S::cw, "keep"}, {S::wdt, "ON"}, {S::Fs, "8"}, {S::xt, "32K"}, {S::p12f, "ON"}, {S::lvrs, "16"},
                    {S::pw, "OFF"}, {S::Fsys, "keep"}, {S::LCD, "2"}, {S::osc, "2"}, {S::rotp, "keep"}}},
        DecodeCase{"QX63P0285 wdt from the copy", Model::QX63P0285, {{0, 0xFF}, {1, 0x7F}}, {{0, 0xFC}},
                   {{S::wdt, "OFF"}, {S::pw, "ON"}}},
        DecodeCase{"QX63T4863 numbers and copy",
                   Model::QX63T4863,
                   {{2, 0x2A}, {5, 0x2A}, {0, 0xFC}},
                   {{0, 0xFD}},
                   {{S::wdt, "OF"}, {S::osc, "42"}, {S::tadj, "21"}, {S::vdsel, "1"}, {S::lock0, "1"}, {S::page0, "keep"},
                    {S::cw, "keep"}, {S::lvr, "3"}, {S::pw, "2"}, {S::pl, "4"}}},
        DecodeCase{"QX63E33 changes nothing", Model::QX63E33, {{0, 0x00}, {1, 0x00}}, {{0, 0x00}, {1, 0x00}},
                   {{S::wdt, "keep"}, {S::xt, "keep"}, {S::lvrs, "keep"}, {S::pw, "keep"}}},
        DecodeCase{"QX3088 trims",
                   Model::QX3088,
                   {{4, 0x3C}, {5, 0xA6}, {8, 0x0A}},
                   {},
                   {{S::osc, "23C"}, {S::tadj, "29"}, {S::sec, "0A"}, {S::pw, "4"}, {S::p12f, "4"}, {S::divsel, "2"},
                    {S::rcsmt, "2"}, {S::lvrs, "2"}, {S::Fsys, "keep"}, {S::pl, "6"}, {S::vdsel, "3.8V"},
                    {S::odsel, "4.2V"}}},
        DecodeCase{"QX63P0568 pl 001 keeps", Model::QX63P0568, {{3, 0xF9}}, {}, {{S::pl, "keep"}}},
        DecodeCase{"QX63P0268 lock1 other patterns", Model::QX63P0268, {{5, 0xFB}}, {},
                   {{S::lock1, "4"}, {S::page2, "7"}, {S::page1, "FF"}, {S::tadj, "1F"}, {S::osc, "FF"}}},
        DecodeCase{"QX63P0268 lock1 000", Model::QX63P0268, {{5, 0xF8}}, {}, {{S::lock1, "4"}}},
        DecodeCase{"QX63P0668 patterns", Model::QX63P0668, {{0, 0x00}, {1, 0xBF}}, {},
                   {{S::wdt, "OFF"}, {S::Fs, "keep"}, {S::xt, "keep"}, {S::lvrs, "2.4V"}, {S::pw, "OFF"}}},
        DecodeCase{"QX1137 uses QX63P0298", Model::QX1137, {{0, 0xE7}}, {},
                   {{S::lvrs, "keep"}, {S::wdt, "ON"}, {S::xt, "16T"}, {S::LCD, "2"}, {S::pw, "OFF"}}}),
    MULTIFIELD_NAME(DecodeCase));

// Candidate lists for the round trips below, each naming texts that must survive an encode and
// decode unchanged.
const std::vector<const char*> kOnOff = {"ON", "OFF"};
const std::vector<const char*> kOneTwo = {"1", "2"};
// Three wdt texts. QX63P0668 and QX1180 trip Stop_Off in place of OF, which their encode row
// treats as other.
const std::vector<const char*> kWdt = {"OFF", "OF", "ON"};
const std::vector<const char*> kEight = {"1", "2", "3", "4", "5", "6", "7", "8"};
// Six texts, used for Fsys across several models and for pl on QX63P0568.
const std::vector<const char*> kSix = {"1", "2", "3", "4", "5", "6"};
const std::vector<const char*> kClock = {"16M", "8M", "4M", "2M", "1M", "500K", "455K", "32K"};
// Eight levels, used whole by QX63P0285 and QX63T4863; QX63P0668 trips only 2.2V, 2.4V and 3.6V.
const std::vector<const char*> kLevel = {"1.5V", "1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "3.0V", "3.6V"};
// Sixteen voltages tripped by QX3088 through vdsel.
const std::vector<const char*> kVolt = {"1.2V", "1.4V", "1.5V", "1.6V", "1.8V", "2.0V", "2.2V", "2.4V",
                                        "2.5V", "2.6V", "2.7V", "2.8V", "3.0V", "3.2V", "3.6V", "3.8V"};
// Sixteen odsel texts, among them XXV, which the QX3088 fields encode row sets.
const std::vector<const char*> kOdsel = {"1.8V", "XXV", "2.0V", "2.1V", "2.2V", "2.4V", "2.5V", "2.6V",
                                         "2.7V", "2.8V", "3.0V", "3.2V", "3.3V", "3.6V", "4.0V", "4.2V"};

// QX63T4863 trips lvr 1 to 3 and Fs 1 to 4, and its xt list starts at 4M. QX63P0268 trips hex
// texts for osc, tadj and odsel, and single fixed values for pages 1 and 3 to 7. QX63P0288 trips
// lvrs 1 and 7 to 16. QX4536 checks only xt and pw.
INSTANTIATE_TEST_SUITE_P(
    Models, LaterSeriesTrip,
    ::testing::Values(
        TripCase{"QX63P0285",
                 Model::QX63P0285,
                 {{S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff}, {S::lvrs, kLevel},
                  {S::pw, kOnOff}}},
        TripCase{"QX63T4863",
                 Model::QX63T4863,
                 {{S::wdt, kWdt}, {S::Fs, {"1", "2", "3", "4"}}, {S::xt, {"4M", "2M", "1M", "500K", "455K", "32K"}},
                  {S::p12f, kOnOff}, {S::freq, {"1", "2", "3"}}, {S::lvrs, kLevel}, {S::LCD, kOneTwo},
                  {S::Fsys, {"1", "2", "3", "4"}}, {S::lock0, kOneTwo}, {S::lock15, kOneTwo}, {S::lvr, {"1", "2", "3"}},
                  {S::pw, kOneTwo}, {S::smtsel, kOneTwo}}},
        TripCase{"QX3088",
                 Model::QX3088,
                 {{S::wdt, kWdt}, {S::LCD, kEight}, {S::xt, {"RC1", "RC2"}}, {S::pl, {"1", "3", "4", "5", "6"}},
                  {S::freq, kOneTwo}, {S::Fsys, kSix}, {S::ofreq, {"1", "2", "3", "4"}}, {S::vdsel, kVolt},
                  {S::odsel, kOdsel}}},
        TripCase{"QX63P0568", Model::QX63P0568, {{S::pl, kSix}, {S::Fsys, kSix}, {S::xt, {"RC1", "RC2"}}}},
        TripCase{"QX63P0668",
                 Model::QX63P0668,
                 {{S::wdt, {"OFF", "Stop_Off", "ON"}}, {S::Fs, kSix}, {S::xt, {"8M", "4M", "2M", "1M", "500K", "455K", "32K"}},
                  {S::p12f, kOnOff}, {S::lvrs, {"2.2V", "2.4V", "3.6V"}}, {S::pw, kOnOff}, {S::page3, kOneTwo}}},
        TripCase{"QX1180", Model::QX1180, {{S::wdt, {"OFF", "Stop_Off", "ON"}}, {S::page3, kOneTwo}}},
        TripCase{"QX63P0383",
                 Model::QX63P0383,
                 {{S::pl, {"1", "2", "3"}}, {S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff},
                  {S::freq, kOneTwo},
                  {S::lvrs, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
                  {S::pw, kOnOff}, {S::Fsys, kSix}}},
        TripCase{"QX63P0268",
                 Model::QX63P0268,
                 {{S::wdt, {"OFF", "ON"}}, {S::xt, {"2T", "4T", "8T", "16T"}}, {S::lvrs, kOneTwo}, {S::pw, kOnOff},
                  {S::osc, {"3C", "00", "FF"}}, {S::tadj, {"1F", "05"}}, {S::lock0, {"1", "2", "3", "4"}},
                  {S::odsel, {"1F", "00"}}, {S::lock1, {"1", "2", "3", "4"}}, {S::page1, {"A5"}}, {S::page2, {"7", "0"}},
                  {S::page3, {"5"}}, {S::page4, {"80"}}, {S::page5, {"3"}}, {S::page6, {"2"}}, {S::page7, {"1"}}}},
        TripCase{"QX63P0298",
                 Model::QX63P0298,
                 {{S::wdt, {"OFF", "ON"}}, {S::xt, {"2T", "4T", "8T", "16T"}}, {S::lvrs, {"2", "3"}}, {S::LCD, kOneTwo},
                  {S::pw, kOnOff}}},
        TripCase{"QX4536", Model::QX4536, {{S::xt, {"2T", "4T", "8T", "16T"}}, {S::pw, kOnOff}}},
        TripCase{"QX63P0288",
                 Model::QX63P0288,
                 {{S::cw, {"1", "2", "3"}}, {S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock}, {S::p12f, kOnOff},
                  {S::lvrs, {"1", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}}, {S::pw, kOnOff},
                  {S::Fsys, kSix}, {S::LCD, kOneTwo}, {S::osc, kOneTwo}}}),
    MULTIFIELD_NAME(TripCase));

} // namespace
