// Index-coded layouts QX1198, QX1170, QX1144, QX1163, QX1127, QX63P2895, QX65P2865.
#include "tests/options/codec_cases.h"

using namespace codec_cases;
using S = Slot;

namespace {

// Table-driven checks for the index-coded layouts QX1198 through QX65P2865, in an encode, a decode
// and a round-trip suite that each pass their case straight to the shared runners of
// codec_cases.h. The cases stress hex-valued fields, such as a whole-byte lock10 for QX1198 and
// page7 and page8 for QX1163, items that one model has and a close relative lacks, and fields that
// are decoded but never encoded. QX65P2865 decodes from the second string rather than from the
// option bytes.
class IndexedSecondEncode : public CodecTest, public ::testing::WithParamInterface<EncodeCase> {};
TEST_P(IndexedSecondEncode, OptionBytes) { run_encode(GetParam()); }

// Worked values: QX1198 lock10 3C lands whole in byte 4. QX1163 takes page7 in byte 14 and page8
// in byte 16, accepting upper case, lower case and a 0x prefix alike. QX65P2865 keeps page7 as
// eleven bits, the low eight in byte 4 and the top three in bits 2-0 of byte 5, so 3FF gives FF
// and 13 while 7FF gives FF and 1F, where page8 1 also sets bit 3. Its page0 15 sits in bits 4-0
// of byte 0, giving F5.
INSTANTIATE_TEST_SUITE_P(
    Tables, IndexedSecondEncode,
    ::testing::Values(
        // the empty hexadecimal field converts to 0
        EncodeCase{"QX1198 empty", Model::QX1198, {}, "FA A5 FF BF 00 BF FF 7F FF 7F FF BF FF 7F FF BF FF"},
        EncodeCase{"QX1198 items", Model::QX1198,
                   {{S::lock0, "2"}, {S::lock6, "8"}, {S::lock7, "2"}, {S::lock10, "3C"}, {S::lock11, "3"}},
                   "FB A5 8F BC 3C BE"},
        EncodeCase{"QX1170 has no item 8", Model::QX1170, {{S::lock6, "8"}}, "-- -- FF"},
        EncodeCase{"QX1144 lock11 over bits 3-0", Model::QX1144, {{S::lock11, "2"}}, "-- -- -- -- -- B5"},
        EncodeCase{"QX1144 lock11 other", Model::QX1144, {}, "-- -- -- -- -- BB"},
        EncodeCase{"QX1163 empty", Model::QX1163, {},
                   "FA 25 FF 1F FF 2F FF 1F FF 2F FF 25 FF 1A 00 25 00 1A"},
        EncodeCase{"QX1163 hex upper", Model::QX1163, {{S::page7, "A5"}, {S::page8, "0x1F"}}, "", {{14, 0xA5}, {16, 0x1F}}},
        EncodeCase{"QX1163 hex lower", Model::QX1163, {{S::page7, "a5"}}, "", {{14, 0xA5}}},
        EncodeCase{"QX1127 lock11 13", Model::QX1127, {{S::lock11, "13"}, {S::lock12, "1"}}, "-- -- -- -- -- -- -- -- -- 6F"},
        EncodeCase{"QX1127 lock11 other", Model::QX1127, {{S::lock11, "01"}}, "FA A5 FF FF FF FF FF FF FF F7"},
        EncodeCase{"QX63P2895 empty", Model::QX63P2895, {},
                   "FD A5 EF BF FB 7F FF 7F FF 7F FF BF FF 7F FF BF"},
        EncodeCase{"QX63P2895 lock5 unlisted 1", Model::QX63P2895, {{S::lock5, "1"}}, "-- -- EF BF"},
        EncodeCase{"QX63P2895 lock8 1", Model::QX63P2895, {{S::lock8, "1"}}, "-- -- -- -- FC"},
        EncodeCase{"QX65P2865 page7 3FF", Model::QX65P2865, {{S::page7, "3FF"}}, "E0 25 FE 1F FF 13 FF"},
        EncodeCase{"QX65P2865 page7 7FF", Model::QX65P2865, {{S::page7, "7FF"}, {S::page8, "1"}}, "-- -- -- -- FF 1F"},
        EncodeCase{"QX65P2865 page3 2", Model::QX65P2865, {{S::page3, "2"}, {S::page0, "15"}}, "F5 -- FF -- -- -- FD"}));

class IndexedSecondDecode : public CodecTest, public ::testing::WithParamInterface<DecodeCase> {};
TEST_P(IndexedSecondDecode, SlotTexts) { run_decode(GetParam()); }

// Worked reads: QX1144 encodes lock11 over bits 3-0 of byte 5 but decodes only bits 1-0, so FA
// yields 3. QX1127 reads lock14 from byte 10, FB giving 1, yet has no encode or trip entry for it.
// For QX65P2865 the second string is what gets decoded: 34 in byte 4 and 010 in the low bits of F2
// give page7 234, bit 3 of F2 being 0 gives page8 0, and DF gives page0 1F from bits 4-0. For
// QX63P2895, FE in byte 4 reads lock8 3.
INSTANTIATE_TEST_SUITE_P(
    Tables, IndexedSecondDecode,
    ::testing::Values(
        DecodeCase{"QX1198 lock6 000", Model::QX1198, "FF FF 8F", "", {{S::lock6, "8"}, {S::lock3, "3"}}},
        DecodeCase{"QX1170 lock6 000", Model::QX1170, "FF FF 8F", "", {{S::lock6, "keep"}}},
        DecodeCase{"QX1198 unlisted", Model::QX1198, "FC FF FE FE", "",
                   {{S::lock0, "keep"}, {S::lock3, "keep"}, {S::lock7, "keep"}, {S::lock8, "6"}}},
        DecodeCase{"QX1144 reads lock11 bits 1-0", Model::QX1144, "FF FF FF FF FF FA", "", {{S::lock11, "3"}}},
        DecodeCase{"QX1163 decode-only page4, no lock3", Model::QX1163, "FF FF DF FF FF FF FF FF FF FB FF FF FF FF A5 FF 07",
                   "", {{S::page4, "2"}, {S::lock3, "keep"}, {S::page7, "A5"}, {S::page8, "07"}}},
        DecodeCase{"QX1127 lock14 only decoded", Model::QX1127, "FF FF FF FF FF FF FF FF FF FF FB", "",
                   {{S::lock14, "1"}, {S::lock11, "keep"}}},
        DecodeCase{"QX63P2895 lock8 from bits 1-0", Model::QX63P2895, "FF FF FF FF FE", "", {{S::lock8, "3"}}},
        DecodeCase{"QX63P2895 lock5 1 11", Model::QX63P2895, "FF FF FF FF", "", {{S::lock5, "8"}, {S::lock4, "4"}}},
        // the option area alone does not count
        DecodeCase{"QX65P2865 from the copy", Model::QX65P2865, "00 00 00 00 00 00 00",
                   "DF FF FE FF 34 F2 FD", {{S::page0, "1F"}, {S::page1, "1"}, {S::page2, "2"}, {S::page3, "1"},
                                             {S::page7, "234"}, {S::page8, "0"}, {S::page9, "2"}}},
        DecodeCase{"QX65P2865 page3 both", Model::QX65P2865, "", "FF FF FF FF FF FF FF", {{S::page3, "3"}}}));

class IndexedSecondTrip : public CodecTest, public ::testing::WithParamInterface<TripCase> {};
TEST_P(IndexedSecondTrip, EncodeThenDecode) { run_trip(GetParam()); }

const std::vector<const char*> k12 = {"1", "2"};

// The lists keep to values that come back as written: QX1170 lock6 stops at 7, since lock6 8
// writes nothing for it and 000 decodes as keep, while QX1198 goes to 8. QX63P2895 lock5 holds
// only 3, 5, 7 and 8, because 1 leaves bytes 2 and 3 at their empty values. Hex slots use sample
// texts, and page7 of QX65P2865 runs up to 7A5 within its eleven bits.
INSTANTIATE_TEST_SUITE_P(
    Models, IndexedSecondTrip,
    ::testing::Values(
        TripCase{"QX1198", Model::QX1198, {},
                 {{S::lock0, numbers(1, 3)}, {S::lock3, numbers(1, 3)}, {S::lock4, k12}, {S::lock5, k12},
                  {S::lock6, numbers(1, 8)}, {S::lock7, numbers(1, 6)}, {S::lock8, numbers(1, 6)}, {S::lock9, k12},
                  {S::lock10, {"00", "5A", "FF"}}, {S::lock11, numbers(1, 4)}, {S::lock13, k12}, {S::lock14, k12},
                  {S::lock15, k12}, {S::page0, k12}, {S::page8, k12}}},
        TripCase{"QX1170", Model::QX1170, {}, {{S::lock6, numbers(1, 7)}, {S::lock7, numbers(1, 6)}}},
        TripCase{"QX1144", Model::QX1144, {}, {{S::lock11, numbers(1, 4)}, {S::lock6, numbers(1, 8)}}},
        TripCase{"QX1163", Model::QX1163, {},
                 {{S::lock0, numbers(1, 3)}, {S::lock5, numbers(1, 8)}, {S::lock6, k12}, {S::lock7, k12},
                  {S::lock8, k12}, {S::lock9, k12}, {S::lock10, numbers(1, 4)}, {S::lock11, k12},
                  {S::lock14, numbers(1, 6)}, {S::lock15, k12}, {S::page0, k12}, {S::page1, k12}, {S::page3, k12},
                  {S::page7, {"A5", "00"}}, {S::page8, {"3C", "FF"}}}},
        TripCase{"QX1127", Model::QX1127, {},
                 {{S::lock0, numbers(1, 3)}, {S::lock8, numbers(1, 3)}, {S::lock9, numbers(1, 6)},
                  {S::lock10, numbers(1, 8)}, {S::lock11, numbers(1, 14)}, {S::lock12, k12}, {S::lock13, k12}}},
        TripCase{"QX63P2895", Model::QX63P2895, {},
                 {{S::lock1, numbers(1, 3)}, {S::lock2, k12}, {S::lock3, k12}, {S::lock4, numbers(1, 5)},
                  {S::lock5, {"3", "5", "7", "8"}}, {S::lock6, numbers(1, 4)}, {S::lock7, k12},
                  {S::lock8, numbers(1, 4)}, {S::lock10, k12}, {S::lock11, k12}, {S::lock12, k12}}},
        TripCase{"QX65P2865", Model::QX65P2865, {},
                 {{S::page0, {"00", "1F", "0A"}}, {S::page1, k12}, {S::page2, k12}, {S::page3, numbers(1, 3)},
                  {S::page4, k12}, {S::page5, k12}, {S::page6, k12}, {S::page7, {"000", "3FF", "7A5"}},
                  {S::page8, {"0", "1"}}, {S::page9, k12}}}));

} // namespace
