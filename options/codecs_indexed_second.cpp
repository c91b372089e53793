// Index-coded lock and page layouts: QX1198, QX1170, QX1144, QX1163, QX1127,
// QX63P2895 and QX65P2865. The slots hold item numbers ("1", "2", ...) or
// hexadecimal trim values; most layouts clear fixed bits at the top of the odd bytes.
#include "options/indexed_fields.h"
#include "options/option_codecs.h"

using namespace codec;
using namespace codec::indexed;

namespace {

// Byte 0 bits 2-0 of most layouts of this group.
Step lock0_std() { return items(Slot::lock0, "0:2-0", "1=101 2=011 *=010", "101=1 011=2 010=3"); }

// Chooses the lock 6 table and the lock 11 coding in qx1198_steps.
enum class Variant { QX1198, QX1170, QX1144 };

// QX1198 and QX1144 give lock 6 an eighth item, "8" = 000, while QX1170 has no 000 entry. Only
// QX1144 writes lock 11 over four bits and reads back two.
std::vector<Step> qx1198_steps(Variant v) {
    std::vector<Step> s;
    s.push_back(lock0_std());
    s.push_back(zero("1:6+1:4+1:3+1:1"));
    s.push_back(items(Slot::lock3, "2:1-0", "1=00 2=01 *=11", "00=1 01=2 11=3"));
    s.push_back(one(Slot::lock4, "2:2"));
    s.push_back(one(Slot::lock5, "2:3"));
    if (v == Variant::QX1170)
        s.push_back(items(Slot::lock6, "2:6-4", "1=001 2=010 3=011 4=100 5=101 6=110 7=111 *=111",
                          "001=1 010=2 011=3 100=4 101=5 110=6 111=7"));
    else
        s.push_back(items(Slot::lock6, "2:6-4", "1=001 2=010 3=011 4=100 5=101 6=110 7=111 8=000 *=111",
                          "001=1 010=2 011=3 100=4 101=5 110=6 111=7 000=8"));
    // Three bits, with byte 2 bit 7 first: "2" = 100 sets byte 2 bit 7 and clears byte 3 bits 1-0.
    // Any text outside "1" to "5" writes 111, which reads back as "6".
    s.push_back(items(Slot::lock7, "2:7+3:1-0", "1=000 2=100 3=001 4=010 5=011 *=111",
                      "000=1 100=2 001=3 010=4 011=5 111=6"));
    s.push_back(zero("3:6"));
    s.push_back(items(Slot::lock8, "3:4-2", "1=010 2=011 3=100 4=101 5=110 *=111",
                      "010=1 011=2 100=3 101=4 110=5 111=6"));
    s.push_back(one(Slot::lock9, "3:5"));
    s.push_back(hex(Slot::lock10, "4:7-0", 2));
    if (v == Variant::QX1144) {
        // Written over bits 3-0, read back from bits 1-0.
        s.push_back(enc_only(Slot::lock11, "5:3-0", "1=0000 2=0101 3=1010 *=1011"));
        // Example: "3" writes 1010 and bits 1-0 read back 10, giving "3". An unknown text writes
        // 1011, which reads back as "4".
        s.push_back(dec_only(Slot::lock11, "5:1-0", "00=1 01=2 10=3 11=4"));
    } else {
        s.push_back(items(Slot::lock11, "5:1-0", "1=00 2=01 3=10 *=11", "00=1 01=2 10=3 11=4"));
    }
    s.push_back(zero("5:6"));
    s.push_back(one(Slot::lock13, "5:4"));
    s.push_back(one(Slot::lock14, "5:5"));
    s.push_back(one(Slot::lock15, "6:0"));
    s.push_back(one(Slot::page0, "6:1"));
    s.push_back(one(Slot::page8, "6:2"));
    s.push_back(zero("7:7"));
    s.push_back(zero("9:7"));
    s.push_back(zero("11:6"));
    s.push_back(zero("13:7"));
    s.push_back(zero("15:6"));
    return s;
}

const Codec& qx1198() {
    // Three separate statics, each built from qx1198_steps on its own first call.
    static const Codec c(qx1198_steps(Variant::QX1198));
    return c;
}
const Codec& qx1170() {
    static const Codec c(qx1198_steps(Variant::QX1170));
    return c;
}
const Codec& qx1144() {
    static const Codec c(qx1198_steps(Variant::QX1144));
    return c;
}

const Codec& qx1163() {
    // Lock 3 has only an encode table and page 4 only a decode table. So lock 3 is written but not
    // read back, and page 4 is read but not written. Page 7 and page 8 take whole bytes 14 and 16.
    static const Codec c{
        lock0_std(),
        enc_only(Slot::lock3, "2:5", "1=0 *=1"),
        items(Slot::lock5, "4:2-0", "1=000 2=001 3=010 4=011 5=100 6=101 7=110 *=111",
              "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8"),
        one(Slot::lock6, "4:4"),
        one(Slot::lock7, "4:5"),
        one(Slot::lock8, "4:6"),
        one(Slot::lock9, "4:7"),
        items(Slot::lock10, "5:1-0", "1=00 2=01 3=10 *=11", "00=1 01=2 10=3 11=4"),
        one(Slot::lock11, "5:3"),
        items(Slot::lock14, "8:2-0", "1=000 2=001 3=010 4=011 5=100 6=101 *=111",
              "000=1 001=2 010=3 011=4 100=5 101=6"),
        one(Slot::lock15, "8:3"),
        one(Slot::page0, "8:4"),
        one(Slot::page1, "8:5"),
        one(Slot::page3, "9:1"),
        dec_only(Slot::page4, "9:3-2", "01=1 10=2 11=3"),
        hex(Slot::page7, "14:7-0", 2),
        hex(Slot::page8, "16:7-0", 2),
        zero("1:7+1:6+1:4+1:3+1:1"),
        zero("3:7-5"),
        zero("5:7+5:6+5:4"),
        zero("7:7-5"),
        zero("9:7+9:6+9:4"),
        zero("11:7+11:6+11:4+11:3+11:1"),
        zero("13:7+13:6+13:5+13:2+13:0"),
        zero("15:7+15:6+15:4+15:3+15:1"),
        zero("17:7+17:6+17:5+17:2+17:0"),
    };
    return c;
}

const Codec& qx1127() {
    // Each "#n" entry names the field value as a number. For example, "5" writes 0101 into byte 9
    // bits 6-3, and any other text writes 14 (1110); the values 0 and 15 have no decode entry.
    // Lock 14 is read but never written.
    static const Codec c{
        lock0_std(),
        items(Slot::lock8, "8:1-0", "1=00 2=01 *=11", "00=1 01=2 11=3"),
        items(Slot::lock9, "8:4-2", "1=001 2=010 3=011 4=101 5=110 *=111", "001=1 010=2 011=3 101=4 110=5 111=6"),
        items(Slot::lock10, "8:7-5", "1=000 2=001 3=010 4=011 5=100 6=101 7=110 *=111",
              "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8"),
        items(Slot::lock11, "9:6-3",
              "1=#1 2=#2 3=#3 4=#4 5=#5 6=#6 7=#7 8=#8 9=#9 10=#10 11=#11 12=#12 13=#13 *=#14",
              "#1=1 #2=2 #3=3 #4=4 #5=5 #6=6 #7=7 #8=8 #9=9 #10=10 #11=11 #12=12 #13=13 #14=14"),
        one(Slot::lock12, "9:7"),
        one(Slot::lock13, "10:1"),
        dec_only(Slot::lock14, "10:2", "0=1 1=2"),
        zero("1:6+1:4+1:3+1:1"),
    };
    return c;
}

const Codec& qx63p2895() {
    // Lock 5 has codes only for "3", "5" and "7"; any other text writes 111, which reads back as
    // "8". Lock 8 example: "3" writes 010 and reads back 10, giving "3"; "1" writes 100 and reads
    // back 00, giving "1".
    static const Codec c{
        items(Slot::lock1, "2:1-0", "1=00 2=01 *=11", "00=1 01=2 11=3"),
        one(Slot::lock2, "2:2"),
        one(Slot::lock3, "2:3"),
        items(Slot::lock4, "2:6-4", "1=000 2=011 3=101 4=111 *=110", "000=1 011=2 101=3 111=4 110=5"),
        items(Slot::lock5, "2:7+3:1-0", "3=001 5=010 7=011 *=111", "001=3 010=5 011=7 111=8"),
        items(Slot::lock6, "3:4-2", "1=100 2=101 3=110 *=111", "100=1 101=2 110=3 111=4"),
        one(Slot::lock7, "3:5"),
        // Written over bits 2-0, read back from bits 1-0.
        enc_only(Slot::lock8, "4:2-0", "1=100 2=101 3=010 *=011"),
        dec_only(Slot::lock8, "4:1-0", "00=1 01=2 10=3 11=4"),
        one(Slot::lock10, "4:4"),
        one(Slot::lock11, "4:5"),
        one(Slot::lock12, "4:6"),
        zero("0:1"),
        zero("1:6+1:4+1:3+1:1"),
        zero("3:6"),
        zero("5:7"),
        zero("7:7"),
        zero("9:7"),
        zero("11:6"),
        zero("13:7"),
        zero("15:6"),
    };
    return c;
}

// Every field of this layout is decoded from the option copy.
const Codec& qx65p2865() {
    // C is passed as the source argument of each field step; the zero steps take none. Page 3 has
    // byte 2 bit 0 first: "2" = 10 sets that bit and clears byte 6 bit 1. Both 01 and 11 read back
    // as "3".
    constexpr Src C = Src::Copy;
    static const Codec c{
        hex(Slot::page0, "0:4-0", 2, C),
        one(Slot::page1, "0:5", C),
        one(Slot::page2, "0:6", C),
        items(Slot::page3, "2:0+6:1", "1=00 2=10 *=01", "00=1 10=2 01=3 11=3", C),
        one(Slot::page4, "2:1", C),
        one(Slot::page5, "2:2", C),
        one(Slot::page6, "2:3", C),
        hex(Slot::page7, "5:2-0+4:7-0", 3, C),
        hex(Slot::page8, "5:3", 1, C),
        one(Slot::page9, "6:0", C),
        zero("1:7+1:6+1:4+1:3+1:1"),
        zero("3:7-5"),
        zero("5:7-5"),
    };
    return c;
}

} // namespace

// Encode (calc_cfg_) and decode (anal_cfg_) entry points, one pair per model, each over its own
// static codec.
void calc_cfg_QX1198() { qx1198().encode(); }
void anal_cfg_QX1198() { qx1198().decode(); }
void calc_cfg_QX1170() { qx1170().encode(); }
void anal_cfg_QX1170() { qx1170().decode(); }
void calc_cfg_QX1144() { qx1144().encode(); }
void anal_cfg_QX1144() { qx1144().decode(); }
void calc_cfg_QX1163() { qx1163().encode(); }
void anal_cfg_QX1163() { qx1163().decode(); }
void calc_cfg_QX1127() { qx1127().encode(); }
void anal_cfg_QX1127() { qx1127().decode(); }
void calc_cfg_QX63P2895() { qx63p2895().encode(); }
void anal_cfg_QX63P2895() { qx63p2895().decode(); }
void calc_cfg_QX65P2865() { qx65p2865().encode(); }
void anal_cfg_QX65P2865() { qx65p2865().decode(); }
