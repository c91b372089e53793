// Golden option bytes and program-target byte of the flash models with large option
// and trim sets, bit by bit from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

// Helpers that name a lock, page or info slot by index.
Slot L(int i) { return lock_slot(i); }
Slot P(int i) { return page_slot(i); }
Slot I(int i) { return info_slot(i); }

// three and four: text 2 → 01 and text 1 → 00, with four adding 3 → 10. Both end with 11, read as
// "3" or "4".
Field three(Slot s, const std::string& w) { return items(s, w, {{"2", "01"}, {"1", "00"}}, "11", "3"); }
Field four(Slot s, const std::string& w) { return items(s, w, {{"3", "10"}, {"1", "00"}, {"2", "01"}}, "11", "4"); }

// Three-bit code over byte 7 bits 1-0 (high) and byte 6 bit 7 (low): items n -> n - 1.
Field split_items7(Slot s) {
    Field f{s, {}};
    // v's bit 2 and bit 1 become the two digits of 7:1-0, and bit 0 becomes 6:7. For example, v =
    // 4 gives "7:1-0=10 6:7=0".
    auto code = [](int v) {
        return std::string("7:1-0=") + char('0' + (v >> 2)) + char('0' + ((v >> 1) & 1)) + " 6:7=" + char('0' + (v & 1));
    };
    // Texts 1-7 map to codes 0-6, so text 5 gives code 4, the same bits QX63F0336 lists for its
    // text 5.
    for (int n : {4, 1, 2, 3, 5, 6, 7}) f.vals.push_back({std::to_string(n), code(n - 1)});
    // Text 8 and the empty slot both take the all-ones code 7. The empty slot reads back as "8".
    f.vals.push_back({"8", code(7)});
    f.vals.push_back({"", code(7), "8"});
    return f;
}

// Hexadecimal value in one field: texts with the bits they give and their reading.
Field hex(Slot s, std::vector<Val> v) { return Field{s, std::move(v)}; }

// Lock 14 here is written out rather than built by split_items7. Only texts 5, 3 and 7 get
// distinct codes, while text 1 shares the all-ones code with the empty slot and reads back as "8".
// I(13) is a nine-bit value: byte 10 is the low eight bits and 11:0 the ninth. So "123" gives
// 10=23 11:0=1, and "FF" reads back as "0FF".
std::vector<Field> qx63f0336_fields() {
    return {bit1(L(8), "6:0"),
            bit1(L(10), "6:2"),
            bit1(L(11), "6:3"),
            bit1(L(12), "6:4"),
            three(L(13), "6:6-5"),
            Field{L(14),
                  {{"5", "7:1-0=10 6:7=0"},
                   {"3", "7:1-0=01 6:7=0"},
                   {"7", "7:1-0=11 6:7=0"},
                   {"1", "7:1-0=11 6:7=1", "8"},
                   {"", "7:1-0=11 6:7=1", "8"}}},
            bit1(L(15), "7:2"),
            bit1(P(0), "7:3"),
            bit1(P(1), "7:4"),
            items(P(2), "8:2-0", {{"3", "010"}, {"1", "000"}, {"2", "001"}}, "011", "4"),
            bit1(P(3), "8:3"),
            items(P(4), "8:6-4", {{"6", "101"}, {"7", "110"}, {"1", "111", "8"}}, "111", "8"),
            bit1(P(5), "8:7"),
            four(P(6), "9:1-0"),
            four(P(7), "9:3-2"),
            hex(I(13),
                {{"123", "10=23 11:0=1"}, {"1FF", "10=FF 11:0=1"}, {"FF", "10=FF 11:0=0", "0FF"}, {"", "10=00 11:0=0", "000"}}),
            bit1(I(14), "11:5"),
            bit1(I(15), "11:6"),
            bit1(S::temp0, "11:7"),
            target_item(S::freq)};
}
// Bytes 0-5 are zero, and the free bits are 6:1, 7:7-5, 9:7-4 and 11:4-1.
const char* k0336Fixed = "0=00 1=00 2=00 3=00 4=00 5=00 6:1=0 7:7-5=000 9:7-4=0000 11:4-1=0000";

// Byte 2 layout shared by W553 and QX65F7185. Lock 15 takes bits 2-0, and locks 14, 7 and 13 and
// page 7 take the rest.
std::vector<Field> w553_byte2() {
    return {items(L(15), "2:2-0", in_order(5, 3, 2), "111", "6"), bit1(L(14), "2:3"), four(L(7), "2:5-4"),
            bit1(P(7), "2:6"), bit1(L(13), "2:7")};
}
// Byte 0 bits 3-7, shared by W553 and QX65F7185. Each model puts its own lock 8 code in bits 2-0.
std::vector<Field> byte0_tail() {
    return {bit1(L(9), "0:3"), bit1(S::ofreq, "0:4"), bit1(L(6), "0:5"), bit1(L(11), "0:6"), bit1(L(12), "0:7")};
}
// Joins lock 8, the byte 0 tail, byte 2 and the target, in that order. QX65F7135 appends page 12
// to this list.
std::vector<Field> qx65f7185_fields() {
    return std::vector<Field>{items(L(8), "0:2-0", {{"2", "010"}, {"1", "001"}, {"3", "101"}}, "111", "4")} + byte0_tail() +
           w553_byte2() + std::vector<Field>{target_item(S::freq)};
}

// A subset of the QX63F0336 layout: lock 14 comes from split_items7, and the single bits of byte 7
// are fixed instead.
std::vector<Field> qn1118_fields() {
    return {bit1(L(8), "6:0"),
            three(L(13), "6:6-5"),
            split_items7(L(14)),
            items(P(2), "8:2-0", {{"3", "010"}, {"1", "000"}, {"2", "001"}}, "011", "4"),
            bit1(P(3), "8:3"),
            items(P(4), "8:6-4", {{"5", "100"}, {"7", "110"}, {"1", "111", "8"}}, "111", "8"),
            target_item(S::freq)};
}
// 7:4=1, 7:3=0 and 7:2=1 pin the bits that QX63F0336 gives to page 1, page 0 and lock 15.
const char* kQN1118Fixed = "0=00 1=00 2=00 3=00 4=00 5=00 6:4-1=0000 7:7-5=000 7:4=1 7:3=0 7:2=1 8:7=0 9=00 10=00 11=00";

// Hexadecimal fields keep only as many bits as the layout gives them. P(12) turns "FF" into 11111
// and reads it back as "1F". P(14) has a ninth bit at 17:0, so "A5" reads back as "0A5" and "5A",
// listed with 17:0 set, as "15A".
std::vector<Field> j655_fields() {
    return {bit1(L(0), "0:0"),
            bit1(L(1), "0:1"),
            bit1(L(2), "0:2"),
            bit1(L(3), "2:0"),
            bit1(L(4), "2:1"),
            bit1(L(5), "2:2"),
            bit1(L(6), "2:3"),
            bit1(L(7), "2:4"),
            bit1(L(8), "6:0"),
            bit1(L(10), "6:2"),
            bit1(L(11), "6:3"),
            bit1(L(12), "6:4"),
            three(L(13), "6:6-5"),
            split_items7(L(14)),
            bit1(L(15), "7:2"),
            bit1(P(1), "7:4"),
            four(P(5), "7:6-5"),
            items(P(2), "8:2-0", in_order(7, 3), "111", "8"),
            bit1(P(3), "8:3"),
            items(P(4), "8:6-4", in_order(7, 3), "111", "8"),
            items(I(14), "9:3-0", in_order(15, 4), "1111", "16"),
            four(I(0), "9:5-4"),
            items(P(10), "12:3-0", in_order(8, 4), "1111", "9"),
            bit1(P(11), "13:0"),
            bit1(S::temp0, "13:1"),
            hex(P(12), {{"15", "14:4-0=10101"}, {"FF", "14:4-0=11111", "1F"}, {"", "14:4-0=00000", "00"}}),
            hex(P(13), {{"0A", "15:4-0=01010"}, {"1B", "15:4-0=11011"}, {"", "15:4-0=00000", "00"}}),
            hex(P(14), {{"1FF", "16=FF 17:0=1"}, {"A5", "16=A5 17:0=0", "0A5"}, {"5A", "16=5A 17:0=1", "15A"}}),
            hex(P(15), {{"9", "18:3-0=1001"}, {"F", "18:3-0=1111"}, {"", "18:3-0=0000", "0"}}),
            hex(I(15), {{"5A", "19:6-0=1011010"}, {"FF", "19:6-0=1111111", "7F"}, {"", "19:6-0=0000000", "00"}}),
            bit1(I(1), "20:2"),
            bit1(I(2), "20:3"),
            bit1(I(3), "20:4"),
            four(I(4), "20:6-5"),
            bit1(I(5), "20:7"),
            hex(I(6), {{"3C", "22:6-0=0111100"}, {"", "22:6-0=0000000", "00"}}),
            hex(I(7), {{"41", "23:6-0=1000001"}, {"", "23:6-0=0000000", "00"}}),
            four(I(8), "24:1-0"),
            hex(I(9), {{"6", "25:3-0=0110"}, {"", "25:3-0=0000", "0"}}),
            hex(I(10), {{"A5", "26=A5"}, {"", "26=00", "00"}}),
            hex(I(11), {{"C3", "27=C3"}, {"", "27=00", "00"}}),
            hex(I(12), {{"12", "28:4-0=10010"}, {"", "28:4-0=00000", "00"}}),
            hex(I(13), {{"7E", "29=7E"}, {"", "29=00", "00"}}),
            target_item(S::freq)};
}
const char* kJ655Fixed =
    "0:7-3=00000 1=00 2:7-5=000 3=00 4=00 5=00 6:1=0 7:7=0 7:3=0 8:7=0 9:7-6=00 10=00 11=00 12:7-4=0000 "
    "13:7-2=000000 14:7-5=000 15:7-5=000 17:7-1=0000000 18:7-4=0000 19:7=0 20:1-0=00 21=00 22:7=0 23:7=0 "
    "24:7-2=000000 25:7-4=0000 28:7-5=000";

// For QX1102, lock 13 puts its high bit in 5:0 above 4:7-6. Texts 1-3 clear 5:0, texts 4-6 set it,
// and the empty slot matches text 6.
const std::vector<Row> kRows = {
    {"QX63F0336", Model::QX63F0336, k0336Fixed, qx63f0336_fields()},
    {"QX63F0356", Model::QX63F0356, k0336Fixed, qx63f0336_fields()},
    {"QX4526", Model::QX4526, k0336Fixed, qx63f0336_fields()},
    {"QX1102", Model::QX1102, "0=07 1=00 2=1F 3=00 5:7-2=000000 7=00 8=0B 9=13",
     {bit1(L(8), "4:0"), bit1(L(9), "4:1"), bit1(L(10), "4:2"), bit1(L(11), "4:3"), three(L(12), "4:5-4"),
      Field{L(13),
            {{"4", "5:0=1 4:7-6=01"},
             {"1", "5:0=0 4:7-6=01"},
             {"2", "5:0=0 4:7-6=10"},
             {"3", "5:0=0 4:7-6=11"},
             {"5", "5:0=1 4:7-6=10"},
             {"6", "5:0=1 4:7-6=11"},
             {"", "5:0=1 4:7-6=11", "6"}}},
      bit1(L(14), "5:1"), items(L(15), "6:2-0", in_order(6, 3, 1), "111", "7"), bit1(P(1), "6:3"),
      items(P(2), "6:7-4", in_order(13, 4, 1), "1110", "14"), target_item(S::freq)}},
    {"QN1118", Model::QN1118, kQN1118Fixed, qn1118_fields()},
    {"RHL54", Model::RHL54, kQN1118Fixed, qn1118_fields()},
    {"RHL57", Model::RHL57, kQN1118Fixed, qn1118_fields()},
    {"J655", Model::J655, kJ655Fixed, j655_fields()},
    {"W553", Model::W553, "1=00 3=00 4:7-1=0000000 5=00 10:7-5=000 11=00 12:7-5=000 13=00",
     std::vector<Field>{items(L(8), "0:2-0", in_order(7, 3), "111", "8")} + byte0_tail() + w553_byte2() +
         std::vector<Field>{bit1(L(10), "4:0"),
                            hex(P(10), {{"15", "10:4-0=10101"}, {"3F", "10:4-0=11111", "1F"}, {"", "10:4-0=00000", "00"}}),
                            hex(P(11), {{"0A", "12:4-0=01010"}, {"", "12:4-0=00000", "00"}}), target_item(S::freq)}},
    {"QX65F7185", Model::QX65F7185, "", qx65f7185_fields()},
    {"QX1489", Model::QX1489, "", qx65f7185_fields()},
    {"QX65F7135", Model::QX65F7135, "", qx65f7185_fields() + std::vector<Field>{bit1(P(12), "4:2")}},
};

} // namespace

GOLDEN_SUITE(GoldenFlashLarge, kRows);
