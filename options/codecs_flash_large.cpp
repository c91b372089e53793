// Flash models with large option and trim sets: fields across two bytes,
// hexadecimal trim and information values (some nine bits wide), the programming
// target in freq. No complement bytes.
#include "core/working_state.h"
#include "core/hex_text.h"
#include "options/flash_fields.h"
#include "options/option_codecs.h"

using namespace codec;
using namespace codec::flash;

namespace {

// Passed as the last argument by the W553 steps, which the decoder reads from the option copy; no
// other codec in this file uses it.
constexpr Src C = Src::Copy;
// Two-bit choice shared by several fields: text "1", "2" and "3" write 00, 01 and 10, and any
// other text writes 11.
constexpr std::string_view kFour = "1=00 2=01 3=10 *=11";

// The codec is a function-local static, built on first call and shared by the QX63F0336, QX63F0356
// and QX4526 entry points. A field written "a:x-y+b:z" joins bits from two bytes, with the first
// part high. For example, lock14 text "5" writes 100, so byte 7 bits 1-0 get 10 and byte 6 bit 7
// gets 0. info13 joins byte 11 bit 0 above all of byte 10, which gives a nine-bit value shown with
// three digits.
const Codec& qx63f0336() {  // also QX63F0356, QX4526
    static const Codec c{
        byte_value(0, 0x00),
        byte_value(1, 0x00),
        byte_value(2, 0x00),
        byte_value(3, 0x00),
        byte_value(4, 0x00),
        byte_value(5, 0x00),
        byte_value(6, 0xFD),
        bit(Slot::lock8, "6:0"),
        bit(Slot::lock10, "6:2"),
        bit(Slot::lock11, "6:3"),
        bit(Slot::lock12, "6:4"),
        pick(Slot::lock13, "6:6-5", "1=00 2=01 *=11", "11=3"),
        byte_value(7, 0x1F),
        pick(Slot::lock14, "7:1-0+6:7", "3=010 5=100 7=110 *=111", "111=8"),
        bit(Slot::lock15, "7:2"),
        bit(Slot::page0, "7:3"),
        bit(Slot::page1, "7:4"),
        byte_value(8, 0xFB),
        pick(Slot::page2, "8:2-0", "1=000 2=001 3=010 *=011", "011=4"),
        bit(Slot::page3, "8:3"),
        pick(Slot::page4, "8:6-4", "6=101 7=110 *=111", "111=8"),
        bit(Slot::page5, "8:7"),
        byte_value(9, 0x0F),
        pick(Slot::page6, "9:1-0", kFour, "11=4"),
        pick(Slot::page7, "9:3-2", kFour, "11=4"),
        byte_value(10, 0x00),
        byte_value(11, 0xE0),
        hex(Slot::info13, "11:0+10:7-0", 3),
        bit(Slot::info14, "11:5"),
        bit(Slot::info15, "11:6"),
        bit(Slot::temp0, "11:7"),
        program_target(Slot::freq),
    };
    return c;
}

// lock13 spans byte 5 bit 0 and byte 4 bits 7-6. Text "4" writes 101, which puts 1 in byte 5 bit 0
// and 01 in byte 4 bits 7-6. page2 takes all four high bits of byte 6. Each of the texts "1" to
// "13" is listed by name, and any other text takes the fourteenth entry.
const Codec& qx1102() {
    static const Codec c{
        byte_value(0, 0x07),
        byte_value(1, 0x00),
        byte_value(2, 0x1F),
        byte_value(3, 0x00),
        byte_value(4, 0xFF),
        bit(Slot::lock8, "4:0"),
        bit(Slot::lock9, "4:1"),
        bit(Slot::lock10, "4:2"),
        bit(Slot::lock11, "4:3"),
        pick(Slot::lock12, "4:5-4", "1=00 2=01 *=11", "11=3"),
        byte_value(5, 0x03),
        pick(Slot::lock13, "5:0+4:7-6", "1=001 2=010 3=011 4=101 5=110 *=111", "111=6"),
        bit(Slot::lock14, "5:1"),
        byte_value(6, 0xEF),
        pick(Slot::lock15, "6:2-0", "1=001 2=010 3=011 4=100 5=101 6=110 *=111", "111=7"),
        bit(Slot::page1, "6:3"),
        items(Slot::page2, "6:7-4",
              "1=#1 2=#2 3=#3 4=#4 5=#5 6=#6 7=#7 8=#8 9=#9 10=#10 11=#11 12=#12 13=#13 *=#14",
              "#1=1 #2=2 #3=3 #4=4 #5=5 #6=6 #7=7 #8=8 #9=9 #10=10 #11=11 #12=12 #13=13 #14=14"),
        byte_value(7, 0x00),
        byte_value(8, 0x0B),
        byte_value(9, 0x13),
        program_target(Slot::freq),
    };
    return c;
}

// Bytes 6 to 8 partly follow the qx63f0336 layout. Here, though, lock14 over byte 7 bits 1-0 and
// byte 6 bit 7 goes through count with 7 rather than a pattern list. page4 lists "5" where
// qx63f0336 lists "6". Bytes 9 to 11 carry no fields.
const Codec& qn1118() {  // also the models that share it
    static const Codec c{
        byte_value(0, 0x00),
        byte_value(1, 0x00),
        byte_value(2, 0x00),
        byte_value(3, 0x00),
        byte_value(4, 0x00),
        byte_value(5, 0x00),
        byte_value(6, 0xE1),
        bit(Slot::lock8, "6:0"),
        pick(Slot::lock13, "6:6-5", "1=00 2=01 *=11", "11=3"),
        byte_value(7, 0x17),
        count(Slot::lock14, "7:1-0+6:7", 7),
        byte_value(8, 0x7B),
        pick(Slot::page2, "8:2-0", "1=000 2=001 3=010 *=011", "011=4"),
        bit(Slot::page3, "8:3"),
        pick(Slot::page4, "8:6-4", "5=100 7=110 *=111", "111=8"),
        byte_value(9, 0x00),
        byte_value(10, 0x00),
        byte_value(11, 0x00),
        program_target(Slot::freq),
    };
    return c;
}

// page14 of J655 is nine bits taken from the text by characters: the last two
// characters give byte 16, the low bit of the one before them (the first when the
// text is shorter) gives bit 0 of byte 17.
void j655_page14_write() {
    // Worked examples: "1A7" gives byte 16 the value 0xA7 and takes byte 17 bit 0 from "1", so it
    // becomes 1. "A7" takes that bit from "A", giving 0. "5" uses its single character for both,
    // so byte 16 is 0x05 and bit 0 of byte 17 is 1.
    const std::string& t = ws().page_message[14];
    const size_t n = t.size();
    const std::string low = n >= 2 ? t.substr(n - 2) : t;
    std::string high;
    // With three or more characters, only the character just before the last two counts, and only
    // its low bit. So "3A7" writes the same byte 17 bit as "1A7".
    if (n >= 3)
        high = t.substr(n - 3, 1);
    else if (n > 0)
        high = t.substr(0, 1);
    auto& opt = ws().config_option;
    opt[16] = static_cast<uint8_t>(strtohex("0x" + low) & 0xFF);
    // Bits 7-1 of byte 17 are kept as they were. An empty text leaves high empty, so bit 0 is
    // cleared without parsing anything.
    opt[17] = static_cast<uint8_t>((opt[17] & 0xFE) | (high.empty() ? 0 : (strtohex("0x" + high) & 1)));
}
// Rebuilds the nine-bit value from the option area, with byte 17 bit 0 above byte 16. For example,
// bit 0 set and byte 16 at 0xA7 give 0x1A7, which is passed to hex_digits with a width of 3.
void j655_page14_read() {
    uint32_t v = (static_cast<uint32_t>(image_option_byte(17, Src::Area) & 1) << 8) | image_option_byte(16, Src::Area);
    ws().page_message[14] = hextext::hex_digits(v, 3);
}

// Byte 16 has no byte_value step, so only the page14 hook writes it. That hook is listed after
// byte 17's byte_value step. Bytes 26, 27 and 29 also lack byte_value steps, but hex fields cover
// all eight of their bits.
const Codec& j655() {
    static const Codec c{
        byte_value(0, 0x07),
        bit(Slot::lock0, "0:0"),
        bit(Slot::lock1, "0:1"),
        bit(Slot::lock2, "0:2"),
        byte_value(1, 0x00),
        byte_value(2, 0x1F),
        bit(Slot::lock3, "2:0"),
        bit(Slot::lock4, "2:1"),
        bit(Slot::lock5, "2:2"),
        bit(Slot::lock6, "2:3"),
        bit(Slot::lock7, "2:4"),
        byte_value(3, 0x00),
        byte_value(4, 0x00),
        byte_value(5, 0x00),
        byte_value(6, 0xFD),
        bit(Slot::lock8, "6:0"),
        bit(Slot::lock10, "6:2"),
        bit(Slot::lock11, "6:3"),
        bit(Slot::lock12, "6:4"),
        pick(Slot::lock13, "6:6-5", "1=00 2=01 *=11", "11=3"),
        byte_value(7, 0x77),
        count(Slot::lock14, "7:1-0+6:7", 7),
        bit(Slot::lock15, "7:2"),
        bit(Slot::page1, "7:4"),
        pick(Slot::page5, "7:6-5", kFour, "11=4"),
        byte_value(8, 0x7F),
        count(Slot::page2, "8:2-0", 7),
        bit(Slot::page3, "8:3"),
        count(Slot::page4, "8:6-4", 7),
        byte_value(9, 0x3F),
        count(Slot::info14, "9:3-0", 15),
        pick(Slot::info0, "9:5-4", kFour, "11=4"),
        byte_value(10, 0x00),
        byte_value(11, 0x00),
        byte_value(12, 0x0F),
        count(Slot::page10, "12:3-0", 8),
        byte_value(13, 0x03),
        bit(Slot::page11, "13:0"),
        bit(Slot::temp0, "13:1"),
        byte_value(14, 0x00),
        hex(Slot::page12, "14:4-0"),
        byte_value(15, 0x00),
        hex(Slot::page13, "15:4-0"),
        byte_value(17, 0x00),
        hook(&j655_page14_write, &j655_page14_read),
        byte_value(18, 0x00),
        hex(Slot::page15, "18:3-0", 1),
        byte_value(19, 0x00),
        hex(Slot::info15, "19:6-0"),
        byte_value(20, 0xFC),
        bit(Slot::info1, "20:2"),
        bit(Slot::info2, "20:3"),
        bit(Slot::info3, "20:4"),
        pick(Slot::info4, "20:6-5", kFour, "11=4"),
        bit(Slot::info5, "20:7"),
        byte_value(21, 0x00),
        byte_value(22, 0x00),
        hex(Slot::info6, "22:6-0"),
        byte_value(23, 0x00),
        hex(Slot::info7, "23:6-0"),
        byte_value(24, 0x03),
        pick(Slot::info8, "24:1-0", kFour, "11=4"),
        byte_value(25, 0x00),
        hex(Slot::info9, "25:3-0", 1),
        hex(Slot::info10, "26:7-0"),
        hex(Slot::info11, "27:7-0"),
        byte_value(28, 0x00),
        hex(Slot::info12, "28:4-0"),
        hex(Slot::info13, "29:7-0"),
        program_target(Slot::freq),
    };
    return c;
}

// Byte 2 of W553, QX65F7185 and QX65F7135.
std::vector<Step> w553_byte2() {
    // Each call returns a new vector, so W553, QX65F7185 and QX65F7135 each splice in their own
    // copy of these byte 2 steps. lock15 texts "1" to "5" write 010 to 110 in order, and any other
    // text writes 111.
    return {
        byte_value(2, 0xFF),
        pick(Slot::lock15, "2:2-0", "1=010 2=011 3=100 4=101 5=110 *=111", "111=6"),
        bit(Slot::lock14, "2:3"),
        pick(Slot::lock7, "2:5-4", kFour, "11=4"),
        bit(Slot::page7, "2:6"),
        bit(Slot::lock13, "2:7"),
    };
}

const Codec& w553() {
    // The three step lists are passed to joined in byte order, with the shared byte 2 list in the
    // middle. Bytes 6 to 9 get no steps. lock10, page10 and page11 are decoded from the option
    // copy.
    static const Codec c(joined({
        {
            byte_value(0, 0xFF),
            count(Slot::lock8, "0:2-0", 7),
            bit(Slot::lock9, "0:3"),
            bit(Slot::ofreq, "0:4"),
            bit(Slot::lock6, "0:5"),
            bit(Slot::lock11, "0:6"),
            bit(Slot::lock12, "0:7"),
            byte_value(1, 0x00),
        },
        w553_byte2(),
        {
            byte_value(3, 0x00),
            byte_value(4, 0x01),
            bit(Slot::lock10, "4:0", C),
            byte_value(5, 0x00),
            byte_value(10, 0x00),
            hex(Slot::page10, "10:4-0", 2, C),
            byte_value(11, 0x00),
            byte_value(12, 0x00),
            hex(Slot::page11, "12:4-0", 2, C),
            byte_value(13, 0x00),
            program_target(Slot::freq),
        },
    }));
    return c;
}

// Byte 0 of QX65F7185 and QX65F7135.
std::vector<Step> qx65f7185_byte0() {
    // Differs from W553 byte 0 only in lock8. Here lock8 takes a pattern list ("3" writes 101, any
    // other text 111), where W553 uses count.
    return {
        byte_value(0, 0xFF),
        pick(Slot::lock8, "0:2-0", "1=001 2=010 3=101 *=111", "111=4"),
        bit(Slot::lock9, "0:3"),
        bit(Slot::ofreq, "0:4"),
        bit(Slot::lock6, "0:5"),
        bit(Slot::lock11, "0:6"),
        bit(Slot::lock12, "0:7"),
    };
}

const Codec& qx65f7185() {  // also QX1489
    // Apart from the programming target, there are no steps for byte 1 or for bytes 3 and up.
    // QX1489 runs this same codec.
    static const Codec c(joined({qx65f7185_byte0(), w553_byte2(), {program_target(Slot::freq)}}));
    return c;
}

const Codec& qx65f7135() {
    // The same as qx65f7185, plus page12 in byte 4 bit 2, with no byte_value step for byte 4.
    static const Codec c(
        joined({qx65f7185_byte0(), w553_byte2(), {bit(Slot::page12, "4:2"), program_target(Slot::freq)}}));
    return c;
}

} // namespace

// Each calc_cfg_* function runs a codec's encode and each anal_cfg_* function runs its decode.
// QX63F0356 and QX4526 go through the QX63F0336 codec.
void calc_cfg_QX63F0336() { qx63f0336().encode(); }
void anal_cfg_QX63F0336() { qx63f0336().decode(); }
void calc_cfg_QX63F0356() { qx63f0336().encode(); }
void anal_cfg_QX63F0356() { qx63f0336().decode(); }
void calc_cfg_QX4526() { qx63f0336().encode(); }
void anal_cfg_QX4526() { qx63f0336().decode(); }
void calc_cfg_QX1102() { qx1102().encode(); }
void anal_cfg_QX1102() { qx1102().decode(); }
void calc_cfg_QN1118() { qn1118().encode(); }
void anal_cfg_QN1118() { qn1118().decode(); }
void calc_cfg_J655() { j655().encode(); }
void anal_cfg_J655() { j655().decode(); }
void calc_cfg_W553() { w553().encode(); }
void anal_cfg_W553() { w553().decode(); }
void calc_cfg_QX65F7185() { qx65f7185().encode(); }
void anal_cfg_QX65F7185() { qx65f7185().decode(); }
void calc_cfg_QX1489() { qx65f7185().encode(); }
void anal_cfg_QX1489() { qx65f7185().decode(); }
void calc_cfg_QX65F7135() { qx65f7135().encode(); }
void anal_cfg_QX65F7135() { qx65f7135().decode(); }
