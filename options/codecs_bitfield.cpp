// The bit-field layouts QX28F4829, QX63F0526 and QX63T0528: each option a field of
// given byte, start bit and width, chosen by the first character of its slot
// ("12" counts as "1"); a first character not listed takes the field's default.
#include "core/working_state.h"
#include "options/flash_fields.h"
#include "options/option_codecs.h"
#include "options/programming_target.h"

#include <vector>

using namespace codec;
using namespace codec::flash;

namespace {

// One bit: "2" sets it.
Step one(Slot s, std::string_view at) { return first_char(s, at, "2=1 *=0", "0=1 1=2"); }
// Items "1" to "8" as 0 to 7.
Step eight(Slot s, std::string_view at) {
    return first_char(s, at, "1=#0 2=#1 3=#2 4=#3 5=#4 6=#5 7=#6 8=#7 *=#0",
                      "#0=1 #1=2 #2=3 #3=4 #4=5 #5=6 #6=7 #7=8");
}

// ---- QX28F4829 ----------------------------------------------------------------------

constexpr std::string_view kThreeEnc = "2=01 3=10 *=00";
constexpr std::string_view kThreeDec = "00=1 01=2 10=3";

// Bits 1-0 the item, bits 3-2 zero, the high nibble the complement of the low one.
Step nibble_item_write(Slot s, int k) {
    return first_char(s, std::to_string(k) + ":7-0", "2=0xE1 3=0xD2 *=0xF0", "");
}
Step nibble_item_read(Slot s, int k) { return first_char(s, std::to_string(k) + ":1-0", "", kThreeDec); }

const Codec& qx28f4829() {
    static const Codec c{
        one_box_target(),
        byte_value(0, 0x00),
        complement(0, 1),
        byte_value(2, 0x00),
        one(Slot::lock1, "2:7"),
        first_char(Slot::lock2, "2:5-4", kThreeEnc, kThreeDec),
        complement(2, 3),
        byte_value(4, 0x00),
        one(Slot::lock3, "4:4"),
        first_char(Slot::lock4, "4:2-0", "2=001 4=011 5=100 6=101 *=001", "001=2 011=4 100=5 101=6"),
        complement(4, 5),
        byte_value(6, 0x00),
        one(Slot::lock5, "6:7"),
        first_char(Slot::lock6, "6:6-5", "2=01 3=10 4=11 *=00", "00=1 01=2 10=3 11=4"),
        one(Slot::lock7, "6:4"),
        one(Slot::lock8, "6:3"),
        complement(6, 7),
        byte_value(8, 0x00),
        one(Slot::lock9, "8:6"),
        first_char(Slot::lock10, "8:2-1", "2=01 3=10 4=11 *=00", "00=1 01=2 10=3 11=4"),
        one(Slot::lock11, "8:0"),
        complement(8, 9),
        nibble_item_write(Slot::lock12, 10),
        nibble_item_read(Slot::lock12, 10),
        nibble_item_write(Slot::lock13, 11),
        nibble_item_read(Slot::lock13, 11),
        nibble_item_write(Slot::lock14, 12),
        nibble_item_read(Slot::lock14, 12),
        nibble_item_write(Slot::lock15, 13),
        nibble_item_read(Slot::lock15, 13),
        nibble_item_write(Slot::page0, 14),
        nibble_item_read(Slot::page0, 14),
        nibble_item_write(Slot::page0, 15),  // byte 15 repeats byte 14
    };
    return c;
}

// ---- QX63F0526 ----------------------------------------------------------------------

// This layout starts from all zeros instead of the 0xFF prefill.
void clear_all_options() { ws().config_option.fill(0x00); }

// The programming target in bits 1-0 of the program-target byte, as the option
// dialog writes it: 1 flash, 2 EEPROM, 3 both, chosen by the first character of
// freq_message as the dialog shows it; the byte's other bits are left.
void qx63f0526_target_write() {
    if (uint8_t* t = image_target_byte())
        *t = target_byte_of(targets_of_list_item(target_list_item(ws().freq_message, true)), false, *t);
}

// A trim value whose bits above the field also land in the field's byte: the whole
// byte takes the value first, then the field step gives the read-back its width.
std::vector<Step> trim(Slot s, int k, std::string_view at) {
    return {hex(s, std::to_string(k) + ":7-0"), hex(s, at)};
}

const Codec& qx63f0526() {
    static const Codec c(joined({
        {
            hook(&clear_all_options, nullptr),
            hook(&qx63f0526_target_write, nullptr),
            one(Slot::lock0, "0:0"),
            one(Slot::lock1, "0:1"),
            one(Slot::lock2, "0:2"),
            one(Slot::lock3, "2:0"),
            one(Slot::lock4, "2:1"),
            one(Slot::lock5, "2:2"),
            one(Slot::lock6, "2:3"),
            one(Slot::lock7, "2:4"),
            one(Slot::lock8, "4:0"),
            one(Slot::lock9, "4:1"),
            one(Slot::lock10, "6:0"),
            one(Slot::lock11, "6:1"),
            one(Slot::lock12, "6:2"),
            one(Slot::lock13, "6:3"),
            one(Slot::lock14, "6:4"),
            first_char(Slot::lock15, "6:6-5", "2=01 3=11 *=00", "00=1 01=2 11=3"),
            eight(Slot::page0, "7:1-0+6:7"),
            one(Slot::page1, "7:2"),
            eight(Slot::page2, "8:2-0"),
            one(Slot::page3, "8:3"),
            eight(Slot::page4, "8:6-4"),
            one(Slot::page5, "8:7"),
            one(Slot::page6, "9:0"),
            one(Slot::page7, "10:0"),
            first_char(Slot::page8, "12:3-0", "2=0001 3=0010 4=0100 *=0000", "0000=1 0001=2 0010=3 0100=4"),
        },
        trim(Slot::page9, 14, "14:4-0"),
        trim(Slot::page10, 15, "15:4-0"),
        {hex(Slot::page11, "17:1-0+16:7-0", 4)},
        trim(Slot::page12, 18, "18:3-0"),
        trim(Slot::page13, 20, "20:4-0"),
        trim(Slot::page14, 22, "22:6-0"),
        trim(Slot::page15, 23, "23:6-0"),
        trim(Slot::info0, 24, "24:6-0"),
        {
            hex(Slot::info1, "26:7-0"),
            one(Slot::info2, "27:0"),
        },
    }));
    return c;
}

// ---- QX63T0528 ----------------------------------------------------------------------

const Codec& qx63t0528() {
    static const Codec c{
        fixed("0:4-0", "00101"),
        byte_value(1, 0xA5),
        first_char(Slot::lock3, "2:1-0", "2=01 3=11 *=00", "00=1 01=2 10=3 11=3"),
        one(Slot::lock4, "2:2"),
        one(Slot::lock5, "2:3"),
        first_char(Slot::lock6, "2:6-4", "2=#2 3=#3 4=#4 5=#5 6=#6 *=#1", "#1=1 #2=2 #3=3 #4=4 #5=5 #6=6"),
        // bit 7 of byte 2, then bits 1-0 of byte 3
        first_char(Slot::lock7, "2:7+3:1-0", "1=000 2=100 3=001 4=010 5=011 6=111 *=000",
                   "000=1 100=2 001=3 010=4 011=5 111=6"),
        first_char(Slot::lock8, "3:4-2", "2=#2 3=#3 4=#4 5=#5 6=#6 7=#7 *=#1", "#1=1 #2=2 #3=3 #4=4 #5=5 #6=6 #7=7"),
        one(Slot::lock9, "3:5"),
        fixed("3:7-6", "10"),
        // byte 4 as bits 2-0, bits 4-3, bits 7-5; read back from bits 2-0, where 101
        // is "5" only with 00 and 001 in the other two parts
        first_char(Slot::lock10, "4:2-0+4:4-3+4:7-5",
                   "1=00011110 2=01111110 3=10001000 4=10110000 5=10100001 6=11000011 7=11111110 *=00011110", ""),
        first_char(Slot::lock10, "4:2-0", "", "000=1 011=2 100=3 101=4 110=6 111=7"),
        first_char(Slot::lock10, "4:2-0+4:4-3+4:7-5", "", "10100001=5"),
        one(Slot::lock13, "5:0"),
        one(Slot::lock14, "5:1"),
        fixed("5:7-6", "01"),
        fixed("8:3-0", "1111"),
        fixed("9:7-6", "01"),
        fixed("11:7-6", "10"),
        fixed("13:7-6", "01"),
        fixed("15:7-6", "10"),
        fixed("17:7-6", "01"),
    };
    return c;
}

} // namespace

void calc_cfg_QX28F4829() { qx28f4829().encode(); }
void anal_cfg_QX28F4829() { qx28f4829().decode(); }
void calc_cfg_QX63F0526() { qx63f0526().encode(); }
void anal_cfg_QX63F0526() { qx63f0526().decode(); }
void calc_cfg_QX63T0528() { qx63t0528().encode(); }
void anal_cfg_QX63T0528() { qx63t0528().decode(); }
