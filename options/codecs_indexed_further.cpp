// Further index-coded lock and page layouts: QX63P0248, QX63P0528, QX1133,
// QX1184/QX1193, QX63P4898/QX1124/QX63P0228, QX63P0628, QX62P0595
// and QX62P0525, with the models that share their routines.
#include "options/indexed_fields.h"
#include "options/option_codecs.h"

using namespace codec;
using namespace codec::indexed;

namespace {

// Lock 1 as byte 2 bits 1-0 with three items. Any text other than "1" or "2" writes 11 and reads
// back as "3". The QX63P0248, QX63P0528, QX1184, QX63P4898 and QX63P0628 layouts all take it from
// here.
Step lock1_three() { return items(Slot::lock1, "2:1-0", "1=00 2=01 *=11", "00=1 01=2 11=3"); }

// Fixed zero bits at the top of the odd bytes 5 to 23 shared by several layouts.
void add_tail_zeros(std::vector<Step>& s, bool through_23) {
    s.push_back(zero("5:7"));
    s.push_back(zero("7:7"));
    s.push_back(zero("9:6"));
    s.push_back(zero("11:7"));
    s.push_back(zero("13:6"));
    s.push_back(zero("15:7"));
    s.push_back(zero("17:6"));
    s.push_back(zero("19:7"));
    s.push_back(zero("21:6"));
    // Only byte 23 depends on the flag. qx63p0628_steps passes true and also gets bit 7 of byte
    // 23, while qx63p4898_steps passes false and stops at byte 21.
    if (through_23) s.push_back(zero("23:7"));
}

const Codec& qx63p0248() {
    // Built once, on the first call, as a function-local static, and returned by reference to
    // every later encode and decode. In a multi-byte field the first part holds the high bits. For
    // example, lock 5 "2" is 100, so byte 2 bit 7 gets 1 and byte 3 bits 1-0 get 00.
    static const Codec c{
        items(Slot::lock0, "0:2-0", "1=101 2=011 *=010", "101=1 011=2 010=3"),
        lock1_three(),
        one(Slot::lock2, "2:2"),
        one(Slot::lock3, "2:3"),
        items(Slot::lock4, "2:5-4", "1=01 2=01 3=10 4=11 *=11", "01=2 10=3 11=4"),
        items(Slot::lock5, "2:7+3:1-0", "1=000 2=100 3=001 5=010 7=011 *=111",
              "000=1 100=2 001=3 101=4 010=5 110=6 011=7 111=8"),
        items(Slot::lock6, "3:4-2", "1=000 2=001 3=010 4=011 5=100 6=101 7=110 *=111",
              "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8"),
        one(Slot::lock7, "3:5"),
        zero("0:4-3"),
        zero("1:6+1:4+1:3+1:1"),
        zero("3:6"),
        byte_is(4, 0xFF),
        byte_is(5, 0xFF),
        byte_is(6, 0xFF),
        byte_is(7, 0xFF),
    };
    return c;
}

// Option byte 4 bits 2-0, with bits 4-3 telling "4" from "5" for 101.
void qx63p0528_page3_decode() {
    // Only these three bits pick the case. The values 001 and 010 match none and leave
    // page_message[3] as it was.
    uint32_t low = image_bits(4, 2, 0, Src::Area);
    std::string& slot = ws().page_message[3];
    switch (low) {
    case 0b000: slot = "1"; break;
    case 0b011: slot = "2"; break;
    case 0b100: slot = "3"; break;
    // Example: byte 4 = 0x1D has low bits 101 and bits 4-3 = 11, which gives "4". Byte 4 = 0x05
    // has bits 4-3 = 00, which gives "5".
    case 0b101: slot = image_bits(4, 4, 3, Src::Area) == 0b11 ? "4" : "5"; break;
    case 0b110: slot = "6"; break;
    case 0b111: slot = "7"; break;
    default: break;
    }
}

const Codec& qx63p0528() {
    // Shared by lock 4 and lock 6. Texts "2" to "7" write their number less one. Any other text,
    // "1" included, writes 111, which reads back as "8"; 000 has no decode entry.
    constexpr std::string_view kEnc = "2=001 3=010 4=011 5=100 6=101 7=110 *=111";
    constexpr std::string_view kDec = "001=2 010=3 011=4 100=5 101=6 110=7 111=8";
    // Page 3 has no two-way step: the enc_only table writes byte 4 bits 4-0, and
    // qx63p0528_page3_decode, a hook with no encode side, reads it back. Only bytes 6 and 7 keep
    // byte_is steps, because byte 4 carries page 3 and byte 5 carries page 6, info 0 and a zero
    // bit 7.
    static const Codec c{
        items(Slot::lock0, "0:2-0", "1=101 2=011 *=010", "101=1 011=2 010=3"),
        lock1_three(),
        one(Slot::lock2, "2:2"),
        one(Slot::lock3, "2:3"),
        items(Slot::lock4, "2:6-4", kEnc, kDec),
        items(Slot::lock5, "2:7+3:1-0", "1=000 2=100 3=001 5=010 7=011 *=111",
              "000=1 100=2 001=3 010=5 011=7 111=8"),
        items(Slot::lock6, "3:4-2", kEnc, kDec),
        one(Slot::lock7, "3:5"),
        enc_only(Slot::page3, "4:4-0", "1=11000 2=11011 3=11100 4=11101 5=11101 6=11110 *=11111"),
        hook(nullptr, &qx63p0528_page3_decode),
        one(Slot::page6, "5:0"),
        one(Slot::info0, "5:1"),
        zero("0:4-3"),
        zero("1:6+1:4+1:3+1:1"),
        zero("3:6"),
        zero("5:7"),
        byte_is(6, 0xFF),
        byte_is(7, 0xFF),
    };
    return c;
}

const Codec& qx1133() {
    // Lock 0 sits in byte 0 bits 1-0, and locks 0 to 8 fill byte 0 and byte 1 bits 5-0 in order.
    // Lock 7 has no code 000, 001 or 111, so any text outside "1" to "4" writes 110 and reads back
    // as "5". The zero steps cover the odd bytes 1 to 13.
    static const Codec c{
        items(Slot::lock0, "0:1-0", "1=00 2=01 *=11", "00=1 01=2 11=3"),
        one(Slot::lock1, "0:2"),
        one(Slot::lock2, "0:3"),
        items(Slot::lock3, "0:6-4", "1=001 2=010 3=011 4=100 5=101 6=110 *=111",
              "001=1 010=2 011=3 100=4 101=5 110=6 111=7"),
        one(Slot::lock4, "0:7"),
        one(Slot::lock5, "1:0"),
        one(Slot::lock6, "1:1"),
        items(Slot::lock7, "1:4-2", "1=010 2=011 3=100 4=101 *=110", "010=1 011=2 100=3 101=4 110=5"),
        one(Slot::lock8, "1:5"),
        zero("1:6"),
        zero("3:7"),
        zero("5:6"),
        zero("7:7+7:3+7:1-0"),
        zero("9:6+9:3+9:1-0"),
        zero("11:7"),
        zero("13:6+13:4-3"),
    };
    return c;
}

std::vector<Step> qx1184_steps() {
    // Lock 14 example: "3" writes 00110101, so byte 3 bits 4-3 get 00 and byte 5 bits 5-0 get
    // 110101. The decoder sees 101 in byte 5 bits 2-0 and gives "3". Page 9 has only an encode
    // hook, so this layout writes it but never decodes it.
    std::vector<Step> s{
        items(Slot::lock0, "0:2-0", "1=011 2=010 *=101", "011=1 010=2 101=3"),
        lock1_three(),
        one(Slot::lock2, "2:2"),
        one(Slot::lock3, "2:3"),
        items(Slot::lock4, "2:6-4", "1=001 2=010 3=011 4=100 5=101 6=110 7=111 *=111",
              "001=1 010=2 011=3 100=4 101=5 110=6 111=7"),
        one(Slot::lock5, "2:7"),
        items(Slot::lock6, "3:2-0", "1=000 2=001 3=010 4=100 5=110 *=111", "000=1 001=2 010=3 100=4 110=5 111=6"),
        // Spread over two bytes; read back from byte 5 bits 2-0 alone.
        enc_only(Slot::lock14, "3:4-3+5:5-0", "1=01000000 2=01000011 3=00110101 *=11111111"),
        dec_only(Slot::lock14, "5:2-0", "000=1 011=2 101=3 111=4"),
        one(Slot::lock8, "3:5"),
        one(Slot::lock9, "4:0"),
        one(Slot::lock10, "4:1"),
        one(Slot::lock11, "4:2"),
        one(Slot::lock12, "4:3"),
        items(Slot::lock13, "4:6-4", "1=010 2=011 3=100 4=101 5=110 *=111", "010=1 011=2 100=3 101=4 110=5 111=6"),
        hook(&hex_in<Slot::page9, 14, 7, 0>, nullptr),
        zero("1:6+1:4+1:3+1:1"),
        zero("3:6"),
    };
    // Same as add_tail_zeros(s, true), except that byte 7 also takes bit 2 in its zero step.
    s.push_back(zero("5:7"));
    s.push_back(zero("7:7+7:2"));
    s.push_back(zero("9:6"));
    s.push_back(zero("11:7"));
    s.push_back(zero("13:6"));
    s.push_back(zero("15:7"));
    s.push_back(zero("17:6"));
    s.push_back(zero("19:7"));
    s.push_back(zero("21:6"));
    s.push_back(zero("23:7"));
    return s;
}

const Codec& qx1184() {
    // The steps vector is built only on the first call, and this codec serves both QX1184 and
    // QX1193.
    static const Codec c(qx1184_steps());
    return c;
}

std::vector<Step> qx63p4898_steps() {
    // Shared by QX63P4898, QX1124 and QX63P0228. There is no step for lock 0, 5, 7, 12 or 14, and
    // byte 0 bit 1 is a zero bit instead. For lock 4, any text outside "1" to "4" writes 111,
    // which reads back as "5".
    std::vector<Step> s{
        lock1_three(),
        one(Slot::lock2, "2:2"),
        one(Slot::lock3, "2:3"),
        items(Slot::lock4, "2:6-4", "1=001 2=011 3=100 4=110 *=111", "001=1 011=2 100=3 110=4 111=5"),
        items(Slot::lock6, "3:2-0", "1=010 2=100 3=110 *=111", "010=1 100=2 110=3 111=4"),
        one(Slot::lock8, "3:5"),
        one(Slot::lock9, "4:0"),
        one(Slot::lock10, "4:1"),
        one(Slot::lock11, "4:2"),
        items(Slot::lock13, "4:6-4", "1=010 2=011 3=100 4=101 5=110 *=111", "010=1 011=2 100=3 101=4 110=5"),
        zero("0:1"),
        zero("1:6+1:4+1:3+1:1"),
        zero("3:6"),
    };
    // false: bit 7 of byte 23 gets no zero step here.
    add_tail_zeros(s, false);
    return s;
}

const Codec& qx63p4898() {
    static const Codec c(qx63p4898_steps());
    return c;
}

std::vector<Step> qx63p0628_steps() {
    // Lock 13 moves to byte 4 bits 2-0, with lock 11 and lock 10 at bits 3 and 4. Lock 5 example:
    // "1" writes 00 and bit 0 reads back 0, giving "1". Any other text writes 11 and reads back as
    // "2".
    std::vector<Step> s{
        lock1_three(),
        one(Slot::lock2, "2:2"),
        one(Slot::lock3, "2:3"),
        items(Slot::lock4, "2:6-4", "1=001 2=011 3=100 4=110 *=111", "001=1 011=2 100=3 110=4 111=5"),
        items(Slot::lock6, "3:2-0", "1=000 2=001 3=010 4=100 5=110 *=111", "000=1 001=2 010=3 100=4 110=5 111=6"),
        one(Slot::lock8, "3:5"),
        items(Slot::lock13, "4:2-0", "1=000 2=001 3=010 4=011 5=100 6=101 *=110",
              "000=1 001=2 010=3 011=4 100=5 101=6 110=7"),
        one(Slot::lock11, "4:3"),
        one(Slot::lock10, "4:4"),
        // Written over bits 1-0 of byte 15, read back from bit 0.
        enc_only(Slot::lock5, "15:1-0", "1=00 *=11"),
        dec_only(Slot::lock5, "15:0", "0=1 1=2"),
        zero("1:6+1:4+1:3+1:1"),
        zero("3:6"),
    };
    // true: byte 23 bit 7 is also a zero bit in this layout.
    add_tail_zeros(s, true);
    return s;
}

const Codec& qx63p0628() {
    static const Codec c(qx63p0628_steps());
    return c;
}

// Byte 3 bits 2-0 first; 000 is told apart by byte 22 bits 7-5, 010 by byte 12 bit 7.
void qx62p0595_lock3_decode() {
    // Cases 100, 101 and 110 leave lock_message[3] unchanged. So does case 000 when byte 22 bits
    // 7-5 are above 011.
    std::string& slot = ws().lock_message[3];
    switch (image_bits(3, 2, 0, Src::Area)) {
    case 0b000:
        switch (image_bits(22, 7, 5, Src::Area)) {
        case 0b000: slot = "1"; break;
        case 0b001: slot = "2"; break;
        case 0b010: slot = "3"; break;
        case 0b011: slot = "4"; break;
        default: break;
        }
        break;
    case 0b001: slot = "5"; break;
    // The encoder writes 0101000 for "6", which puts 1 in byte 12 bit 7, and 0100001 for "7",
    // which puts 0 there.
    case 0b010: slot = image_bits(12, 7, 7, Src::Area) ? "6" : "7"; break;
    case 0b011: slot = "8"; break;
    case 0b111: slot = "9"; break;
    default: break;
    }
}

// is_0595 picks the QX62P0595 form: the three-byte lock 3 field with its decode hook, no lock 7,
// and a lock 2 table that reads 111 back as "5". QX62P0525 gets lock 7 at byte 4 bit 1 and no lock
// 3.
std::vector<Step> qx62p05x5_steps(bool is_0595) {
    std::vector<Step> s{
        items(Slot::lock0, "2:1-0", "1=00 2=01 *=10", "00=1 01=2 10=3"),
        items(Slot::lock1, "2:4-2", "1=010 2=100 3=101 *=111", "010=1 100=2 101=3 111=4"),
        items(Slot::lock2, "2:7-5", "1=011 2=100 3=101 4=110 *=111",
              is_0595 ? "011=1 100=2 101=3 110=4 111=5" : "011=1 100=2 101=3 110=4"),
    };
    if (is_0595) {
        // The seven bits are byte 3 bits 2-0, then byte 12 bit 7, then byte 22 bits 7-5. For
        // example, "6" = 0101000 writes 010, 1 and 000, and "3" = 0001010 writes 000, 1 and 010;
        // qx62p0595_lock3_decode reads these back as "6" and "3".
        s.push_back(enc_only(Slot::lock3, "3:2-0+12:7+22:7-5",
                             "1=0001000 2=0001001 3=0001010 4=0001011 5=0011000 6=0101000 7=0100001 "
                             "8=0110110 *=1111111"));
        // The encode side is nullptr, so the enc_only step above writes lock 3 and this hook only
        // reads it.
        s.push_back(hook(nullptr, &qx62p0595_lock3_decode));
    }
    s.push_back(one(Slot::lock4, "3:3"));
    s.push_back(one(Slot::lock5, "3:4"));
    s.push_back(one(Slot::lock6, "4:0"));
    if (!is_0595) s.push_back(one(Slot::lock7, "4:1"));
    // Both 01 and 11 read back as "3", and the encoder writes 11 for it.
    s.push_back(items(Slot::lock9, "4:3-2", "1=00 2=10 *=11", "00=1 10=2 01=3 11=3"));
    // Any text other than "1" writes 1111, which reads back as "2".
    s.push_back(items(Slot::page7, "20:3-0", "1=0011 *=1111", "0011=1 1111=2"));
    // Unlike add_tail_zeros, bytes 7 and 9 get no zero step here.
    s.push_back(zero("5:7"));
    s.push_back(zero("11:7"));
    s.push_back(zero("13:6"));
    s.push_back(zero("15:7"));
    s.push_back(zero("17:6"));
    s.push_back(zero("19:7"));
    s.push_back(zero("21:6"));
    s.push_back(zero("23:7"));
    return s;
}

const Codec& qx62p0595() {
    static const Codec c(qx62p05x5_steps(true));
    return c;
}
const Codec& qx62p0525() {
    static const Codec c(qx62p05x5_steps(false));
    return c;
}

} // namespace

// Each model has an encode entry (calc_cfg_) and a decode entry (anal_cfg_) over a static codec.
// QX1193 shares the QX1184 codec, and QX1124 and QX63P0228 share the QX63P4898 codec.
void calc_cfg_QX63P0248() { qx63p0248().encode(); }
void anal_cfg_QX63P0248() { qx63p0248().decode(); }
void calc_cfg_QX63P0528() { qx63p0528().encode(); }
void anal_cfg_QX63P0528() { qx63p0528().decode(); }
void calc_cfg_QX1133() { qx1133().encode(); }
void anal_cfg_QX1133() { qx1133().decode(); }
void calc_cfg_QX1184() { qx1184().encode(); }
void anal_cfg_QX1184() { qx1184().decode(); }
void calc_cfg_QX1193() { qx1184().encode(); }
void anal_cfg_QX1193() { qx1184().decode(); }
void calc_cfg_QX63P4898() { qx63p4898().encode(); }
void anal_cfg_QX63P4898() { qx63p4898().decode(); }
void calc_cfg_QX1124() { qx63p4898().encode(); }
void anal_cfg_QX1124() { qx63p4898().decode(); }
void calc_cfg_QX63P0228() { qx63p4898().encode(); }
void anal_cfg_QX63P0228() { qx63p4898().decode(); }
void calc_cfg_QX63P0628() { qx63p0628().encode(); }
void anal_cfg_QX63P0628() { qx63p0628().decode(); }
void calc_cfg_QX62P0595() { qx62p0595().encode(); }
void anal_cfg_QX62P0595() { qx62p0595().decode(); }
void calc_cfg_QX62P0525() { qx62p0525().encode(); }
void anal_cfg_QX62P0525() { qx62p0525().decode(); }
