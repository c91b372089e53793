// The calibration and compatibility multi-field codecs: option bytes, the
// parameter-page bytes and windows they write, decoders that consult a second
// byte or read whole bytes, and round trips.
#include "tests/options/multifield_support.h"

using namespace multifield_test;
using S = Slot;

namespace {

// Table-driven encode, decode and round-trip checks for the calibration and compatibility
// multi-field codecs, run through the CalibrationEncode, CalibrationDecode and CalibrationTrip
// suites named from the MULTIFIELD_TEST_SUITES(Calibration) line. Encode cases give slot texts and
// expect selected option bytes as {index, value} pairs, plus address and value pairs as ImageBytes
// for the parameter page; for QX69P58 they also give the slot texts expected after encoding.
// Decode cases give option bytes and a second byte set, called the copy in the case names, and
// expect slot texts, with keep where nothing is taken. MULTIFIELD_NAME is passed as the name
// generator of each instantiation.
MULTIFIELD_TEST_SUITES(Calibration)

const ImageBytes kPage8dOther = {{0x8D06, 0x1F}, {0x8D07, 0xFF}, {0x8D09, 0x0B}, {0x8D0E, 0xFF}, {0x8D13, 0xFF}};
// Image constants that the encode cases expect written to the parameter page. kPage8dOther is the
// 0x8D page expected when no cw, osc or Fsys text is given, and the 8D windows follow Fsys:
// QX66P887 with Fsys 1 and QXA305 with Fsys 3 expect the fast window, QX66P887 with Fsys 6 the
// slow one.
const ImageBytes kWindow8dFast = window(0x8D0E, 0x09CC, 0x09BC, 0x09C4);
const ImageBytes kWindow8dSlow = window(0x8D0E, 0x08F9, 0x08CA, 0x08E3);
// The 7D windows follow the xt clock for QX65P548 and QX69P58: 8M expects the fast window and
// 455KHZ the slow one. With no xt text, QX69P58 still expects the slow window, while QX65P548
// expects kNoWindow7d.
const ImageBytes kWindow7dFast = window(0x7D0E, 0x04ED, 0x04D7, 0x04E2);
const ImageBytes kWindow7dSlow = window(0x7D0E, 0x08F8, 0x08CE, 0x08E3);
// Fixed 0x7D page bytes that each QX69P58 encode case expects next to its window.
const ImageBytes kQx69p58Page = {{0x7D06, 0x07}, {0x7D07, 0xFF}, {0x7D08, 0x80}, {0x7D09, 0x0D}};
// The image QX65P548 expects with every slot empty, only 0x7D0E and 0x7D13 at FF.
const ImageBytes kNoWindow7d = {{0x7D0E, 0xFF}, {0x7D13, 0xFF}};

// Worked contrasts on QX66P887: cw picks bits 7-5 of byte 0, 110 for 2 as in D7 and D1, 101 for 1
// as in B1, and 111 otherwise as in E3, and 0x8D06 follows it as 3F, 7F or 1F. Where byte 10 is
// listed, it equals 0x8D09, 02 or 05 by the cw and osc pair. Fsys 1 with odsel 1 writes F2 F8 to
// bytes 8 and 9 and 60 to byte 11, while Fsys 6 leaves DD DD and writes 10 to byte 11. QX69P58
// gives the same bytes for Fsys 1 as for no Fsys, ending with Fsys 5 either way.
INSTANTIATE_TEST_SUITE_P(
    Encode, CalibrationEncode,
    ::testing::Values(
        // every slot empty
        EncodeCase{"QX66P887 empty", Model::QX66P887, {}, {{0, 0xE0}, {4, 0x71}, {5, 0xDF}, {8, 0xDD}, {9, 0xDD}},
                   kPage8dOther},
        EncodeCase{"QXA305 empty", Model::QXA305, {}, {{0, 0xE0}, {4, 0x71}, {5, 0xDF}, {8, 0x74}, {9, 0xFD}},
                   kPage8dOther},
        EncodeCase{"QX65P548 empty", Model::QX65P548, {}, {{0, 0x57}, {1, 0x30}, {3, 0x38}, {5, 0x3F}}, kNoWindow7d},
        EncodeCase{"QX69P58 empty", Model::QX69P58, {}, {{0, 0x57}, {1, 0x14}, {3, 0x18}, {5, 0x1C}, {7, 0x00}},
                   kQx69p58Page + kWindow7dSlow, {{S::Fsys, "5"}}},
        EncodeCase{"QX63P2683 empty", Model::QX63P2683, {}, {{4, 0xDD}, {5, 0x5D}}},
        EncodeCase{"QX63P0533 empty", Model::QX63P0533, {}, {{0, 0xE0}, {2, 0xF3}, {3, 0xDF}, {6, 0xF9}, {7, 0xDD}}},
        EncodeCase{"QX65P7575 empty", Model::QX65P7575, {}, {{0, 0xF5}, {3, 0xF1}, {6, 0xBF}, {7, 0xF8}, {8, 0xDD}}},
        EncodeCase{"QX4589 empty", Model::QX4589, {}, {{0, 0xF5}, {3, 0xF1}, {6, 0xBF}, {7, 0xF8}, {8, 0x9D}}},
        EncodeCase{"QX65P7505 empty", Model::QX65P7505, {}, {{0, 0xFA}, {2, 0xBF}, {3, 0xF1}, {7, 0xF8}}},
        EncodeCase{"QX65P7515 empty", Model::QX65P7515, {}, {{0, 0xFA}, {2, 0xBF}, {3, 0xF1}, {7, 0xF8}}},
        // the calibration block of QX66P887 and QXA305
        EncodeCase{"QX66P887 Fs 7 wdt ON", Model::QX66P887, {{S::Fs, "7"}, {S::wdt, "ON"}},
                   {{0, 0xE0}, {4, 0x7B}, {5, 0xFF}, {8, 0xDD}, {9, 0xDD}}, kPage8dOther},
        EncodeCase{"QX66P887 cw 2 osc 1", Model::QX66P887, {{S::cw, "2"}, {S::osc, "1"}},
                   {{0, 0xD7}, {4, 0x71}, {5, 0xDF}, {8, 0xDD}, {9, 0xDD}, {10, 0x02}},
                   {{0x8D06, 0x3F}, {0x8D07, 0xFF}, {0x8D09, 0x02}}},
        EncodeCase{"QX66P887 cw 2 osc 3", Model::QX66P887, {{S::cw, "2"}, {S::osc, "3"}},
                   {{0, 0xD1}, {4, 0x71}, {5, 0xDF}, {8, 0xDD}, {9, 0xDD}, {10, 0x05}},
                   {{0x8D06, 0x3F}, {0x8D07, 0xFF}, {0x8D09, 0x05}}},
        EncodeCase{"QX66P887 cw 1 osc 3", Model::QX66P887, {{S::cw, "1"}, {S::osc, "3"}},
                   {{0, 0xB1}, {4, 0x71}, {5, 0xDF}, {8, 0xDD}, {9, 0xDD}, {10, 0x02}},
                   {{0x8D06, 0x7F}, {0x8D07, 0xFF}, {0x8D09, 0x02}}},
        EncodeCase{"QX66P887 cw other osc 2", Model::QX66P887, {{S::osc, "2"}},
                   {{0, 0xE3}, {4, 0x71}, {5, 0xDF}, {8, 0xDD}, {9, 0xDD}},
                   {{0x8D06, 0x1F}, {0x8D07, 0xFF}, {0x8D09, 0x05}}},
        EncodeCase{"QX66P887 Fsys 1", Model::QX66P887, {{S::Fsys, "1"}, {S::odsel, "1"}},
                   {{0, 0xE0}, {4, 0x71}, {5, 0xDF}, {8, 0xF2}, {9, 0xF8}, {11, 0x60}}, kWindow8dFast},
        EncodeCase{"QX66P887 Fsys 6", Model::QX66P887, {{S::Fsys, "6"}},
                   {{0, 0xE0}, {4, 0x71}, {5, 0xDF}, {8, 0xDD}, {9, 0xDD}, {11, 0x10}}, kWindow8dSlow},
        EncodeCase{"QXA305 cw 2 osc 1 Fsys 3", Model::QXA305, {{S::cw, "2"}, {S::osc, "1"}, {S::Fsys, "3"}},
                   {{0, 0xD7}, {4, 0x71}, {5, 0xDF}, {8, 0x74}, {9, 0xFA}, {10, 0x02}, {11, 0x40}},
                   ImageBytes{{0x8D06, 0x3F}, {0x8D07, 0xFF}, {0x8D09, 0x02}} + kWindow8dFast},
        EncodeCase{"QXA305 bytes 7 to 9", Model::QXA305,
                   {{S::tadj, "2"}, {S::sec, "ON"}, {S::vdsel, "1"}, {S::lvd, "2"}, {S::odsel, "1"}, {S::divsel, "2"},
                    {S::rcsmt, "2"}},
                   {{0, 0xE0}, {4, 0x71}, {5, 0xDF}, {7, 0x0F}, {8, 0x8F}, {9, 0xCD}}, kPage8dOther},
        // clock choices that write whole bytes and the window
        EncodeCase{"QX65P548 8M", Model::QX65P548, {{S::xt, "8M"}},
                   {{0, 0x17}, {1, 0x30}, {3, 0x38}, {4, 0xD9}, {5, 0x3F}, {6, 0x03}, {7, 0x05}}, kWindow7dFast},
        EncodeCase{"QX65P548 455KHZ", Model::QX65P548, {{S::xt, "455KHZ"}, {S::tadj, "3"}},
                   {{0, 0x57}, {1, 0x30}, {3, 0x38}, {4, 0xFE}, {5, 0x3C}, {6, 0x0B}, {7, 0x00}}, kWindow7dSlow},
        EncodeCase{"QX69P58 8M", Model::QX69P58, {{S::xt, "8M"}},
                   {{0, 0x17}, {1, 0x14}, {3, 0x18}, {4, 0xD2}, {5, 0x1E}, {7, 0x05}}, kQx69p58Page + kWindow7dFast,
                   {{S::Fsys, "5"}}},
        EncodeCase{"QX69P58 Fsys 1 gives 5", Model::QX69P58, {{S::Fsys, "1"}},
                   {{0, 0x57}, {1, 0x14}, {3, 0x18}, {5, 0x1C}, {7, 0x00}}, kQx69p58Page + kWindow7dSlow,
                   {{S::Fsys, "5"}}},
        // compatibility models
        EncodeCase{"QX65P7575 osc 3 lock1 1", Model::QX65P7575, {{S::osc, "3"}, {S::lock1, "1"}},
                   {{0, 0xF5}, {2, 0x7F}, {3, 0xF1}, {6, 0xFF}, {7, 0xFA}, {8, 0xF8}}},
        EncodeCase{"QX65P7505 pl other xt RC2", Model::QX65P7505, {{S::pl, "20"}, {S::xt, "RC2"}},
                   {{0, 0xFA}, {2, 0xBF}, {3, 0xF1}, {7, 0xF8}}},
        EncodeCase{"QX65P7505 pl 2", Model::QX65P7505, {{S::pl, "2"}}, {{0, 0xFA}, {2, 0x1F}, {3, 0xF1}, {7, 0xF8}}},
        EncodeCase{"QX65P7515 osc 3", Model::QX65P7515, {{S::osc, "3"}}, {{0, 0xFA}, {2, 0xBF}, {3, 0xF1}, {7, 0xF9}}}),
    MULTIFIELD_NAME(EncodeCase));

// Worked reads: QX65P7505 takes lock3 as hex with byte 4 as its low eight bits, 34 giving 134
// where a case with no bytes gives 1FF, and lock4 as the top seven bits of byte 5, 25 giving 12.
// QX4589 shows the same two bytes in decimal, 2A giving 42. Some fields need a second byte:
// QX65P7505 pl with byte 2 at 1F is 2 when byte 8 is 7F and keep when it is 3F. QX65P7575 osc with
// byte 7 at FE is 8 when byte 2 is DF and keep when it is 7F.
INSTANTIATE_TEST_SUITE_P(
    Decode, CalibrationDecode,
    ::testing::Values(
        DecodeCase{"QX65P7575 blank",
                   Model::QX65P7575,
                   {},
                   {},
                   {{S::lock3, "255"}, {S::lock4, "255"}, {S::osc, "13"}, {S::lock1, "keep"}, {S::rcsmt, "2"},
                    {S::lock2, "4"}, {S::lvd, "OFF"}, {S::lvrs, "1.2v"}, {S::divsel, "2"}}},
        DecodeCase{"QX65P7505 blank",
                   Model::QX65P7505,
                   {},
                   {},
                   {{S::lock3, "1FF"}, {S::lock4, "7F"}, {S::pl, "keep"}, {S::osc, "9"}, {S::lock1, "8"}, {S::lvrs, "2.5v"},
                    {S::cw, "keep"}}},
        DecodeCase{"QX65P7505 pl asks byte 8", Model::QX65P7505, {{2, 0x1F}, {8, 0x7F}}, {}, {{S::pl, "2"}}},
        DecodeCase{"QX65P7505 pl byte 8 00 keeps", Model::QX65P7505, {{2, 0x1F}, {8, 0x3F}}, {}, {{S::pl, "keep"}}},
        DecodeCase{"QX65P7505 osc 001 blank byte 8 keeps", Model::QX65P7505, {{7, 0xF9}}, {}, {{S::osc, "keep"}}},
        DecodeCase{"QX65P7505 osc 001 asks byte 8", Model::QX65P7505, {{7, 0xF9}, {8, 0xFA}}, {}, {{S::osc, "3"}}},
        DecodeCase{"QX65P7505 trims", Model::QX65P7505, {{4, 0x34}, {5, 0x25}}, {},
                   {{S::lock3, "134"}, {S::lock4, "12"}}},
        DecodeCase{"QX65P7575 osc asks byte 2", Model::QX65P7575, {{7, 0xFE}, {2, 0xDF}}, {}, {{S::osc, "8"}}},
        DecodeCase{"QX65P7575 osc byte 2 011 keeps", Model::QX65P7575, {{7, 0xFE}, {2, 0x7F}}, {}, {{S::osc, "keep"}}},
        DecodeCase{"QX4589 decimal bytes", Model::QX4589, {{4, 0x00}, {5, 0x2A}}, {},
                   {{S::lock3, "0"}, {S::lock4, "42"}}},
        DecodeCase{"QXA305 reads the copy only",
                   Model::QXA305,
                   {{0, 0}, {4, 0}, {5, 0}, {7, 0}, {8, 0}, {9, 0}},
                   {},
                   {{S::wdt, "ON"}, {S::xt, "62.5K"}, {S::pw, "OFF"}, {S::osc, "1"}, {S::cw, "keep"}, {S::tadj, "32"},
                    {S::Fsys, "keep"}, {S::odsel, "2"}, {S::vdsel, "1"}, {S::lvd, "2"}, {S::divsel, "4"},
                    {S::rcsmt, "1"}, {S::lvrs, "1.2v"}, {S::sec, "keep"}}},
        DecodeCase{"QX66P887 protection from the area", Model::QX66P887, {{5, 0x7F}}, {},
                   {{S::pw, "ON"}, {S::odsel, "4"}, {S::Fsys, "keep"}, {S::wdt, "ON"}}},
        DecodeCase{"QX63P0533 byte 0 and wdt from the copy", Model::QX63P0533, {{0, 0x00}, {2, 0xFF}},
                   {{0, 0xB7}, {2, 0xFC}}, {{S::cw, "1"}, {S::lvr, "1"}, {S::wdt, "OFF"}, {S::xt, "32K"}}},
        DecodeCase{"QX63P0533 ofreq from its own encoding", Model::QX63P0533, {{7, 0xDD}}, {},
                   {{S::ofreq, "2"}, {S::Fsys, "6"}, {S::rotp, "2"}}},
        DecodeCase{"QX63P2683 from its own encoding", Model::QX63P2683, {{4, 0xDD}, {5, 0x5D}}, {},
                   {{S::smtsel, "2"}, {S::divsel, "4"}, {S::Fsys, "6"}, {S::odsel, "1"}, {S::lvd, "4"}}},
        DecodeCase{"QX69P58 Fs 0xx keeps", Model::QX69P58, {{1, 0xF3}}, {}, {{S::Fs, "keep"}, {S::Fsys, "keep"}}},
        DecodeCase{"QX65P548 xt 110 keeps", Model::QX65P548, {{0, 0x67}}, {}, {{S::xt, "keep"}, {S::lvrs, "3.6V"}}}),
    MULTIFIELD_NAME(DecodeCase));

// Shared choice lists for the round-trip table below; each one is passed whole as the texts a
// single slot is tested with.
const std::vector<const char*> kOnOff = {"ON", "OFF"};
const std::vector<const char*> kOneTwo = {"1", "2"};
const std::vector<const char*> kWdt = {"OFF", "OF", "ON"};
const std::vector<const char*> kEight = {"1", "2", "3", "4", "5", "6", "7", "8"};
const std::vector<const char*> kSix = {"1", "2", "3", "4", "5", "6"};
const std::vector<const char*> kFour = {"1", "2", "3", "4"};
// Ends in 62.5K, the xt value the QXA305 decode case expects to read from its copy.
const std::vector<const char*> kClock625 = {"16M", "8M", "4M", "2M", "1M", "500K", "455K", "62.5K"};
const std::vector<const char*> kLevel = {"1.5V", "1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "3.0V", "3.6V"};
// Sixteen levels from 2.7v down to 1.2v in steps of 0.1v; 1.2v is also the lvrs the QXA305 decode
// case expects.
const std::vector<const char*> kLevel16 = {"2.7v", "2.6v", "2.5v", "2.4v", "2.3v", "2.2v", "2.1v", "2.0v",
                                           "1.9v", "1.8v", "1.7v", "1.6v", "1.5v", "1.4v", "1.3v", "1.2v"};

// The value lists match the decode limits above: QX69P58 Fs keeps to 5 through 8, in line with the
// decode case where a leading 0 in that field reads keep. QX65P7505 osc is tried only with 1 and 6
// to 9, and pl only with sample steps from 1 to 16. QX4589 and QX65P7515 test just two slots each,
// sharing lists with their relatives. Each model is round-tripped only on the slots named in its
// entry.
INSTANTIATE_TEST_SUITE_P(
    Models, CalibrationTrip,
    ::testing::Values(
        TripCase{"QX66P887",
                 Model::QX66P887,
                 {{S::cw, {"1", "2", "3"}}, {S::osc, kFour}, {S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock625},
                  {S::p12f, kOnOff}, {S::ofreq, kOnOff}, {S::lvrs, kLevel16}, {S::pw, kOnOff}, {S::odsel, kFour},
                  {S::Fsys, kSix}}},
        TripCase{"QXA305",
                 Model::QXA305,
                 {{S::cw, {"1", "2", "3"}}, {S::osc, kFour}, {S::wdt, kWdt}, {S::Fs, kEight}, {S::xt, kClock625},
                  {S::p12f, kOnOff}, {S::ofreq, kOnOff}, {S::lvrs, kLevel16}, {S::pw, kOnOff},
                  {S::tadj, {"1", "16", "32"}}, {S::vdsel, kOneTwo}, {S::lvd, kOneTwo}, {S::odsel, {"1", "2", "3"}},
                  {S::Fsys, kSix}, {S::divsel, kFour}, {S::rcsmt, kOneTwo}}},
        TripCase{"QX65P548",
                 Model::QX65P548,
                 {{S::lvrs, kLevel}, {S::p12f, kOnOff}, {S::xt, {"16M", "8M", "4M", "2M", "1M", "455KHZ"}},
                  {S::freq, kOneTwo}, {S::Fs, kEight}, {S::wdt, kOnOff}, {S::osc, kOneTwo}, {S::pw, kOnOff},
                  {S::lvr, kOnOff}, {S::ofreq, kOnOff}, {S::cw, kOnOff}, {S::smtsel, kOneTwo}, {S::rotp, kOneTwo},
                  {S::odsel, kOneTwo}}},
        TripCase{"QX69P58",
                 Model::QX69P58,
                 {{S::lvrs, {"1.3V", "1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "2.9V", "1.5V"}}, {S::p12f, kOnOff},
                  {S::xt, {"16M", "8M", "4M", "2M", "1M", "455KHZ"}}, {S::freq, kOneTwo}, {S::Fs, {"5", "6", "7", "8"}},
                  {S::wdt, kOnOff}, {S::pw, kOnOff}, {S::lvr, kOnOff}, {S::ofreq, kOnOff}, {S::cw, kOnOff},
                  {S::smtsel, kOneTwo}, {S::rotp, kOneTwo}, {S::odsel, kOneTwo}, {S::LCD, kOnOff}, {S::osc, kOneTwo}}},
        TripCase{"QX63P2683",
                 Model::QX63P2683,
                 {{S::xt, kClock625}, {S::ofreq, kOnOff}, {S::lvrs, kLevel16}, {S::pw, kOnOff}, {S::lvd, kFour},
                  {S::Fsys, kSix}, {S::odsel, kOneTwo}}},
        TripCase{"QX63P0533",
                 Model::QX63P0533,
                 {{S::cw, {"1", "2", "3"}}, {S::lvr, kFour}, {S::wdt, kWdt}, {S::Fs, kEight},
                  {S::xt, {"16M", "8M", "4M", "2M", "1M", "500K", "455K", "32K"}}, {S::p12f, kOnOff}, {S::freq, kOneTwo},
                  {S::lvrs, kLevel16}, {S::pw, kOnOff}, {S::sec, kOnOff}, {S::Fsys, kSix}, {S::rotp, kOneTwo}}},
        TripCase{"QX65P7575",
                 Model::QX65P7575,
                 {{S::lvrs, {"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v", "2.4v", "2.2v", "2.0v",
                             "1.8v", "1.6v", "1.5v", "1.4v", "1.2v"}},
                  {S::xt, {"RC1", "RC2"}}, {S::LCD, kOneTwo}, {S::Fs, kEight}, {S::wdt, {"OFF", "ON"}}, {S::freq, kOneTwo},
                  {S::lvr, kOneTwo}, {S::p12f, kOneTwo}, {S::ofreq, {"OFF", "ON"}}, {S::Fsys, kOneTwo},
                  {S::smtsel, kOneTwo}, {S::odsel, kOneTwo},
                  {S::osc, {"1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "12"}}, {S::lock0, kOneTwo},
                  {S::lock1, kSix}}},
        TripCase{"QX4589", Model::QX4589, {{S::osc, {"1", "3", "7", "12"}}, {S::lock1, kSix}}},
        TripCase{"QX65P7505",
                 Model::QX65P7505,
                 {{S::cw, {"1", "2", "3"}}, {S::lvrs, {"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v"}},
                  {S::xt, {"RC1", "RC2"}}, {S::pl, {"1", "4", "7", "10", "13", "16"}}, {S::LCD, kOneTwo},
                  {S::Fs, kEight}, {S::wdt, {"OFF", "ON"}}, {S::freq, kOneTwo}, {S::rotp, kOneTwo}, {S::lvr, kOneTwo},
                  {S::p12f, kOneTwo}, {S::ofreq, {"OFF", "ON"}}, {S::Fsys, kOneTwo}, {S::smtsel, kOneTwo},
                  {S::lvd, kOnOff}, {S::odsel, kOneTwo}, {S::osc, {"1", "6", "7", "8", "9"}}, {S::lock0, kOneTwo},
                  {S::rcsmt, kOneTwo}, {S::lock2, kOneTwo}}},
        TripCase{"QX65P7515", Model::QX65P7515, {{S::pl, {"1", "4", "16"}}, {S::osc, {"1", "9"}}}}),
    MULTIFIELD_NAME(TripCase));

} // namespace
