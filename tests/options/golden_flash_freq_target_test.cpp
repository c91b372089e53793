// Golden option bytes and program-target byte of the flash models whose target is
// chosen in freq_message, bit by bit from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

// Helpers that name a lock slot or a page slot by index.
Slot L(int i) { return lock_slot(i); }
Slot P(int i) { return page_slot(i); }

// three maps text 2 to 01 and text 1 to 00, ending with 11 read as "3". four adds text 3 → 10 and
// ends with 11 read as "4".
Field three(Slot s, const std::string& w) { return items(s, w, {{"2", "01"}, {"1", "00"}}, "11", "3"); }
Field four(Slot s, const std::string& w) { return items(s, w, {{"3", "10"}, {"1", "00"}, {"2", "01"}}, "11", "4"); }

// Layout shared by three models. S::ofreq occupies one bit (3:1) among the lock bits, and the
// program target sits on S::freq. Lock 13 writes 101 for both text 4 and text 5, so text 5 reads
// back as "4". An empty lock 8 writes 111 and reads back as "6".
std::vector<Field> qx63f0573_fields() {
    return {three(L(6), "2:1-0"),
            four(L(7), "2:3-2"),
            items(L(8), "2:6-4", {{"4", "100"}, {"1", "001"}, {"2", "010"}, {"3", "011"}, {"5", "110"}}, "111", "6"),
            bit1(L(9), "2:7"),
            bit1(L(10), "3:0"),
            bit1(S::ofreq, "3:1"),
            bit1(L(11), "3:2"),
            bit1(L(12), "3:3"),
            items(L(13), "4:2-0", {{"3", "100"}, {"1", "000"}, {"2", "011"}, {"4", "101"}, {"5", "101", "4"}}, "110", "6"),
            bit1(L(14), "4:3"),
            items(L(15), "4:6-4", in_order(6, 3), "111", "keep"),
            target_item(S::freq)};
}

// All fields fit in bytes 0-2. Lock 15 uses in_order(5, 3, 2) over 2:2-0. Page slots 0-4 are
// single bits, filling 2:3 up to 2:7.
std::vector<Field> qx63f0678_fields() {
    return {three(L(10), "0:1-0"),
            bit1(L(11), "0:2"),
            items(L(12), "0:6-4", {{"2", "100"}, {"1", "001"}, {"3", "101"}}, "110", "4"),
            items(L(13), "1:2-0", {{"4", "100"}, {"1", "000"}, {"2", "001"}, {"3", "010"}, {"5", "110"}}, "111", "6"),
            bit1(L(14), "1:5"),
            items(L(15), "2:2-0", in_order(5, 3, 2), "111", "6"),
            bit1(P(0), "2:3"),
            bit1(P(1), "2:4"),
            bit1(P(2), "2:5"),
            bit1(P(3), "2:6"),
            bit1(P(4), "2:7"),
            target_item(S::freq)};
}
// These are exactly the bits the 0678 fields skip: 0:7, 0:3, 1:7-6 and 1:4-3, plus all of byte 3.
const char* k0678Fixed = "0:7=0 0:3=0 1:7-6=00 1:4-3=00 3=00";

// In lock 7, text 6 shares code 111 with the empty slot and reads back as "8". In lock 11, text 1
// shares 110 with the empty slot and reads back as "7".
std::vector<Field> qx63f0673_fields() {
    return {three(L(5), "2:1-0"),
            bit1(L(6), "2:2"),
            items(L(7), "2:6-4", {{"5", "100"}, {"7", "110"}, {"6", "111", "8"}}, "111", "8"),
            bit1(L(8), "2:7"),
            items(L(9), "3:2-0", {{"5", "100"}, {"3", "010"}, {"7", "110"}, {"4", "111", "8"}}, "111", "8"),
            bit1(L(10), "3:5"),
            items(L(11), "4:2-0", {{"4", "011"}, {"3", "010"}, {"5", "100"}, {"6", "101"}, {"1", "110", "7"}}, "110", "7"),
            bit1(L(12), "4:3"),
            bit1(L(13), "4:4"),
            bit1(L(14), "4:5"),
            bit1(L(15), "4:6"),
            bit1(P(0), "4:7"),
            bit1(P(2), "5:1"),
            target_item(S::freq)};
}
// Bytes from 7 on are written out whole, and byte 5 keeps only bits 1-0 free. Page 2 (5:1) is the
// one field in byte 5.
const char* k0673Fixed =
    "0=7C 1=00 2:3=0 3:7-6=00 3:4-3=00 5:7-2=000000 5:0=1 7=00 8=0F 9=00 10=3F 11=00 12=7F 13=7F 14=7F 15=1F "
    "17=01 18=1F 19=1F 20=3F 21=7F 22=1F 23=1F 24=1F 25=00";

// Lock 12 over 3:2-0 has a single distinct code, 001 for text 2. Text 1 and the empty slot both
// write 110 and read back as "7".
std::vector<Field> qx63f0506_fields() {
    return {three(L(7), "2:1-0"),
            bit1(L(8), "2:2"),
            bit1(L(9), "2:3"),
            items(L(10), "2:6-4", {{"5", "100"}, {"3", "010"}, {"6", "101"}, {"1", "110", "7"}}, "110", "7"),
            bit1(L(11), "2:7"),
            items(L(12), "3:2-0", {{"2", "001"}, {"1", "110", "7"}}, "110", "7"),
            bit1(L(13), "3:5"),
            items(L(14), "4:2-0", {{"5", "100"}, {"3", "010"}, {"4", "011"}, {"6", "101"}, {"7", "110"}, {"1", "111", "8"}}, "111", "8"),
            bit1(L(15), "4:3"),
            bit1(P(0), "4:4"),
            bit1(P(1), "4:5"),
            bit1(P(2), "4:6"),
            bit1(P(3), "4:7"),
            target_item(S::freq)};
}
const char* k0506Fixed =
    "0=BC 1=01 3:7-6=00 3:4-3=00 5=03 7=00 8=0F 9=00 10=3F 11=00 12=7F 13=00 14=7F 15=00 16=7F 17=00 18=1F 19=00 "
    "21=1F 22=1F 23=1F";

// All fields sit in bytes 0-2, with page slots 2-7 carrying the multi-bit choices. The target on
// S::freq is declared with target_item_not_decoded rather than target_item.
std::vector<Field> qx63f0513_fields() {
    return {bit1(L(14), "0:0"),
            bit1(L(15), "0:1"),
            bit1(P(0), "0:2"),
            bit1(P(1), "0:3"),
            three(P(2), "0:5-4"),
            four(P(3), "0:7-6"),
            bit1(P(4), "1:0"),
            items(P(5), "2:2-0", in_order(5, 3, 1), "101", "5"),
            bit1(P(6), "2:3"),
            items(P(7), "2:6-4", in_order(6, 3, 2), "111", "6"),
            target_item_not_decoded(S::freq)};
}
// These are the bits the 0513 fields leave free: 1:7-1, 2:7 and all of byte 3.
const char* k0513Fixed = "1:7-1=0000000 2:7=0 3=00";

// Lock 14 spans two bytes: 1:0 is a high bit above 0:7-6. Texts 1-4 clear 1:0 and use the four
// two-bit codes. Text 5 and the empty slot set every bit and read back as "keep". P(6) and P(7)
// write no bits at all: their one text, "1", reads back as "3F".
std::vector<Field> qx63f4823_fields() {
    return {bit1(L(9), "0:0"),
            bit1(L(10), "0:1"),
            bit1(L(11), "0:2"),
            bit1(L(12), "0:3"),
            three(L(13), "0:5-4"),
            Field{L(14),
                  {{"3", "1:0=0 0:7-6=10"},
                   {"1", "1:0=0 0:7-6=00"},
                   {"2", "1:0=0 0:7-6=01"},
                   {"4", "1:0=0 0:7-6=11"},
                   {"5", "1:0=1 0:7-6=11", "keep"},
                   {"", "1:0=1 0:7-6=11", "keep"}}},
            bit1(L(15), "1:1"),
            bit1(P(0), "1:2"),
            items(P(3), "2:2-0", in_order(5, 3), "101", "6"),
            bit1(P(4), "2:3"),
            items(P(5), "2:6-4", {{"5", "100"}, {"2", "001"}, {"7", "110"}, {"1", "111", "8"}}, "111", "8"),
            Field{P(6), {{"1", "", "3F"}}},
            Field{P(7), {{"1", "", "3F"}}},
            target_item_not_decoded(S::freq)};
}
// 1:4=1 pins a bit between page 0 (1:2) and the unused top of byte 1. Bytes 4 and 5 are fixed at
// 3F.
const char* k4823Fixed = "1:7-5=000 1:4=1 1:3=0 2:7=0 3=00 4=3F 5=3F";

// Groups of models share one builder and one fixed string. The QX1176 and QX1192 layouts appear
// only once, so they are written inline. QX1192 has no target field.
const std::vector<Row> kRows = {
    {"QX63F0573", Model::QX63F0573, "3:7-4=0000 4:7=0 5=1F", qx63f0573_fields()},
    {"QX63F0543", Model::QX63F0543, "3:7-4=0000 4:7=0 5=1F", qx63f0573_fields()},
    {"QX1121", Model::QX1121, "3:7-4=0000 4:7=0 5=1F", qx63f0573_fields()},
    {"QX63F0678", Model::QX63F0678, k0678Fixed, qx63f0678_fields()},
    {"QX1141", Model::QX1141, k0678Fixed, qx63f0678_fields()},
    {"QX63F7138", Model::QX63F7138, k0678Fixed, qx63f0678_fields()},
    {"QX63F0678B", Model::QX63F0678B, k0678Fixed, qx63f0678_fields()},
    {"QX63F0673", Model::QX63F0673, k0673Fixed, qx63f0673_fields()},
    {"QX63F0673B", Model::QX63F0673B, k0673Fixed, qx63f0673_fields()},
    {"QX63F0506", Model::QX63F0506, k0506Fixed, qx63f0506_fields()},
    {"QX1159B", Model::QX1159B, k0506Fixed, qx63f0506_fields()},
    {"QX63F0513", Model::QX63F0513, k0513Fixed, qx63f0513_fields()},
    {"QX63F0573B", Model::QX63F0573B, k0513Fixed, qx63f0513_fields()},
    {"QX1121B", Model::QX1121B, k0513Fixed, qx63f0513_fields()},
    {"QX1171", Model::QX1171, k0513Fixed, qx63f0513_fields()},
    {"QX63F0578B", Model::QX63F0578B, k0513Fixed, qx63f0513_fields()},
    {"QX63F4823", Model::QX63F4823, k4823Fixed, qx63f4823_fields()},
    {"QX63F4828", Model::QX63F4828, k4823Fixed, qx63f4823_fields()},
    {"QX9553", Model::QX9553, k4823Fixed, qx63f4823_fields()},
    {"QX1176", Model::QX1176, "0:7=0 0:1=0 1:7-6=00 1:4-3=00 2:7=0 2:4=0 2:1-0=11 3=00",
     {bit1(L(4), "0:0"), bit1(L(5), "0:2"), bit1(P(10), "0:3"), items(L(6), "0:6-4", {{"1", "100"}}, "110", "2"),
      items(L(7), "1:2-0", {{"3", "010"}, {"1", "000"}, {"2", "001"}}, "011", "4"), bit1(L(8), "1:5"), four(L(10), "2:3-2"),
      bit1(L(12), "2:5"), bit1(L(13), "2:6"), target_item(S::freq)}},
    {"QX1192", Model::QX1192, "4=2F 5=5E",
     {items(L(8), "0:6-4", {{"2", "110"}, {"1", "101"}}, "111", "3"), bit1(L(9), "0:7"), bit1(L(10), "1:0"),
      bit1(S::ofreq, "1:1"), bit1(L(11), "1:2"), bit1(L(12), "1:3"), bit1(L(13), "2:0"), bit1(S::Fs, "2:1"),
      items(L(15), "2:6-4", {{"3", "101"}, {"1", "011"}, {"2", "100"}, {"4", "110"}}, "111", "5"), bit1(L(14), "2:7")}},
};

} // namespace

GOLDEN_SUITE(GoldenFlashFreqTarget, kRows);
