// 8051-type flash models with the programming target in lock0 (page0 for
// QX28F4889): option bytes in pairs of a true byte and its complement, code
// protection in nibble bytes.
#include "core/working_state.h"
#include "options/flash_fields.h"
#include "options/option_codecs.h"

#include <vector>

using namespace codec;
using namespace codec::flash;

namespace {

// Source argument given to the option fields of these layouts. qx28f4889_lock15_read reads byte 31
// with the same Src::Copy.
constexpr Src C = Src::Copy;
constexpr std::string_view kFour = "1=00 2=01 3=10 *=11";

// Byte 0 of the 0559 family: base 0x33, lock1 and lock2 in bits 0 and 1, lock3 in bits 5-4, then
// byte 1 as the complement. The lock3 texts vary by model: QR28F4356 passes "2=01 3=10 *=11" with
// "11=4", so item 1 is written as 11 and reads back as "4".
std::vector<Step> byte0_0559(std::string_view lock3_enc, std::string_view lock3_extra) {
    return {
        byte_value(0, 0x33),
        bit(Slot::lock1, "0:0", C),
        bit(Slot::lock2, "0:1", C),
        pick(Slot::lock3, "0:5-4", lock3_enc, lock3_extra, C),
        complement(0, 1),
    };
}

// Byte 2: lock4 items 1 and 2 become 00 and 01, and anything else becomes 10, which reads back as
// "3". lock5 sits in bit 7.
std::vector<Step> byte2_0559() {
    return {
        byte_value(2, 0xA0),
        pick(Slot::lock4, "2:5-4", "1=00 2=01 *=10", "10=3", C),
        bit(Slot::lock5, "2:7", C),
        complement(2, 3),
    };
}

// Byte 4 with base 0x17. QX28F0559 gives item 4 and the default the same code, 111, and no extra
// read text, while the other models map 111 to "4".
std::vector<Step> byte4_0559(std::string_view lock6_enc, std::string_view lock6_extra) {
    return {
        byte_value(4, 0x17),
        pick(Slot::lock6, "4:2-0", lock6_enc, lock6_extra, C),
        bit(Slot::lock7, "4:4", C),
        complement(4, 5),
    };
}

// Byte 6: base 0x30 with lock9 and lock10 in bits 4 and 5, then the complement into byte 7.
std::vector<Step> byte6_0559() {
    return {
        byte_value(6, 0x30),
        bit(Slot::lock9, "6:4", C),
        bit(Slot::lock10, "6:5", C),
        complement(6, 7),
    };
}

// Nibble bytes from byte 8 for lock11 to lock14, then the target taken from lock0, so the target
// step runs after every option byte.
std::vector<Step> tail_0559() {
    std::vector<Step> out = nibbles(8, {Slot::lock11, Slot::lock12, Slot::lock13, Slot::lock14});
    out.push_back(program_target(Slot::lock0));
    return out;
}

const Codec& qx28f0559() {
    static const Codec c(joined({
        byte0_0559(kFour, "11=4"),
        byte2_0559(),
        byte4_0559("1=010 2=011 3=100 4=111 *=111", ""),
        byte6_0559(),
        tail_0559(),
    }));
    return c;
}

const Codec& qr28f4356() {
    static const Codec c(joined({
        byte0_0559("2=01 3=10 *=11", "11=4"),
        byte2_0559(),
        byte4_0559("2=011 3=100 *=111", "111=4"),
        byte6_0559(),
        tail_0559(),
    }));
    return c;
}

// Byte 0 for QX28F4839 and QX28F0519: base 0xF3 and an extra page0 field in bits 7-6. Items other
// than 1 and 2 write 11 there, which reads back as "3".
std::vector<Step> byte0_4839() {
    return {
        byte_value(0, 0xF3),
        bit(Slot::lock1, "0:0", C),
        bit(Slot::lock2, "0:1", C),
        pick(Slot::lock3, "0:5-4", kFour, "11=4", C),
        pick(Slot::page0, "0:7-6", "1=00 2=01 *=11", "11=3", C),
        complement(0, 1),
    };
}

// Bytes 6 and 7 are fixed at 0x00 and 0xFF instead of the byte6_0559 pair.
const Codec& qx28f4839() {  // also QX28F4869
    static const Codec c(joined({
        byte0_4839(),
        byte2_0559(),
        byte4_0559("1=010 2=011 3=100 *=111", "111=4"),
        {byte_value(6, 0x00), byte_value(7, 0xFF)},
        tail_0559(),
    }));
    return c;
}

// Differs from qx28f4839 only in keeping the byte6_0559 fields.
const Codec& qx28f0519() {
    static const Codec c(joined({
        byte0_4839(),
        byte2_0559(),
        byte4_0559("1=010 2=011 3=100 *=111", "111=4"),
        byte6_0559(),
        tail_0559(),
    }));
    return c;
}

// Only the target step, taken from lock0; no option byte is set.
const Codec& qx28f4899() {
    static const Codec c{program_target(Slot::lock0)};
    return c;
}

// Byte k followed by two complements and a plain copy.
std::vector<Step> group_of_four(int k) { return {complement(k, k + 1), complement(k, k + 2), complement(k + 1, k + 3)}; }

// Decode-only hook for lock15: byte 31, read with Src::Copy, gives "1" when it is 0xA5 and "2" for
// any other value. The items step that writes byte 31 has an empty read text.
void qx28f4889_lock15_read() { ws().lock_message[15] = image_option_byte(31, Src::Copy) == 0xA5 ? "1" : "2"; }

// Byte 0 is a fixed 0xAC. The fields go in bytes 1, 9 and 13, each followed by group_of_four, so
// byte 1 = 0x5C gives 0xA3, 0xA3 and 0x5C in bytes 2 to 4. Bytes 5-8 and 17-20 are fixed at 0xBF,
// 0x40, 0x40 and 0xBF. Here the target step runs first, from page0.
const Codec& qx28f4889() {
    constexpr std::string_view kFourItems = "1=00 2=01 3=10 4=11 *=11";
    // Items 1 to 3 become 01, 10 and 11; 00 is never written, and the default shares 11 with item
    // 3.
    constexpr std::string_view kThree = "1=01 2=10 3=11 *=11";
    constexpr std::string_view kTwo = "1=0 2=1 *=1";
    static const Codec c(joined({
        {
            program_target(Slot::page0),
            byte_value(0, 0xAC),
            byte_value(1, 0xFF),
            pick(Slot::lock0, "1:1-0", kFourItems, "", C),
            pick(Slot::lock1, "1:2", kTwo, "", C),
            pick(Slot::lock2, "1:3", kTwo, "", C),
            pick(Slot::lock3, "1:5-4", kFourItems, "", C),
            pick(Slot::lock4, "1:7-6", kFourItems, "", C),
        },
        group_of_four(1),
        {
            byte_value(5, 0xBF),
            byte_value(6, 0x40),
            byte_value(7, 0x40),
            byte_value(8, 0xBF),
            byte_value(9, 0xFF),
            pick(Slot::lock6, "9:1-0", kFourItems, "", C),
            pick(Slot::lock7, "9:3-2", kFourItems, "", C),
            pick(Slot::lock8, "9:5", kTwo, "", C),
            pick(Slot::lock9, "9:6", kTwo, "", C),
            pick(Slot::lock10, "9:7", kTwo, "", C),
        },
        group_of_four(9),
        {
            byte_value(13, 0xFF),
            pick(Slot::lock11, "13:1-0", kThree, "", C),
            pick(Slot::lock12, "13:3-2", kThree, "", C),
            pick(Slot::lock13, "13:5-4", kThree, "", C),
            pick(Slot::lock14, "13:7-6", kThree, "", C),
        },
        group_of_four(13),
        {
            byte_value(17, 0xBF),
            byte_value(18, 0x40),
            byte_value(19, 0x40),
            byte_value(20, 0xBF),
            byte_value(21, 0xED),
            items(Slot::lock15, "31:7-0", "1=0xA5 *=0xFF", ""),
            hook(nullptr, &qx28f4889_lock15_read),
        },
    }));
    return c;
}

// Encode-only hook: the target comes from lock0's text through target_item_write, and no step
// reads it back.
void qx28f0542_target_write() { target_item_write(ws().lock_message[0]); }

// Five true bytes, 0, 2, 4, 6 and 8, each with its complement, then nibble bytes from byte 10 for
// five slots, fixed 0xF0 in bytes 15 to 17 and the target hook last. lock7 has codes only for
// items 3 to 5; any other item writes 111, which reads back as "8".
const Codec& qx28f0542() {
    static const Codec c(joined({
        {
            byte_value(0, 0x30),
            pick(Slot::lock1, "0:6-4", "1=000 2=001 3=010 *=011", "011=4", C),
            complement(0, 1),
            byte_value(2, 0xAF),
            bit(Slot::lock2, "2:7", C),
            pick(Slot::lock3, "2:5-4", "1=00 2=01 *=10", "10=3", C),
            pick(Slot::info1, "2:3-2", kFour, "11=4", C),
            pick(Slot::lock4, "2:1-0", kFour, "11=4", C),
            complement(2, 3),
            byte_value(4, 0xD7),
            pick(Slot::lock5, "4:7-6", kFour, "11=4", C),
            bit(Slot::lock6, "4:4", C),
            pick(Slot::lock7, "4:2-0", "3=010 4=011 5=100 *=111", "111=8", C),
            complement(4, 5),
            byte_value(6, 0xB7),
            bit(Slot::lock8, "6:7", C),
            bit(Slot::lock9, "6:5", C),
            bit(Slot::lock10, "6:4", C),
            count(Slot::lock11, "6:2-0", 7, C),
            complement(6, 7),
            byte_value(8, 0xFF),
            pick(Slot::info2, "8:7-6", "1=00 2=01 *=11", "11=3", C),
            pick(Slot::info4, "8:2-1", kFour, "11=4", C),
            bit(Slot::info5, "8:0", C),
            complement(8, 9),
        },
        nibbles(10, {Slot::lock12, Slot::lock13, Slot::lock14, Slot::lock15, Slot::page0}),
        {
            byte_value(15, 0xF0),
            byte_value(16, 0xF0),
            byte_value(17, 0xF0),
            hook(&qx28f0542_target_write, nullptr),
        },
    }));
    return c;
}

} // namespace

void calc_cfg_QX28F4889() { qx28f4889().encode(); }
void anal_cfg_QX28F4889() { qx28f4889().decode(); }
void calc_cfg_QX28F0559() { qx28f0559().encode(); }
void anal_cfg_QX28F0559() { qx28f0559().decode(); }
void calc_cfg_QR28F4356() { qr28f4356().encode(); }
void anal_cfg_QR28F4356() { qr28f4356().decode(); }
void calc_cfg_QX28F4899() { qx28f4899().encode(); }
void anal_cfg_QX28F4899() { qx28f4899().decode(); }
void calc_cfg_QX28F4839() { qx28f4839().encode(); }
void anal_cfg_QX28F4839() { qx28f4839().decode(); }
// QX28F4869 runs the qx28f4839 table unchanged.
void calc_cfg_QX28F4869() { qx28f4839().encode(); }
void anal_cfg_QX28F4869() { qx28f4839().decode(); }
void calc_cfg_QX28F0519() { qx28f0519().encode(); }
void anal_cfg_QX28F0519() { qx28f0519().decode(); }
void calc_cfg_QX28F0542() { qx28f0542().encode(); }
void anal_cfg_QX28F0542() { qx28f0542().decode(); }
