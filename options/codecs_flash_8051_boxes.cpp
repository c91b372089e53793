// 8051-type flash models with one box per programming target (info1 flash, info2
// EEPROM, info3 boot loader): complement pairs, nibble bytes and, on QX28F0939,
// hexadecimal trim fields stored with their complements. Read from the option area.
#include "core/working_state.h"
#include "options/flash_fields.h"
#include "options/option_codecs.h"

#include <vector>

using namespace codec;
using namespace codec::flash;

namespace {

// Two-bit encode text: items 1 to 3 become 00, 01 and 10, and any other first character becomes
// 11. Each use pairs it with "11=4", so 11 reads back as item 4.
constexpr std::string_view kFour = "1=00 2=01 3=10 *=11";

// QX9559's byte 4: base 0x17, lock4 in bit 4 and lock5 in bits 2-0, then byte 5 as the complement.
// Only items 3 to 5 have their own lock5 code, so item 1 is written as 111 and reads back as "8".
std::vector<Step> qx9559_byte4() {
    return {
        byte_value(4, 0x17),
        bit(Slot::lock4, "4:4"),
        pick(Slot::lock5, "4:2-0", "3=010 4=011 5=100 *=111", "111=8"),
        complement(4, 5),
    };
}

// QX28F0549's byte 4: base 0x11, with lock5 codes for items 2, 5 and 6. Any other item is written
// as 001, the same code as item 2, and there is no extra read text.
std::vector<Step> qx28f0549_byte4() {
    return {
        byte_value(4, 0x11),
        bit(Slot::lock4, "4:4"),
        pick(Slot::lock5, "4:2-0", "2=001 5=100 6=101 *=001"),
        complement(4, 5),
    };
}

// Bytes 0 to 9 form true bytes, each followed by its complement, and byte4 is the only part that
// changes between models. Each complement step comes after its byte's base value and fields,
// because it is built from that byte. Nibble bytes from byte 10 carry lock12 to lock15 and page0,
// and the target box goes last.
std::vector<Step> qx9559_layout(std::vector<Step> byte4) {
    return joined({
        {
            byte_value(0, 0x00),
            complement(0, 1),
            byte_value(2, 0xA0),
            bit(Slot::lock1, "2:7"),
            pick(Slot::lock2, "2:5-4", "1=00 2=01 *=10", "10=3"),
            complement(2, 3),
        },
        byte4,
        {
            byte_value(6, 0xF8),
            bit(Slot::lock6, "6:7"),
            pick(Slot::lock7, "6:6-5", kFour, "11=4"),
            bit(Slot::lock8, "6:4"),
            bit(Slot::page14, "6:3"),
            complement(6, 7),
            byte_value(8, 0x47),
            bit(Slot::lock9, "8:6"),
            pick(Slot::lock10, "8:2-1", kFour, "11=4"),
            bit(Slot::lock11, "8:0"),
            complement(8, 9),
        },
        nibbles(10, {Slot::lock12, Slot::lock13, Slot::lock14, Slot::lock15, Slot::page0}),
        {one_box_target()},
    });
}

// Built once, on the first call, as a function-local static; every later call returns the same
// Codec.
const Codec& qx9559() {
    static const Codec c(qx9559_layout(qx9559_byte4()));
    return c;
}

const Codec& qx28f0549() {
    static const Codec c(qx9559_layout(qx28f0549_byte4()));
    return c;
}

// Model parts of the QX28F0939 front: steps for bytes 0, 2, 4 and 6. qx28f0939_layout puts each
// byte's complement right after its list.
struct Front0939 {
    std::vector<Step> byte0, byte2, byte4, byte6;
};

// Nibble bytes from byte 8 carry lock14 to page2. From byte 13 come trim bytes, each with its
// complement in the next byte, holding hex, bit, pick and count fields. Byte 24 holds no field,
// only 0x00 and its complement. The target box is the last step.
std::vector<Step> qx28f0939_layout(const Front0939& f) {
    return joined({
        f.byte0,
        {complement(0, 1)},
        f.byte2,
        {complement(2, 3)},
        f.byte4,
        {complement(4, 5)},
        f.byte6,
        {complement(6, 7)},
        nibbles(8, {Slot::lock14, Slot::lock15, Slot::page0, Slot::page1, Slot::page2}),
        {
            byte_value(13, 0x00),
            byte_value(14, 0x00),
            bit(Slot::page3, "14:5"),
            hex(Slot::page4, "14:4-0"),
            complement(14, 15),
            byte_value(16, 0x00),
            hex(Slot::page5, "16:5-0"),
            complement(16, 17),
            byte_value(18, 0x00),
            bit(Slot::page6, "18:4"),
            hex(Slot::page7, "18:3-0", 1),
            complement(18, 19),
            byte_value(20, 0xF0),
            pick(Slot::page8, "20:7-6", kFour, "11=4"),
            pick(Slot::page9, "20:5-4", kFour, "11=4"),
            hex(Slot::page10, "20:3-0", 1),
            complement(20, 21),
            byte_value(22, 0x00),
            hex(Slot::page11, "22:3-0", 1),
            complement(22, 23),
            byte_value(24, 0x00),
            complement(24, 25),
            byte_value(26, 0x80),
            bit(Slot::page12, "26:7"),
            hex(Slot::page13, "26:3-0", 1),
            complement(26, 27),
            byte_value(28, 0x3F),
            count(Slot::page14, "28:5-3", 7),
            count(Slot::page15, "28:2-0", 7),
            complement(28, 29),
            byte_value(30, 0x00),
            hex(Slot::info0, "30:6-0"),
            complement(30, 31),
            one_box_target(),
        },
    });
}

// Fills the layout with QX28F0939's front bytes. In byte 0, lock2 falls to 1111 for items other
// than 1 to 3 and reads back as "4".
const Codec& qx28f0939() {  // also QN4597, QN28FXKW
    static const Codec c(qx28f0939_layout({
        {byte_value(0, 0x0F), pick(Slot::lock2, "0:3-0", "1=0000 2=0110 3=1001 *=1111", "1111=4")},
        {byte_value(2, 0xA0), bit(Slot::lock3, "2:7"), pick(Slot::lock4, "2:5-4", "1=00 2=01 *=10", "10=3")},
        {byte_value(4, 0x17), bit(Slot::lock7, "4:4"), pick(Slot::lock8, "4:2-0", "1=010 2=011 3=100 *=111", "111=4")},
        {byte_value(6, 0xF7), bit(Slot::lock9, "6:7"), bit(Slot::lock10, "6:6"), bit(Slot::lock11, "6:5"),
         bit(Slot::lock12, "6:4")},
    }));
    return c;
}

// Same layout with a wider front: eight lock2 codes, an added lock5 in bits 1-0 of byte 2, an
// added lock13 in bits 2-0 of byte 6, and bases 0x5F, 0xA3, 0x97 and 0xF4.
const Codec& qx28f0939b() {
    static const Codec c(qx28f0939_layout({
        {byte_value(0, 0x5F),
         pick(Slot::lock2, "0:3-0", "1=0000 2=0001 3=0011 4=0110 5=0111 6=1001 7=1010 *=1111", "1111=8")},
        {byte_value(2, 0xA3), bit(Slot::lock3, "2:7"), pick(Slot::lock4, "2:5-4", "1=00 2=01 *=10", "10=3"),
         pick(Slot::lock5, "2:1-0", kFour, "11=4")},
        {byte_value(4, 0x97), bit(Slot::lock7, "4:4"), pick(Slot::lock8, "4:2-0", "1=010 2=011 3=100 *=111", "111=4")},
        {byte_value(6, 0xF4), bit(Slot::lock9, "6:7"), bit(Slot::lock10, "6:6"), bit(Slot::lock11, "6:5"),
         bit(Slot::lock12, "6:4"), pick(Slot::lock13, "6:2-0", "1=000 2=001 3=010 4=011 *=100", "100=5")},
    }));
    return c;
}

} // namespace

void calc_cfg_QX28F0549() { qx28f0549().encode(); }
void anal_cfg_QX28F0549() { qx28f0549().decode(); }
void calc_cfg_QX9559() { qx9559().encode(); }
void anal_cfg_QX9559() { qx9559().decode(); }
void calc_cfg_QX28F0939() { qx28f0939().encode(); }
void anal_cfg_QX28F0939() { qx28f0939().decode(); }
// QN4597 and QN28FXKW run the qx28f0939 table unchanged.
void calc_cfg_QN4597() { qx28f0939().encode(); }
void anal_cfg_QN4597() { qx28f0939().decode(); }
void calc_cfg_QN28FXKW() { qx28f0939().encode(); }
void anal_cfg_QN28FXKW() { qx28f0939().decode(); }
void calc_cfg_QX28F0939B() { qx28f0939b().encode(); }
void anal_cfg_QX28F0939B() { qx28f0939b().decode(); }
