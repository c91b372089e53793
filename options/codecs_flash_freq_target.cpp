// Flash models with a 32-bit core whose programming target sits in freq, and
// QX1192 without one. No complement bytes; several trim bytes written as
// constants.
#include "core/working_state.h"
#include "options/flash_fields.h"
#include "options/option_codecs.h"

using namespace codec;
using namespace codec::flash;

namespace {

// Source argument used only by qx63f0573's fields; the other tables in this file pass none.
constexpr Src C = Src::Copy;

// Writes the target item chosen by freq's text through target_item_write.
void freq_target_write() { target_item_write(ws().freq_message); }
// The target item for the models whose decoder leaves freq as it is.
Step target_write_only() { return hook(&freq_target_write, nullptr); }

// Only option bytes 2 to 5, each a base value followed by its fields, with no complement bytes;
// the target goes to freq last. lock15's default 111 has no read text, and ofreq shares byte 3
// with lock10, lock11 and lock12.
const Codec& qx63f0573() {  // also QX63F0543 (and the model that shares its routines)
    static const Codec c{
        byte_value(2, 0xFF),
        pick(Slot::lock6, "2:1-0", "1=00 2=01 *=11", "11=3", C),
        pick(Slot::lock7, "2:3-2", "1=00 2=01 3=10 *=11", "11=4", C),
        pick(Slot::lock8, "2:6-4", "1=001 2=010 3=011 4=100 5=110 *=111", "111=6", C),
        bit(Slot::lock9, "2:7", C),
        byte_value(3, 0x0F),
        bit(Slot::lock10, "3:0", C),
        bit(Slot::ofreq, "3:1", C),
        bit(Slot::lock11, "3:2", C),
        bit(Slot::lock12, "3:3", C),
        byte_value(4, 0x7E),
        // "4" and "5" share 101, read back as "4"; the other code 110 reads "6"
        pick(Slot::lock13, "4:2-0", "1=000 2=011 3=100 4=101 5=101 *=110", "110=6", C),
        bit(Slot::lock14, "4:3", C),
        pick(Slot::lock15, "4:6-4", "1=000 2=001 3=010 4=011 5=100 6=101 *=111", "", C),
        byte_value(5, 0x1F),
        program_target(Slot::freq),
    };
    return c;
}

// Bytes 0 to 3 with bases 0x67, 0x27, 0xFF and 0x00. lock12 has codes only for items 1 to 3, so
// item 5 writes 110 and reads back as "4". lock13 and lock15 fall to 111, which reads back as "6".
const Codec& qx63f0678() {  // also QX63F0678B (and the models that share the routines)
    static const Codec c{
        byte_value(0, 0x67),
        pick(Slot::lock10, "0:1-0", "1=00 2=01 *=11", "11=3"),
        bit(Slot::lock11, "0:2"),
        pick(Slot::lock12, "0:6-4", "1=001 2=100 3=101 *=110", "110=4"),
        byte_value(1, 0x27),
        pick(Slot::lock13, "1:2-0", "1=000 2=001 3=010 4=100 5=110 *=111", "111=6"),
        bit(Slot::lock14, "1:5"),
        byte_value(2, 0xFF),
        pick(Slot::lock15, "2:2-0", "1=010 2=011 3=100 4=101 5=110 *=111", "111=6"),
        bit(Slot::page0, "2:3"),
        bit(Slot::page1, "2:4"),
        bit(Slot::page2, "2:5"),
        bit(Slot::page3, "2:6"),
        bit(Slot::page4, "2:7"),
        byte_value(3, 0x00),
        program_target(Slot::freq),
    };
    return c;
}

// Fields sit in bytes 2 to 5, with bytes 0 and 1 fixed. Trim bytes 7 to 25 are written as
// constants, but no step touches byte 6 or byte 16. lock7 has codes only for items 5 and 7: item 1
// writes 111 and reads back as "8".
const Codec& qx63f0673() {  // also QX63F0673B
    static const Codec c{
        byte_value(0, 0x7C),
        byte_value(1, 0x00),
        byte_value(2, 0xF7),
        pick(Slot::lock5, "2:1-0", "1=00 2=01 *=11", "11=3"),
        bit(Slot::lock6, "2:2"),
        pick(Slot::lock7, "2:6-4", "5=100 7=110 *=111", "111=8"),
        bit(Slot::lock8, "2:7"),
        byte_value(3, 0x27),
        pick(Slot::lock9, "3:2-0", "3=010 5=100 7=110 *=111", "111=8"),
        bit(Slot::lock10, "3:5"),
        byte_value(4, 0xFE),
        pick(Slot::lock11, "4:2-0", "3=010 4=011 5=100 6=101 *=110", "110=7"),
        bit(Slot::lock12, "4:3"),
        bit(Slot::lock13, "4:4"),
        bit(Slot::lock14, "4:5"),
        bit(Slot::lock15, "4:6"),
        bit(Slot::page0, "4:7"),
        byte_value(5, 0x03),
        bit(Slot::page2, "5:1"),
        byte_value(7, 0x00),
        byte_value(8, 0x0F),
        byte_value(9, 0x00),
        byte_value(10, 0x3F),
        byte_value(11, 0x00),
        byte_value(12, 0x7F),
        byte_value(13, 0x7F),
        byte_value(14, 0x7F),
        byte_value(15, 0x1F),
        byte_value(17, 0x01),
        byte_value(18, 0x1F),
        byte_value(19, 0x1F),
        byte_value(20, 0x3F),
        byte_value(21, 0x7F),
        byte_value(22, 0x1F),
        byte_value(23, 0x1F),
        byte_value(24, 0x1F),
        byte_value(25, 0x00),
        program_target(Slot::freq),
    };
    return c;
}

// Same shape as qx63f0673 with other bases and fields. The run of constant trim bytes covers 7 to
// 23 but skips 20, and no step sets byte 6. lock12 has one code of its own, 001 for item 2; every
// other item writes 110, which reads back as "7".
const Codec& qx63f0506() {  // also QX1159B
    static const Codec c{
        byte_value(0, 0xBC),
        byte_value(1, 0x01),
        byte_value(2, 0xEF),
        pick(Slot::lock7, "2:1-0", "1=00 2=01 *=11", "11=3"),
        bit(Slot::lock8, "2:2"),
        bit(Slot::lock9, "2:3"),
        pick(Slot::lock10, "2:6-4", "3=010 5=100 6=101 *=110", "110=7"),
        bit(Slot::lock11, "2:7"),
        byte_value(3, 0x26),
        pick(Slot::lock12, "3:2-0", "2=001 *=110", "110=7"),
        bit(Slot::lock13, "3:5"),
        byte_value(4, 0xFF),
        pick(Slot::lock14, "4:2-0", "3=010 4=011 5=100 6=101 7=110 *=111", "111=8"),
        bit(Slot::lock15, "4:3"),
        bit(Slot::page0, "4:4"),
        bit(Slot::page1, "4:5"),
        bit(Slot::page2, "4:6"),
        bit(Slot::page3, "4:7"),
        byte_value(5, 0x03),
        byte_value(7, 0x00),
        byte_value(8, 0x0F),
        byte_value(9, 0x00),
        byte_value(10, 0x3F),
        byte_value(11, 0x00),
        byte_value(12, 0x7F),
        byte_value(13, 0x00),
        byte_value(14, 0x7F),
        byte_value(15, 0x00),
        byte_value(16, 0x7F),
        byte_value(17, 0x00),
        byte_value(18, 0x1F),
        byte_value(19, 0x00),
        byte_value(21, 0x1F),
        byte_value(22, 0x1F),
        byte_value(23, 0x1F),
        program_target(Slot::freq),
    };
    return c;
}

// Shared by five models. The target is written from freq but never read back. page5's default
// shares 101 with item 5 and page7's default shares 111 with item 6, and neither has extra read
// text.
const Codec& qx63f0513() {  // also QX63F0573B, QX1121B, QX1171, QX63F0578B
    static const Codec c{
        byte_value(0, 0xFF),
        bit(Slot::lock14, "0:0"),
        bit(Slot::lock15, "0:1"),
        bit(Slot::page0, "0:2"),
        bit(Slot::page1, "0:3"),
        pick(Slot::page2, "0:5-4", "1=00 2=01 *=11", "11=3"),
        pick(Slot::page3, "0:7-6", "1=00 2=01 3=10 *=11", "11=4"),
        byte_value(1, 0x01),
        bit(Slot::page4, "1:0"),
        byte_value(2, 0x7D),
        pick(Slot::page5, "2:2-0", "1=001 2=010 3=011 4=100 5=101 *=101"),
        bit(Slot::page6, "2:3"),
        pick(Slot::page7, "2:6-4", "1=010 2=011 3=100 4=101 5=110 6=111 *=111"),
        byte_value(3, 0x00),
        target_write_only(),
    };
    return c;
}

// lock14's three-bit code spans bit 0 of byte 1 and bits 7-6 of byte 0, in that order, and its
// default 111 has no read text. page5 has codes only for items 2, 5 and 7; the others write 111,
// which reads back as "8".
const Codec& qx63f4823() {  // also QX63F4828, QX9553
    static const Codec c{
        byte_value(0, 0xFF),
        bit(Slot::lock9, "0:0"),
        bit(Slot::lock10, "0:1"),
        bit(Slot::lock11, "0:2"),
        bit(Slot::lock12, "0:3"),
        pick(Slot::lock13, "0:5-4", "1=00 2=01 *=11", "11=3"),
        byte_value(1, 0x17),
        pick(Slot::lock14, "1:0+0:7-6", "1=000 2=001 3=010 4=011 *=111"),
        bit(Slot::lock15, "1:1"),
        bit(Slot::page0, "1:2"),
        byte_value(2, 0x7D),
        pick(Slot::page3, "2:2-0", "1=000 2=001 3=010 4=011 5=100 *=101", "101=6"),
        bit(Slot::page4, "2:3"),
        pick(Slot::page5, "2:6-4", "2=001 5=100 7=110 *=111", "111=8"),
        byte_value(3, 0x00),
        // bytes 4 and 5 are read back as trim values but always written as 0x3F:
        // the constant after the field overwrites what the field wrote
        hex(Slot::page6, "4:5-0"),
        byte_value(4, 0x3F),
        hex(Slot::page7, "5:5-0"),
        byte_value(5, 0x3F),
        target_write_only(),
    };
    return c;
}

// page10 sits in bit 3 of byte 0 among the lock fields. lock6 has one code of its own, 100 for
// item 1; any other item writes 110, which reads back as "2". The target goes to freq last.
const Codec& qx1176() {
    static const Codec c{
        byte_value(0, 0x6D),
        bit(Slot::lock4, "0:0"),
        bit(Slot::lock5, "0:2"),
        bit(Slot::page10, "0:3"),
        pick(Slot::lock6, "0:6-4", "1=100 *=110", "110=2"),
        byte_value(1, 0x23),
        pick(Slot::lock7, "1:2-0", "1=000 2=001 3=010 *=011", "011=4"),
        bit(Slot::lock8, "1:5"),
        byte_value(2, 0x6F),
        pick(Slot::lock10, "2:3-2", "1=00 2=01 3=10 *=11", "11=4"),
        bit(Slot::lock12, "2:5"),
        bit(Slot::lock13, "2:6"),
        byte_value(3, 0x00),
        program_target(Slot::freq),
    };
    return c;
}

// No target step: freq is neither written nor read, and byte 3 gets no step. ofreq and Fs are
// single bits in bytes 1 and 2, and bytes 4 and 5 are fixed at 0x2F and 0x5E.
const Codec& qx1192() {
    static const Codec c{
        byte_value(0, 0xFF),
        pick(Slot::lock8, "0:6-4", "1=101 2=110 *=111", "111=3"),
        bit(Slot::lock9, "0:7"),
        byte_value(1, 0xFF),
        bit(Slot::lock10, "1:0"),
        bit(Slot::ofreq, "1:1"),
        bit(Slot::lock11, "1:2"),
        bit(Slot::lock12, "1:3"),
        byte_value(2, 0xFF),
        bit(Slot::lock13, "2:0"),
        bit(Slot::Fs, "2:1"),
        pick(Slot::lock15, "2:6-4", "1=011 2=100 3=101 4=110 *=111", "111=5"),
        bit(Slot::lock14, "2:7"),
        byte_value(4, 0x2F),
        byte_value(5, 0x5E),
    };
    return c;
}

} // namespace

void calc_cfg_QX63F0573() { qx63f0573().encode(); }
void anal_cfg_QX63F0573() { qx63f0573().decode(); }
// QX63F0543 runs the qx63f0573 table unchanged.
void calc_cfg_QX63F0543() { qx63f0573().encode(); }
void anal_cfg_QX63F0543() { qx63f0573().decode(); }
void calc_cfg_QX63F0678() { qx63f0678().encode(); }
void anal_cfg_QX63F0678() { qx63f0678().decode(); }
// QX63F0678B shares the qx63f0678 table.
void calc_cfg_QX63F0678B() { qx63f0678().encode(); }
void anal_cfg_QX63F0678B() { qx63f0678().decode(); }
void calc_cfg_QX63F0673() { qx63f0673().encode(); }
void anal_cfg_QX63F0673() { qx63f0673().decode(); }
// QX63F0673B shares the qx63f0673 table.
void calc_cfg_QX63F0673B() { qx63f0673().encode(); }
void anal_cfg_QX63F0673B() { qx63f0673().decode(); }
void calc_cfg_QX63F0506() { qx63f0506().encode(); }
void anal_cfg_QX63F0506() { qx63f0506().decode(); }
// QX1159B shares the qx63f0506 table.
void calc_cfg_QX1159B() { qx63f0506().encode(); }
void anal_cfg_QX1159B() { qx63f0506().decode(); }
void calc_cfg_QX63F0513() { qx63f0513().encode(); }
void anal_cfg_QX63F0513() { qx63f0513().decode(); }
// QX63F0573B, QX1121B, QX1171 and QX63F0578B all run the qx63f0513 table.
void calc_cfg_QX63F0573B() { qx63f0513().encode(); }
void anal_cfg_QX63F0573B() { qx63f0513().decode(); }
void calc_cfg_QX1121B() { qx63f0513().encode(); }
void anal_cfg_QX1121B() { qx63f0513().decode(); }
void calc_cfg_QX1171() { qx63f0513().encode(); }
void anal_cfg_QX1171() { qx63f0513().decode(); }
void calc_cfg_QX63F0578B() { qx63f0513().encode(); }
void anal_cfg_QX63F0578B() { qx63f0513().decode(); }
void calc_cfg_QX1176() { qx1176().encode(); }
void anal_cfg_QX1176() { qx1176().decode(); }
void calc_cfg_QX63F4823() { qx63f4823().encode(); }
void anal_cfg_QX63F4823() { qx63f4823().decode(); }
// QX63F4828 and QX9553 run the qx63f4823 table, including its fixed 0x3F in bytes 4 and 5.
void calc_cfg_QX63F4828() { qx63f4823().encode(); }
void anal_cfg_QX63F4828() { qx63f4823().decode(); }
void calc_cfg_QX9553() { qx63f4823().encode(); }
void anal_cfg_QX9553() { qx63f4823().decode(); }
void calc_cfg_QX1192() { qx1192().encode(); }
void anal_cfg_QX1192() { qx1192().decode(); }
