// Golden option bytes and program-target byte of the 8051-type flash models
// (complement pairs, protection nibble bytes, one box per target), bit by bit
// from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

Slot L(int i) { return lock_slot(i); }
Slot P(int i) { return page_slot(i); }
Slot I(int i) { return info_slot(i); }

// three and four share one code table: text 1 gives 00 and text 2 gives 01, and four adds 3 giving
// 10. Both end with the code 11, paired with the reading "3" or "4".
Field three(Slot s, const std::string& w) { return items(s, w, {{"2", "01"}, {"1", "00"}}, "11", "3"); }
Field four(Slot s, const std::string& w) { return items(s, w, {{"3", "10"}, {"1", "00"}, {"2", "01"}}, "11", "4"); }
// Same as three, except that it ends with the code 10 instead of 11. The QX28F0559 literal shows
// this code: with every slot empty, byte 2 is A0, and its bits 5-4 (lock 4) read 10.
Field three_10(Slot s, const std::string& w) { return items(s, w, {{"2", "01"}, {"1", "00"}}, "10", "3"); }

// Protection byte: the code in bits 1-0, bits 3-2 clear, the complement of the low
// nibble above it.
Field nibble(Slot s, int byte) {
    // Prefix for the whole-byte form, e.g. byte 8 gives "8=", so text 2 below becomes "8=E1".
    std::string b = std::to_string(byte) + "=";
    // Worked for text 2: the code is 01, so the low nibble is 0001 and its complement 1110 is E,
    // which gives E1. Text 1 gives F0 and text 3 gives C3. An empty slot writes C3 as well and
    // reads back as "3".
    return Field{s, {{"2", b + "E1"}, {"1", b + "F0"}, {"3", b + "C3"}, {"", b + "C3", "3"}}};
}

// One box per target in the program-target byte.
std::vector<Field> boxes() {
    // Info slots 1, 2 and 3 are tied to bits T:0, T:1 and T:2 of the target byte, in that order.
    return {sw(I(1), "T:0", "1", '1', "2"), sw(I(2), "T:1", "1", '1', "2"), sw(I(3), "T:2", "1", '1', "2")};
}

// Lock 6 sits in byte 4 bits 2-0. When has1 is false, text 1 shares the empty slot's 111 code and
// reads back as "4". has4 adds an explicit 4 → 111 entry. The 0559 builder passes !qr4356 for both
// flags, while the 4839 builder passes true, false.
Field lock6_0559(bool has1, bool has4) {
    std::vector<Item> it = {{"3", "100"}, {"2", "011"}};
    if (has1) it.push_back({"1", "010"});
    else it.push_back({"1", "111", "4"});
    if (has4) it.push_back({"4", "111"});
    return items(L(6), "4:2-0", it, "111", "4");
}

std::vector<Field> qx28f0559_fields(bool qr4356) {
    // On QR28F4356, lock 3 has no 00 code: text 1 writes 11, like an empty slot, and reads back as
    // "4". Every other model here uses the plain four table.
    Field lock3 = qr4356 ? items(L(3), "0:5-4", {{"3", "10"}, {"2", "01"}, {"1", "11", "4"}}, "11", "4") : four(L(3), "0:5-4");
    // Lock slots 11-14 are the protection bytes 8-11, and lock slot 0 carries the program target.
    // Lock slot 8 has no field in this layout.
    return {bit1(L(1), "0:0"),  bit1(L(2), "0:1"),  lock3,          three_10(L(4), "2:5-4"), bit1(L(5), "2:7"),
            lock6_0559(!qr4356, !qr4356), bit1(L(7), "4:4"), bit1(L(9), "6:4"), bit1(L(10), "6:5"), nibble(L(11), 8),
            nibble(L(12), 9),   nibble(L(13), 10),  nibble(L(14), 11), target_item(L(0))};
}
// Cross-check with the QX28F0559 literal, where every slot is empty. Byte 0 is 0x33: bits 7-6 and
// 3-2 are fixed at 00, lock 3 writes 11, and locks 1 and 2 write 1. Byte 1 is CC, its complement.
// Byte 4 is 0x17: bits 7-5 and bit 3 are fixed at zero, lock 7 writes 1, and lock 6 writes 111.
const char* k0559Fixed = "0:7-6=00 0:3-2=00 2:6=0 2:3-0=0000 4:7-5=000 4:3=0 6:7-6=00 6:3-0=0000 ~1=0 ~3=2 ~5=4 ~7=6";

// byte6 adds locks 9 and 10 at 6:4 and 6:5. The rows built without it fix all of byte 6 to 00
// instead. The QX28F0519 row, which passes true, fixes only 6:7-6 and 6:3-0 and adds ~7=6.
std::vector<Field> qx28f4839_fields(bool byte6) {
    std::vector<Field> f = {three(P(0), "0:7-6"),   bit1(L(1), "0:0"),    bit1(L(2), "0:1"),  four(L(3), "0:5-4"),
                            three_10(L(4), "2:5-4"), bit1(L(5), "2:7"),    lock6_0559(true, false), bit1(L(7), "4:4"),
                            nibble(L(11), 8),        nibble(L(12), 9),     nibble(L(13), 10),  nibble(L(14), 11),
                            target_item(L(0))};
    if (byte6) {
        f.push_back(bit1(L(9), "6:4"));
        f.push_back(bit1(L(10), "6:5"));
    }
    return f;
}

// four4889 lists text 4 → 11 as an explicit entry. three4889 shifts the codes up by one (1 → 01, 2
// → 10, 3 → 11), so no text maps to 00.
Field four4889(Slot s, const std::string& w) {
    return items(s, w, {{"3", "10"}, {"1", "00"}, {"2", "01"}, {"4", "11"}}, "11", "4");
}
Field three4889(Slot s, const std::string& w) {
    return items(s, w, {{"2", "10"}, {"1", "01"}, {"3", "11"}}, "11", "3");
}

// QX28F0549 reuses one code for several texts. Texts 1 and 2 both write 001, and the empty slot
// also writes 001 and reads back as "2". In the other layout, text 1 and the empty slot share 111,
// which reads back as "8".
std::vector<Field> qx9559_fields(bool qx0549) {
    Field lock5 = qx0549 ? items(L(5), "4:2-0", {{"5", "100"}, {"2", "001"}, {"6", "101"}, {"1", "001", "2"}}, "001", "2")
                         : items(L(5), "4:2-0", {{"4", "011"}, {"3", "010"}, {"5", "100"}, {"1", "111", "8"}}, "111", "8");
    return std::vector<Field>{bit1(L(1), "2:7"),  three_10(L(2), "2:5-4"), bit1(L(4), "4:4"), lock5,
                              bit1(L(6), "6:7"),  four(L(7), "6:6-5"),      bit1(L(8), "6:4"), bit1(P(14), "6:3"),
                              bit1(L(9), "8:6"),  four(L(10), "8:2-1"),     bit1(L(11), "8:0"), nibble(L(12), 10),
                              nibble(L(13), 11),  nibble(L(14), 12),        nibble(L(15), 13), nibble(P(0), 14)} +
           boxes();
}
// Bytes 0 and 1 are given outright rather than as a complement pair. The protection bytes at 10-13
// and page 0 at byte 14 are left to the nibble fields.
const char* k9559Fixed = "0=00 1=FF 2:6=0 2:3-0=0000 4:7-5=000 4:3=0 6:2-0=000 8:7=0 8:5-3=000 ~3=2 ~5=4 ~7=6 ~9=8";

// With b, lock 2 uses all of byte 0 bits 3-0 for seven texts, and an empty slot gives 1111, read
// back as "8". Without b, only three texts exist and 1111 reads back as "4".
std::vector<Field> qx28f0939_fields(bool b) {
    Field lock2 = b ? items(L(2), "0:3-0",
                            {{"4", "0110"}, {"1", "0000"}, {"2", "0001"}, {"3", "0011"}, {"5", "0111"}, {"6", "1001"}, {"7", "1010"}},
                            "1111", "8")
                    : items(L(2), "0:3-0", {{"2", "0110"}, {"1", "0000"}, {"3", "1001"}}, "1111", "4");
    // From byte 14 on, the page slots and info slot 0 take hexadecimal texts, listed value by
    // value. For example, P(4) turns "15" into 10101 and "0A" into 01010. An empty slot zeroes the
    // bits and reads back as "00". Text 1F on P(7) keeps only the four low bits (1111) and reads
    // back as "F".
    std::vector<Field> f = {
        lock2,
        bit1(L(3), "2:7"),
        three_10(L(4), "2:5-4"),
        bit1(L(7), "4:4"),
        items(L(8), "4:2-0", {{"2", "011"}, {"1", "010"}, {"3", "100"}}, "111", "4"),
        bit1(L(9), "6:7"),
        bit1(L(10), "6:6"),
        bit1(L(11), "6:5"),
        bit1(L(12), "6:4"),
        nibble(L(14), 8),
        nibble(L(15), 9),
        nibble(P(0), 10),
        nibble(P(1), 11),
        nibble(P(2), 12),
        bit1(P(3), "14:5"),
        Field{P(4), {{"15", "14:4-0=10101"}, {"0A", "14:4-0=01010"}, {"", "14:4-0=00000", "00"}}},
        Field{P(5), {{"2A", "16:5-0=101010"}, {"3F", "16:5-0=111111"}, {"", "16:5-0=000000", "00"}}},
        bit1(P(6), "18:4"),
        Field{P(7), {{"5", "18:3-0=0101"}, {"1F", "18:3-0=1111", "F"}, {"", "18:3-0=0000", "0"}}},
        four(P(8), "20:7-6"),
        four(P(9), "20:5-4"),
        Field{P(10), {{"A", "20:3-0=1010"}, {"", "20:3-0=0000", "0"}}},
        Field{P(11), {{"6", "22:3-0=0110"}, {"", "22:3-0=0000", "0"}}},
        bit1(P(12), "26:7"),
        Field{P(13), {{"9", "26:3-0=1001"}, {"", "26:3-0=0000", "0"}}},
        items(P(14), "28:5-3", in_order(7, 3), "111", "8"),
        items(P(15), "28:2-0", in_order(7, 3), "111", "8"),
        Field{I(0), {{"5A", "30:6-0=1011010"}, {"7F", "30:6-0=1111111"}, {"", "30:6-0=0000000", "00"}}}};
    // Only the B layout owns 2:1-0 and 6:2-0. For the other models, k0939Fixed pins those bits
    // (2:3-0=0000 and 6:2-0=111) instead.
    if (b) {
        f.push_back(four(L(5), "2:1-0"));
        f.push_back(items(L(13), "6:2-0", {{"3", "010"}, {"1", "000"}, {"2", "001"}, {"4", "011"}}, "100", "5"));
    }
    return f + boxes();
}
// Tail shared by both 0939 layouts. Every odd byte listed with a ~ is the complement of the byte
// before it. In the QX28F0939 literal, byte 14 is 20, so byte 15 is DF, and byte 18 is 10, so byte
// 19 is EF.
const std::string k0939Tail =
    "13=00 14:7-6=00 16:7-6=00 18:7-5=000 22:7-4=0000 24=00 25=FF 26:6-4=000 28:7-6=00 30:7=0 ~1=0 ~3=2 ~5=4 ~7=6 "
    "~15=14 ~17=16 ~19=18 ~21=20 ~23=22 ~27=26 ~29=28 ~31=30";
const std::string k0939Fixed = "0:7-4=0000 2:6=0 2:3-0=0000 4:7-5=000 4:3=0 6:3=0 6:2-0=111 " + k0939Tail;
// The B layout fixes the top of byte 0 to 0101 and 4:7-5 to 100. It leaves 2:1-0 and byte 6 bits
// 2-0 to its extra lock fields.
const std::string k0939BFixed = "0:7-4=0101 2:6=0 2:3-2=00 4:7-5=100 4:3=0 6:3=0 " + k0939Tail;

// Each row gives a name, a model, the bits that no field in the row writes, and the fields. Models
// that share a layout share one builder call and one fixed string, e.g. QX28F4839 and QX28F4869.
const std::vector<Row> kRows = {
    {"QX28F0559", Model::QX28F0559, k0559Fixed, qx28f0559_fields(false)},
    {"QR28F4356", Model::QR28F4356, k0559Fixed, qx28f0559_fields(true)},
    {"QX28F4839", Model::QX28F4839, "0:3-2=00 2:6=0 2:3-0=0000 4:7-5=000 4:3=0 6=00 7=FF ~1=0 ~3=2 ~5=4", qx28f4839_fields(false)},
    {"QX28F4869", Model::QX28F4869, "0:3-2=00 2:6=0 2:3-0=0000 4:7-5=000 4:3=0 6=00 7=FF ~1=0 ~3=2 ~5=4", qx28f4839_fields(false)},
    {"QX28F0519", Model::QX28F0519, "0:3-2=00 2:6=0 2:3-0=0000 4:7-5=000 4:3=0 6:7-6=00 6:3-0=0000 ~1=0 ~3=2 ~5=4 ~7=6",
     qx28f4839_fields(true)},
    {"QX28F4899", Model::QX28F4899, "", {target_item(L(0))}},
    {"QX28F4889", Model::QX28F4889,
     "0=AC ~2=1 ~3=1 +4=1 5=BF 6=40 7=40 8=BF 9:4=1 ~10=9 ~11=9 +12=9 ~14=13 ~15=13 +16=13 17=BF 18=40 19=40 20=BF 21=ED",
     {target_item(P(0)), four4889(L(0), "1:1-0"), bit1(L(1), "1:2"), bit1(L(2), "1:3"), four4889(L(3), "1:5-4"),
      four4889(L(4), "1:7-6"), four4889(L(6), "9:1-0"), four4889(L(7), "9:3-2"), bit1(L(8), "9:5"), bit1(L(9), "9:6"),
      bit1(L(10), "9:7"), three4889(L(11), "13:1-0"), three4889(L(12), "13:3-2"), three4889(L(13), "13:5-4"),
      three4889(L(14), "13:7-6"), Field{L(15), {{"1", "31=A5"}, {"2", "31=FF"}, {"", "31=FF", "2"}}}}},
    {"QX28F0542", Model::QX28F0542, "0:7=0 0:3-0=0000 2:6=0 4:5=0 4:3=0 6:6=0 6:3=0 ~1=0 ~3=2 ~5=4 ~7=6 ~9=8 15=F0 16=F0 17=F0",
     {items(L(1), "0:6-4", {{"3", "010"}, {"1", "000"}, {"2", "001"}}, "011", "4"), bit1(L(2), "2:7"),
      three_10(L(3), "2:5-4"), four(I(1), "2:3-2"),
      four(L(4), "2:1-0"), four(L(5), "4:7-6"), bit1(L(6), "4:4"),
      items(L(7), "4:2-0", {{"4", "011"}, {"3", "010"}, {"5", "100"}, {"1", "111", "8"}}, "111", "8"), bit1(L(8), "6:7"),
      bit1(L(9), "6:5"), bit1(L(10), "6:4"), items(L(11), "6:2-0", in_order(7, 3), "111", "8"), three(I(2), "8:7-6"),
      four(I(4), "8:2-1"), bit1(I(5), "8:0"), nibble(L(12), 10), nibble(L(13), 11), nibble(L(14), 12), nibble(L(15), 13),
      nibble(P(0), 14), target_item_not_decoded(L(0))}},
    {"QX9559", Model::QX9559, k9559Fixed, qx9559_fields(false)},
    {"QX28F0549", Model::QX28F0549, "0=00 1=FF 2:6=0 2:3-0=0000 4:7-5=000 4:3=0 4:1=0 6:2-0=000 8:7=0 8:5-3=000 ~3=2 ~5=4 ~7=6 ~9=8",
     qx9559_fields(true)},
    {"QX28F0939", Model::QX28F0939, k0939Fixed.c_str(), qx28f0939_fields(false)},
    {"QN4597", Model::QN4597, k0939Fixed.c_str(), qx28f0939_fields(false)},
    {"QN28FXKW", Model::QN28FXKW, k0939Fixed.c_str(), qx28f0939_fields(false)},
    {"QX28F0939B", Model::QX28F0939B, k0939BFixed.c_str(), qx28f0939_fields(true)},
};

} // namespace

GOLDEN_SUITE(GoldenFlash8051, kRows);
