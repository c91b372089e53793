// The option layout shared by QX63P0688, QX63P0278 and QX63P0638: option byte 0
// holds the watchdog (bits 1-0), the divider (4-2) and the clock (7-5); byte 1
// the 12 V pin (bit 0), the LVR level (6-3) and the protection (7). Expected
// bytes are worked out bit by bit; every field takes a value other than its
// default somewhere below.
#include "tests/options/codec_cases.h"

using namespace codec_cases;
using S = Slot;

namespace {

class Qx63p0688Encode : public CodecTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(Qx63p0688Encode, OptionBytes) { run_encode(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Tables, Qx63p0688Encode,
    ::testing::Values(
        // wdt 11, Fs 000, xt 111 | p12f 0, bits 2-1 stay 1, lvrs 1111, pw 1.
        EncodeCase{"QX63P0688 empty", Model::QX63P0688, {}, "E3 FE FF FF"},
        // xt 001, Fs 111, wdt 01 | pw 0, lvrs 0000, 11, p12f 1.
        EncodeCase{"QX63P0688 items", Model::QX63P0688,
                   {{S::wdt, "OF"}, {S::Fs, "8"}, {S::xt, "8M"}, {S::p12f, "ON"}, {S::lvrs, "1.2V"}, {S::pw, "ON"}},
                   "3D 07 FF"},
        // xt 110, Fs 001, wdt 00 | pw 1, lvrs 1110, 11, p12f 0.
        EncodeCase{"QX63P0278 items", Model::QX63P0278,
                   {{S::wdt, "OFF"}, {S::Fs, "2"}, {S::xt, "455K"}, {S::lvrs, "3.6V"}, {S::p12f, "OFF"}, {S::pw, "OFF"}},
                   "C4 F6"},
        // "16M" has no arm: 111; Fs 100, wdt 11 | pw 0, lvrs 1000, 11, p12f 1.
        EncodeCase{"QX63P0638 16M is other", Model::QX63P0638,
                   {{S::wdt, "ON"}, {S::Fs, "5"}, {S::xt, "16M"}, {S::lvrs, "2.5V"}, {S::p12f, "ON"}, {S::pw, "ON"}},
                   "F3 47"},
        // Texts compare exactly: "of" and "2.0v" are other. xt 100, Fs 110.
        EncodeCase{"QX63P0688 case matters", Model::QX63P0688,
                   {{S::wdt, "of"}, {S::Fs, "7"}, {S::xt, "1M"}, {S::lvrs, "2.0v"}}, "9B FE"}));

class Qx63p0688Decode : public CodecTest, public ::testing::WithParamInterface<DecodeCase> {};
TEST_P(Qx63p0688Decode, SlotTexts) { run_decode(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Tables, Qx63p0688Decode,
    ::testing::Values(
        DecodeCase{"QX63P0688 zeros", Model::QX63P0688, "00 79", "",
                   {{S::wdt, "OFF"}, {S::Fs, "1"}, {S::xt, "16M"}, {S::pw, "ON"}, {S::lvrs, "3.8V"}, {S::p12f, "ON"}}},
        // wdt 10 names nothing: the slot keeps its text.
        DecodeCase{"QX63P0278 mixed", Model::QX63P0278, "B6 2A", "",
                   {{S::xt, "500K"}, {S::Fs, "6"}, {S::wdt, "keep"}, {S::pw, "ON"}, {S::lvrs, "2.0V"}, {S::p12f, "OFF"}}},
        DecodeCase{"QX63P0638 ones", Model::QX63P0638, "FF FF", "",
                   {{S::xt, "32K"}, {S::Fs, "8"}, {S::wdt, "ON"}, {S::pw, "OFF"}, {S::lvrs, "3.8V"}, {S::p12f, "ON"}}}));

class Qx63p0688Trip : public CodecTest, public ::testing::WithParamInterface<TripCase> {};
TEST_P(Qx63p0688Trip, EncodeThenDecode) { run_trip(GetParam()); }

const std::vector<Field> kFields = {
    {S::wdt, {"OFF", "OF", "ON"}},
    {S::Fs, numbers(1, 8)},
    {S::xt, {"8M", "4M", "2M", "1M", "500K", "455K", "32K"}},
    {S::p12f, {"ON", "OFF"}},
    {S::lvrs, {"1.2V", "1.4V", "1.5V", "1.6V", "1.8V", "2.0V", "2.2V", "2.4V", "2.5V", "2.6V", "2.7V", "2.8V", "3.0V",
               "3.2V", "3.6V", "3.8V"}},
    {S::pw, {"ON", "OFF"}}};

INSTANTIATE_TEST_SUITE_P(Models, Qx63p0688Trip,
                         ::testing::Values(TripCase{"QX63P0688", Model::QX63P0688, {}, kFields},
                                           TripCase{"QX63P0278", Model::QX63P0278, {}, kFields},
                                           TripCase{"QX63P0638", Model::QX63P0638, {}, kFields}));

} // namespace
