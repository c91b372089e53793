// Index-coded lock and page layouts in six 16-bit option words (bytes 0 to 11, low
// byte first, the high bytes mostly fixed 0x25 / 0x1A): QX65P7345, QX65P7325B,
// QX65P7345B, QX1122B, W550, QX65P4875, QX65P7315, QX65P7358, QX65P7685, and the
// models with a compatibility mode in page12_message: QX65P7395, QX65P7325 and
// QX65P7305 (the same layout as QX65P7325).
#include "options/indexed_fields.h"
#include "options/option_codecs.h"

#include <string>

using namespace codec;
using namespace codec::indexed;

namespace {

// "1" writes 101, "2" writes 011 and any other text writes 010, so unknown text reads back as "3".
Step lock0_std() { return items(Slot::lock0, "0:2-0", "1=101 2=011 *=010", "101=1 011=2 010=3"); }
// "1" 101, "2" 011, "3" 010, any other text as "1".
Step lock0_three() { return items(Slot::lock0, "0:2-0", "1=101 2=011 3=010 *=101", "101=1 011=2 010=3"); }
// Two bits with four items, any other text as "1".
Step four(Slot s, std::string_view at) { return items(s, at, "1=00 2=01 3=10 4=11 *=00", "00=1 01=2 10=3 11=4"); }
// "1" 010 to "6" 111.
Step six_from_010(Slot s, std::string_view at, std::string_view other) {
    // The caller picks the pattern for unknown text. "111" (qx65p7345, qx65p4875, qx65p7315) makes
    // it write the "6" pattern, and "010" elsewhere makes it write the "1" pattern.
    return items(s, at, std::string("1=010 2=011 3=100 4=101 5=110 6=111 *=") + std::string(other),
                 "010=1 011=2 100=3 101=4 110=5 111=6");
}
// Appends one byte_is step per pair, in list order, to the caller's vector.
void add_words(std::vector<Step>& s, std::initializer_list<std::pair<int, uint8_t>> bytes) {
    for (auto [k, v] : bytes) s.push_back(byte_is(k, v));
}

const Codec& qx65p7345() {
    // Only bytes 1, 3, 5 and 7 are checked here, so words 4 and 5 have no fixed high byte. For
    // lock4, text "5" and any unknown text both write 111.
    static const Codec c{
        byte_is(1, 0x25), byte_is(3, 0x1A), byte_is(5, 0x25), byte_is(7, 0x1A),
        lock0_std(),
        items(Slot::lock4, "4:2-0", "1=000 2=001 3=010 4=101 5=111 *=111", "000=1 001=2 010=3 101=4 111=5"),
        one(Slot::page1, "4:3"),
        one(Slot::lock9, "4:4"),
        one(Slot::lock6, "4:5"),
        one(Slot::lock7, "4:6"),
        one(Slot::lock11, "4:7"),
        six_from_010(Slot::lock14, "6:2-0", "111"),
        one(Slot::page2, "6:3"),
        items(Slot::lock10, "6:5-4", "1=00 2=01 3=10 *=11", "00=1 01=2 10=3 11=4"),
        one(Slot::page3, "6:6"),
    };
    return c;
}

const Codec& qx65p7325b() {
    // lock5 maps unknown text to "1" (000). The patterns 001 and 010 are never written and have no
    // decode entry.
    static const Codec c{
        byte_is(1, 0x25), byte_is(3, 0x1A), byte_is(5, 0x25), byte_is(7, 0x1A), byte_is(9, 0x25), byte_is(11, 0x1A),
        lock0_three(),
        four(Slot::lock4, "4:5-4"),
        items(Slot::lock5, "6:2-0", "1=000 2=011 3=100 4=101 5=110 *=000", "000=1 011=2 100=3 101=4 110=5"),
        two(Slot::lock6, "6:4"),
        two(Slot::lock7, "6:5"),
        two(Slot::lock8, "6:6"),
        two(Slot::lock9, "6:7"),
        six_from_010(Slot::lock10, "8:2-0", "010"),
        two(Slot::lock11, "8:3"),
        four(Slot::lock12, "8:5-4"),
        two(Slot::lock13, "8:6"),
        two(Slot::lock14, "8:7"),
        four(Slot::page0, "10:1-0"),
        two(Slot::page1, "10:2"),
        two(Slot::page2, "10:3"),
    };
    return c;
}

// QX65P7345B; QX1122B lacks lock15 and the fixed byte 4 and clears byte 8 bit 7.
std::vector<Step> qx65p7345b_steps(bool is_1122b) {
    // Both models share the same step order. Only the byte 4 check and the meaning of byte 8 bit 7
    // differ.
    std::vector<Step> s;
    add_words(s, {{1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}, {9, 0x25}, {11, 0x1A}});
    if (!is_1122b) s.push_back(byte_is(4, 0xBF));
    s.push_back(lock0_three());
    s.push_back(items(Slot::lock5, "6:2-0", "1=000 2=001 3=010 6=101 8=111 *=000", "000=1 001=2 010=3 101=6 111=8"));
    s.push_back(two(Slot::lock6, "6:3"));
    s.push_back(two(Slot::lock7, "6:4"));
    s.push_back(two(Slot::lock8, "6:5"));
    s.push_back(two(Slot::lock9, "6:6"));
    s.push_back(two(Slot::lock10, "6:7"));
    s.push_back(six_from_010(Slot::lock11, "8:2-0", "010"));
    s.push_back(two(Slot::lock12, "8:3"));
    s.push_back(four(Slot::lock13, "8:5-4"));
    s.push_back(two(Slot::lock14, "8:6"));
    // For QX1122B, zero writes byte 8 bit 7 as 0, where QX65P7345B keeps lock15 in that bit.
    if (is_1122b)
        s.push_back(zero("8:7"));
    else
        s.push_back(two(Slot::lock15, "8:7"));
    s.push_back(two(Slot::page0, "10:0"));
    return s;
}

const Codec& qx65p7345b() {
    // Each of the two models keeps its own static codec, built once from the shared builder with
    // its own flag.
    static const Codec c(qx65p7345b_steps(false));
    return c;
}
const Codec& qx1122b() {
    static const Codec c(qx65p7345b_steps(true));
    return c;
}

// The value fields come before the item fields of the same byte; the item fields
// are decoded from the option area, the value fields from the option copy.
const Codec& w550() {
    constexpr Src C = Src::Copy;
    // page1 and page2 are sixteen-bit values taken from two bytes, with the odd byte high; page1
    // joins byte 29 above byte 28. lock5 lists all eight three-bit patterns in its decode map, so
    // any bits in byte 6 bits 2-0 give a text.
    static const Codec c{
        byte_is(1, 0x25), byte_is(3, 0x1A), byte_is(5, 0x25), byte_is(7, 0x1A), byte_is(9, 0x25), byte_is(11, 0x1A),
        hex(Slot::lock0, "0:1-0", 2, C),
        hex(Slot::lock1, "0:7-2", 2, C),
        hex(Slot::lock2, "2:7-0", 2, C),
        hex(Slot::lock3, "4:5-0", 2, C),
        two(Slot::lock4, "4:6"),
        items(Slot::lock5, "6:2-0", "1=000 2=001 3=010 4=011 5=100 6=101 7=110 8=111 *=000",
              "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8"),
        two(Slot::lock6, "6:3"),
        two(Slot::lock7, "6:4"),
        two(Slot::lock8, "6:5"),
        two(Slot::lock9, "6:6"),
        two(Slot::lock10, "6:7"),
        six_from_010(Slot::lock11, "8:2-0", "010"),
        two(Slot::lock12, "8:3"),
        four(Slot::lock13, "8:5-4"),
        two(Slot::lock14, "8:6"),
        two(Slot::lock15, "8:7"),
        two(Slot::page0, "10:0"),
        hex(Slot::page1, "29:7-0+28:7-0", 4, C),
        hex(Slot::page2, "31:7-0+30:7-0", 4, C),
    };
    return c;
}

const Codec& qx65p4875() {
    // The encoder always writes 101 into byte 0 bits 2-0, but dec_only still maps 011 and 010, so
    // an image holding those reads as "2" or "3". lock4 text other than "1", "2", "3" and "6"
    // writes 111, which reads back as "8". Likewise, unknown page6 text writes 111, which reads
    // back as "5".
    static const Codec c{
        byte_is(1, 0x25), byte_is(3, 0x1A), byte_is(5, 0x25), byte_is(7, 0x1A), byte_is(9, 0x25), byte_is(11, 0x1A),
        fixed("0:2-0", "101"),
        dec_only(Slot::lock0, "0:2-0", "101=1 011=2 010=3"),
        hex(Slot::lock3, "0:7-3", 2),
        hex(Slot::lock12, "2:7-0", 2),
        items(Slot::lock4, "4:2-0", "1=000 2=001 3=010 6=101 *=111", "000=1 001=2 010=3 101=6 111=8"),
        one(Slot::page1, "4:3"),
        one(Slot::lock9, "4:4"),
        one(Slot::lock6, "4:5"),
        one(Slot::lock7, "4:6"),
        one(Slot::lock11, "4:7"),
        six_from_010(Slot::lock14, "6:2-0", "111"),
        one(Slot::page2, "6:3"),
        items(Slot::lock10, "6:5-4", "1=00 2=01 3=10 *=11", "00=1 01=2 10=3 11=4"),
        one(Slot::page3, "6:6"),
        one(Slot::page4, "6:7"),
        // Written into bits 3-0, read back as the whole byte.
        hook(&hex_in<Slot::page5, 8, 3, 0>, &hex_out<Slot::page5, 8, 7, 0, 1>),
        items(Slot::page6, "10:2-0", "1=000 2=001 3=010 4=100 *=111", "000=1 001=2 010=3 100=4 111=5"),
        one(Slot::page7, "10:3"),
    };
    return c;
}

// lock3_message holds the five-bit value of byte 0 bits 7-3, in both directions.
const Codec& qx65p7315() {
    // For lock4, text "3" puts 10 into bits 2-1. With bit 0 at 1 the byte reads 101, which decodes
    // as "3". page5 and page6 are written over the whole of bytes 8 and 10 but read from the low
    // four bits only.
    static const Codec c{
        byte_is(1, 0x25), byte_is(3, 0x1A), byte_is(5, 0x25), byte_is(7, 0x1A), byte_is(9, 0x25), byte_is(11, 0x1A),
        lock0_std(),
        hex(Slot::lock3, "0:7-3", 2),
        hex(Slot::lock12, "2:7-0", 2),
        // Written into bits 2-1 (bit 0 stays 1), read back from bits 2-0.
        enc_only(Slot::lock4, "4:2-1", "1=00 2=01 3=10 *=11"),
        dec_only(Slot::lock4, "4:2-0", "001=1 011=2 101=3 111=4"),
        one(Slot::page1, "4:3"),
        one(Slot::lock9, "4:4"),
        one(Slot::lock6, "4:5"),
        one(Slot::lock7, "4:6"),
        one(Slot::lock11, "4:7"),
        six_from_010(Slot::lock14, "6:2-0", "111"),
        one(Slot::page2, "6:3"),
        items(Slot::lock10, "6:5-4", "1=00 2=01 3=10 *=11", "00=1 01=2 10=3 11=4"),
        one(Slot::page3, "6:6"),
        one(Slot::page4, "6:7"),
        // Written as the whole byte, read back from bits 3-0.
        hook(&hex_in<Slot::page5, 8, 7, 0>, &hex_out<Slot::page5, 8, 3, 0, 1>),
        hook(&hex_in<Slot::page6, 10, 7, 0>, &hex_out<Slot::page6, 10, 3, 0, 1>),
    };
    return c;
}

// Copy bytes 10 and 11 (18 and 19 when option area byte 0 bits 2-0 are 011) tell
// "2" from "3" and "9" from "10", which the encoder writes alike.
void qx65p7358_page4_decode() {
    // Worked example: area byte 0 bits 2-0 of 011 give shift 8. A 001 in area byte 10 is then
    // settled by copy byte 18 bit 3, and a 111 by copy byte 19 bit 1. Each of the eight three-bit
    // patterns has its own case.
    int shift = image_bits(0, 2, 0, Src::Area) == 0b011 ? 8 : 0;
    std::string& slot = ws().page_message[4];
    switch (image_bits(10, 2, 0, Src::Area)) {
    case 0b000: slot = "1"; break;
    case 0b001: slot = image_bits(10 + shift, 3, 3, Src::Copy) ? "2" : "3"; break;
    case 0b010: slot = "4"; break;
    case 0b011: slot = "5"; break;
    case 0b100: slot = "6"; break;
    case 0b101: slot = "7"; break;
    case 0b110: slot = "8"; break;
    case 0b111: slot = image_bits(11 + shift, 1, 1, Src::Copy) ? "9" : "10"; break;
    default: break;
    }
}

const Codec& qx65p7358() {
    // Byte 5 bit 2 is fixed to 1, the last character of "00101", so the two bits written for
    // lock10 read back behind a leading 1. For example, "3" writes 10 and is decoded from 110.
    // page4 is encoded by enc_only and decoded by the hook, which passes nullptr as its write
    // function.
    static const Codec c{
        byte_is(1, 0x25), byte_is(2, 0xDF), byte_is(3, 0x1A),
        fixed("5:7-4+5:2", "00101"),
        fixed("7:7-3", "00011"),
        fixed("9:7-2", "001011"),
        fixed("11:7-1", "0001111"),
        items(Slot::lock0, "0:2-0", "1=011 2=010 *=101", "011=1 010=2 101=3"),
        items(Slot::lock4, "4:2-0", "1=010 2=011 3=100 4=110 5=111 *=111", "010=1 011=2 100=3 110=4 111=5"),
        one(Slot::lock15, "4:3"),
        one(Slot::lock6, "4:4"),
        one(Slot::lock7, "4:5"),
        one(Slot::lock9, "4:7"),
        enc_only(Slot::lock10, "5:1-0", "1=00 2=01 3=10 4=11 *=11"),
        dec_only(Slot::lock10, "5:2-0", "100=1 101=2 110=3 111=4"),
        one(Slot::lock11, "5:3"),
        items(Slot::lock14, "7:2-0", "1=000 2=001 3=010 4=011 5=100 6=101 *=111",
              "000=1 001=2 010=3 011=4 100=5 101=6"),
        items(Slot::page2, "9:1-0", "1=00 2=01 *=11", "00=1 01=2 11=3"),
        enc_only(Slot::page4, "10:2-0", "1=000 2=001 3=001 4=010 5=011 6=100 7=101 8=110 9=111 10=111 *=111"),
        hook(nullptr, &qx65p7358_page4_decode),
        one(Slot::page1, "11:0"),
    };
    return c;
}

// The fields of QX65P7685; the decoder reads them from the option copy, moved by
// shift bytes.
std::vector<Step> qx65p7685_steps(int shift) {
    // at(4, "2-0") yields "4:2-0" when shift is 0 and "12:2-0" when shift is 8.
    auto at = [shift](int k, std::string_view bits) { return std::to_string(k + shift) + ":" + std::string(bits); };
    constexpr Src C = Src::Copy;
    std::vector<Step> s;
    // The fixed bytes and bits go only into the unshifted step list, which is the one
    // calc_cfg_QX65P7685 encodes with.
    if (shift == 0) {
        add_words(s, {{0, 0xFD}, {1, 0x25}, {3, 0x1A}, {7, 0x1F}, {9, 0x2F}});
        s.push_back(fixed("5:7-4+5:2", "00101"));
        s.push_back(fixed("8:6+8:2-0", "0000"));
        s.push_back(fixed("10:7-4+10:2", "10101"));
        s.push_back(fixed("11:7-4", "0001"));
    }
    // Unknown lock4 text writes 111, which has no entry in the decode map.
    s.push_back(items(Slot::lock4, at(4, "2-0"), "1=000 2=001 3=010 6=101 *=111", "000=1 001=2 010=3 101=6", C));
    s.push_back(one(Slot::lock5, at(4, "3"), C));
    s.push_back(one(Slot::lock6, at(4, "4"), C));
    s.push_back(one(Slot::lock7, at(4, "5"), C));
    s.push_back(one(Slot::lock8, at(4, "6"), C));
    s.push_back(one(Slot::lock9, at(4, "7"), C));
    // lock10 writes only bits 1-0 and relies on byte 5 bit 2 being fixed at 1, so "2" writes 01
    // and reads back as 101.
    s.push_back(enc_only(Slot::lock10, at(5, "1-0"), "1=00 2=01 3=10 *=11"));
    s.push_back(dec_only(Slot::lock10, at(5, "2-0"), "100=1 101=2 110=3 111=4", C));
    s.push_back(one(Slot::lock11, at(5, "3"), C));
    s.push_back(items(Slot::lock15, at(8, "5-3"), "1=000 2=001 3=010 4=011 5=100 *=111",
                      "000=1 001=2 010=3 011=4 100=5", C));
    s.push_back(one(Slot::page1, at(8, "7"), C));
    // Writes byte 10 bit 3 and bits 1-0, with bit 2 fixed at 1 by the pattern "10101". "5" writes
    // 1 and 00 and reads back 100; "6" writes 0 and 01 and reads back 101; "8" writes 1 and 11 and
    // reads back 111.
    s.push_back(enc_only(Slot::page4, at(10, "3") + "+" + at(10, "1-0"), "5=100 6=001 8=111 *=111"));
    s.push_back(dec_only(Slot::page4, at(10, "2-0"), "100=5 101=6 111=8", C));
    s.push_back(items(Slot::page10, at(11, "2-0"), "1=000 2=001 3=010 4=011 5=100 6=101 7=110 8=111 *=111",
                      "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8", C));
    s.push_back(one(Slot::page11, at(11, "3"), C));
    return s;
}

const Codec& qx65p7685(int shift) {
    // Two statics, each built on first call. Any nonzero shift returns the one built with 8.
    static const Codec plain(qx65p7685_steps(0));
    static const Codec moved(qx65p7685_steps(8));
    return shift ? moved : plain;
}

// ---- the compatibility models ---------------------------------------------------

enum class Compat { QX65P7395, QX65P7325 };

// The fields of every mode, the fixed bits and the mode field itself; the
// decoder reads the option copy.
std::vector<Step> compat_common(Compat m) {
    constexpr Src C = Src::Copy;
    // Compat selects the per-model differences. lock4 unknown text writes 111 on QX65P7395, and
    // 110 (read back as "5") on QX65P7325.
    bool is7395 = m == Compat::QX65P7395;
    std::vector<Step> s;
    // Word checks cover bytes 1, 3 and 7 only; the high bytes 5, 9 and 11 are pinned bit by bit
    // through fixed.
    add_words(s, {{1, 0x25}, {3, 0x1A}, {7, 0x1F}});
    s.push_back(fixed("5:7-4+5:2", "00101"));
    s.push_back(fixed("9:7-2", "001011"));
    s.push_back(fixed("11:7-3", "00011"));
    // Only QX65P7325 clears byte 10 bit 6. On QX65P7395 that bit carries page8 in mode "3".
    if (!is7395) s.push_back(zero("10:6"));
    s.push_back(items(Slot::lock4, "4:2-0",
                      is7395 ? "1=001 2=010 3=011 4=101 5=110 *=111" : "1=001 2=010 3=011 4=101 *=110",
                      "001=1 010=2 011=3 101=4 110=5", C));
    s.push_back(one(Slot::lock5, "4:3", C));
    s.push_back(one(Slot::lock6, "4:4", C));
    s.push_back(one(Slot::lock7, "4:5", C));
    s.push_back(one(Slot::lock8, "4:6", C));
    s.push_back(one(Slot::lock9, "4:7", C));
    s.push_back(enc_only(Slot::lock10, "5:1-0", "1=00 2=01 3=10 4=11 *=11"));
    s.push_back(dec_only(Slot::lock10, "5:2-0", "100=1 101=2 110=3 111=4", C));
    s.push_back(one(Slot::lock11, "5:3", C));
    // Unknown lock15 text writes 101, the one pattern beyond "5", which decodes as "6".
    s.push_back(items(Slot::lock15, "8:5-3", "1=000 2=001 3=010 4=011 5=100 *=101",
                      "000=1 001=2 010=3 011=4 100=5 101=6", C));
    s.push_back(one(Slot::page1, "8:7", C));
    // page12 is the mode text that compat_encode matches. "3" writes 001 on QX65P7395, and "3"
    // writes 011 and "4" writes 001 on QX65P7325. Unknown text writes 111, which has no decode
    // entry.
    s.push_back(items(Slot::page12, "11:2-0", is7395 ? "1=100 2=010 3=001 *=111" : "1=100 2=010 3=011 4=001 *=111",
                      is7395 ? "100=1 010=2 001=3" : "100=1 010=2 011=3 001=4", C));
    return s;
}

// Bit 3 changes the decoded text only when bits 2-0 are 001: 0001 is "3" and 1001 is "2". Every
// other pair of patterns that differ only in bit 3 gives the same text.
Step page4_osc() {
    return items(Slot::page4, "10:3-0", "1=1000 2=1001 3=0001 4=0010 5=0011 6=1100 7=0101 8=1110 9=1111 *=1111",
                 "0000=1 0001=3 0010=4 0011=5 0100=6 0101=7 0110=8 0111=9 1000=1 1001=2 1010=4 1011=5 1100=6 "
                 "1101=7 1110=8 1111=9",
                 Src::Copy);
}
// The same rule holds for page11: 0001 is "3" and 1001 is "4". The patterns 0100 and 1100 have no
// decode entry.
Step page11_osc() {
    return items(Slot::page11, "10:3-0", "1=0011 2=0010 3=0001 4=1001 5=1000 6=1110 7=0101 8=1111 *=1111",
                 "0000=5 0001=3 0010=2 0011=1 0101=7 0110=6 0111=8 1000=5 1001=4 1010=2 1011=1 1101=7 1110=6 "
                 "1111=8",
                 Src::Copy);
}
// Seven bits: byte 10 bits 3-0, then byte 8 bits 2-0. "7" writes 1111 and 001, which
// compat_page10_decode reads as 111 and then 001, giving "7". "12" and "2" both put 001 in byte 10
// bits 2-0 and differ only in bit 3.
Step page10_enc() {
    return enc_only(Slot::page10, "10:3-0+8:2-0",
                    "1=0011000 2=0001000 3=1110000 4=0101000 5=0010000 6=1111000 7=1111001 8=1111010 9=1111011 "
                    "10=1111101 11=1111110 12=1001000 13=1000000 *=1111111");
}
// Copy byte 10 bits 2-0 decide unless they are 111; then copy byte 8 bits 2-0.
void compat_page10_decode() {
    // If byte 10 bits 2-0 are 100, or if they are 111 and byte 8 bits 2-0 are 100 or 111, no case
    // matches and page10_message keeps its text. Unknown text, written as 1111111, lands in the
    // second of these.
    std::string& slot = ws().page_message[10];
    switch (image_bits(10, 2, 0, Src::Copy)) {
    case 0b000: slot = "13"; break;
    case 0b001: slot = image_bits(10, 3, 3, Src::Copy) ? "12" : "2"; break;
    case 0b010: slot = "5"; break;
    case 0b011: slot = "1"; break;
    case 0b101: slot = "4"; break;
    case 0b110: slot = "3"; break;
    case 0b111:
        switch (image_bits(8, 2, 0, Src::Copy)) {
        case 0b000: slot = "6"; break;
        case 0b001: slot = "7"; break;
        case 0b010: slot = "8"; break;
        case 0b011: slot = "9"; break;
        case 0b101: slot = "10"; break;
        case 0b110: slot = "11"; break;
        default: break;
        }
        break;
    default: break;
    }
}
// All eight patterns map both ways, and unknown text writes 111, which reads back as "8".
Step lock14_eight() {
    return items(Slot::lock14, "8:2-0", "1=000 2=001 3=010 4=011 5=100 6=101 7=110 8=111 *=111",
                 "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8", Src::Copy);
}
Step page0_bit() { return one(Slot::page0, "8:6", Src::Copy); }
Step page6_bit() { return one(Slot::page6, "10:4", Src::Copy); }
// Same patterns as lock0_std, but decoded from the option copy.
Step lock0_copy() { return items(Slot::lock0, "0:2-0", "1=101 2=011 *=010", "101=1 011=2 010=3", Src::Copy); }

// Encoder halves of page2_message by mode.
Step page2_own() { return enc_only(Slot::page2, "9:1", "2=0 *=1"); }
// Decoding for every mode goes through the one dec_only for page2 in decode_modes, which reads
// bits 1-0. page2_own writes only bit 1: "2" writes 0 and any other text writes 1.
Step page2_7395() { return enc_only(Slot::page2, "9:1-0", "1=00 2=01 *=11"); }
Step page2_7325() { return enc_only(Slot::page2, "9:1-0", "1=00 *=01"); }

// Encoding runs common, then only the mode codec whose key equals page12_message. Decoding runs
// common, then decode_modes, so reading makes no mode choice.
struct CompatCodec {
    Codec common;
    std::vector<std::pair<std::string, Codec>> modes;  // page12 text -> slots of the mode
    Codec decode_modes;                                // every slot of every mode
};

// Modes "1" and "2" force lock0 to 101. Mode "3" encodes lock0 from its text and also writes
// lock14, page7 and page8.
const CompatCodec& qx65p7395() {
    static const CompatCodec c{
        Codec(compat_common(Compat::QX65P7395)),
        {
            {"1", Codec{fixed("0:2-0", "101"), fixed("8:6+8:2-0", "0000"), zero("10:5-4"), page2_own(), page4_osc()}},
            {"2", Codec{fixed("0:2-0", "101"), page10_enc(), page0_bit(), page2_7395(), page6_bit()}},
            {"3", Codec{page11_osc(), lock0_copy(), lock14_eight(), page0_bit(), page2_7395(), page6_bit(),
                        one(Slot::page7, "10:5", Src::Copy), one(Slot::page8, "10:6", Src::Copy)}},
        },
        Codec{dec_only(Slot::page2, "9:1-0", "00=1 01=2 11=3", Src::Copy), page4_osc(),
              hook(nullptr, &compat_page10_decode), page11_osc(), lock0_copy(), lock14_eight(), page0_bit(),
              page6_bit(), one(Slot::page7, "10:5", Src::Copy), one(Slot::page8, "10:6", Src::Copy)},
    };
    return c;
}

const CompatCodec& qx65p7325() {
    // Mode "3" differs from mode "4" only in fixing byte 8 bits 2-0 to 000, where mode "4" writes
    // lock14.
    static const CompatCodec c{
        Codec(compat_common(Compat::QX65P7325)),
        {
            {"1", Codec{fixed("0:2-0", "101"), fixed("8:6+8:2-0", "0000"), zero("10:4"), page2_own(), page4_osc()}},
            {"2", Codec{fixed("0:2-0", "101"), page0_bit(), page2_7325(), page10_enc(), page6_bit()}},
            {"3", Codec{fixed("8:2-0", "000"), lock0_copy(), page0_bit(), page2_7325(), page11_osc(), page6_bit()}},
            {"4", Codec{lock0_copy(), lock14_eight(), page0_bit(), page2_7325(), page11_osc(), page6_bit()}},
        },
        Codec{dec_only(Slot::page2, "9:1-0", "00=1 01=2 11=3", Src::Copy), page4_osc(),
              hook(nullptr, &compat_page10_decode), page11_osc(), lock0_copy(), lock14_eight(), page0_bit(),
              page6_bit()},
    };
    return c;
}

void compat_encode(const CompatCodec& c) {
    // Common fields are written first. The loop stops at the first key that matches. A page12 text
    // that matches no key writes only the common fields.
    c.common.encode();
    const std::string& mode = ws().page_message[12];
    for (const auto& [text, codec] : c.modes)
        if (text == mode) {
            codec.encode();
            break;
        }
}

void compat_decode(const CompatCodec& c) {
    // Every mode's fields are decoded whatever mode the image holds, so slots the mode does not
    // use still receive text.
    c.common.decode();
    c.decode_modes.decode();
}

} // namespace

void calc_cfg_QX65P7345() { qx65p7345().encode(); }
void anal_cfg_QX65P7345() { qx65p7345().decode(); }
void calc_cfg_QX65P7325B() { qx65p7325b().encode(); }
void anal_cfg_QX65P7325B() { qx65p7325b().decode(); }
void calc_cfg_QX65P7345B() { qx65p7345b().encode(); }
void anal_cfg_QX65P7345B() { qx65p7345b().decode(); }
void calc_cfg_QX1122B() { qx1122b().encode(); }
void anal_cfg_QX1122B() { qx1122b().decode(); }
void calc_cfg_W550() { w550().encode(); }
void anal_cfg_W550() { w550().decode(); }
void calc_cfg_QX65P4875() { qx65p4875().encode(); }
void anal_cfg_QX65P4875() { qx65p4875().decode(); }
void calc_cfg_QX65P7315() { qx65p7315().encode(); }
void anal_cfg_QX65P7315() { qx65p7315().decode(); }
void calc_cfg_QX65P7358() { qx65p7358().encode(); }
void anal_cfg_QX65P7358() { qx65p7358().decode(); }
void calc_cfg_QX65P7685() { qx65p7685(0).encode(); }
// Picks the codec shifted by eight bytes when option area byte 0 bits 2-0 are 011, the same test
// qx65p7358_page4_decode uses.
void anal_cfg_QX65P7685() { qx65p7685(codec::indexed::image_bits(0, 2, 0, Src::Area) == 0b011 ? 8 : 0).decode(); }
void calc_cfg_QX65P7395() { compat_encode(qx65p7395()); }
void anal_cfg_QX65P7395() { compat_decode(qx65p7395()); }
void calc_cfg_QX65P7325() { compat_encode(qx65p7325()); }
void anal_cfg_QX65P7325() { compat_decode(qx65p7325()); }
// QX65P7305 runs the QX65P7325 codec in both directions.
void calc_cfg_QX65P7305() { compat_encode(qx65p7325()); }
void anal_cfg_QX65P7305() { compat_decode(qx65p7325()); }
