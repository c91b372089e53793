// Golden option bytes, calibration windows and parameter-page bytes of the second
// group of later multi-field models, bit by bit from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

// These helpers repeat the ones in the calibration test: pw and one_two pair the first text with
// bit 0, and on_one pairs it with bit 1.
Field pw(const char* where) { return sw(S::pw, where, "ON", '0', "OFF"); }
Field one_two(Slot s, const char* where) { return sw(s, where, "1", '0', "2"); }
Field on_one(Slot s, const char* where) { return sw(s, where, "ON", '1', "OFF"); }

// Windows at 0x7D0E (upper, lower, target) and at 0xF001 (lower, target, upper).
const std::string kD = " @7D0E=04 @7D0F=ED @7D10=04 @7D11=D7 @7D12=04 @7D13=E2";
// Each string starts with a space so it can follow bit text directly, as in "2:7-5=010" + kF. kD
// holds upper 0x04ED, lower 0x04D7 and target 0x04E2. kE holds 0x08F7, 0x08CF and 0x08E3. kF holds
// lower 0x04C9, target 0x04E2 and upper 0x04FB.
const std::string kE = " @7D0E=08 @7D0F=F7 @7D10=08 @7D11=CF @7D12=08 @7D13=E3";
const std::string kF = " @F001=04 @F002=C9 @F003=04 @F004=E2 @F005=04 @F006=FB";
const std::string kG = " @F001=04 @F002=5B @F003=04 @F004=71 @F005=04 @F006=88";

// The codes are "2" 011, "1" 101 and "3" 010, and the empty arm reads back "3". QX65P7545, the
// QX62P0598 group and QX63P0636 use this field.
Field cw_std() {
    return Field{S::cw, {{"2", "0:2-0=011"}, {"1", "0:2-0=101"}, {"3", "0:2-0=010"}, {"", "0:2-0=010", "3"}}};
}

// These are the same sixteen texts as the qx65p7575_lvrs list, highest voltage first.
const std::vector<const char*> kVolts7545 = {"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v",
                                             "2.4v", "2.2v", "2.0v", "1.8v", "1.6v", "1.5v", "1.4v", "1.2v"};

std::vector<Field> qx65p7365_fields() {
    // Fsys spans byte 2 bit 4 and byte 6 bit 3: "2" sets only the first, "3" only the second, and
    // "1" neither. lock1 arms 1 to 4 write window kF and "5" writes kG. "6" and the empty arm set
    // 111 and FF only at 0xF001 and 0xF006. The Fs codes descend from "1" at 111.
    return {coded(S::lvrs, "2:2-0", 3, {"1.5v", "1.8v", "2.0v", "2.3v", "2.5v", "2.7v", "3.0v", "3.6v"}, 3, "3.6v"),
            on_one(S::wdt, "2:3"),
            Field{S::Fsys, {{"2", "2:4=1 6:3=0"}, {"1", "2:4=0 6:3=0"}, {"3", "2:4=0 6:3=1"}, {"", "2:4=0 6:3=1", "3"}}},
            Field{S::lock1,
                  {{"3", "2:7-5=010" + kF},
                   {"1", "2:7-5=000" + kF},
                   {"2", "2:7-5=001" + kF},
                   {"4", "2:7-5=011" + kF},
                   {"5", "2:7-5=100" + kG},
                   {"6", "2:7-5=111 @F001=FF @F006=FF", "keep"},
                   {"", "2:7-5=111 @F001=FF @F006=FF", "keep"}}},
            Field{S::Fs, {{"3", "3:2-0=101"}, {"1", "3:2-0=111"}, {"2", "3:2-0=110"}, {"4", "3:2-0=100"}, {"", "3:2-0=111", "1"}}},
            pw("3:3"),
            one_two(S::p12f, "6:0"),
            sw(S::ofreq, "6:1", "OFF", '0', "ON"),
            sw(S::lvr, "6:2", "ON", '0', "OFF")};
}
// QX65P7375 repeats these fixed bits in its row and adds 0:2=0.
const char* kP7365Fixed = "1:7-6=00 1:4-3=00 1:1=0 3:7-5=000 5:7-5=000 5:3=0 5:1=0 7:7-5=000";

std::vector<Field> qx1153_fields() {
    // Only cw sits in byte 0, and every other field lies in bytes 12 to 15. In Fs, xt and lvrs,
    // the empty-text arm repeats the last arm's code: 111 reading back "6", 111 with "keep", and
    // 1111 with "keep".
    return {Field{S::cw, {{"2", "0:2-0=101"}, {"1", "0:2-0=111"}, {"3", "0:2-0=100"}, {"", "0:2-0=100", "3"}}},
            layout_w(S::wdt, "12:1-0"),
            Field{S::Fs,
                  {{"5", "12:4-2=110"},
                   {"6", "12:4-2=111"},
                   {"4", "12:4-2=101"},
                   {"3", "12:4-2=011"},
                   {"2", "12:4-2=010"},
                   {"1", "12:4-2=001"},
                   {"", "12:4-2=111", "6"}}},
            Field{S::xt,
                  {{"8M", "12:7-5=001"}, {"16M", "12:7-5=000"}, {"4M", "12:7-5=010"}, {"2M", "12:7-5=011"}, {"1M", "12:7-5=111", "keep"}, {"", "12:7-5=111", "keep"}}},
            on_one(S::p12f, "13:0"),
            one_two(S::page12, "13:3"),
            Field{S::lvrs, {{"2", "14:3-0=1101"}, {"1", "14:3-0=1000"}, {"3", "14:3-0=1111", "keep"}, {"", "14:3-0=1111", "keep"}}},
            one_two(S::pw, "15:5")};
}
// QX1153 and QX4538 share both these fixed bits and qx1153_fields.
const char* kQX1153Fixed =
    "1:6=0 1:4-3=00 1:1=0 2:7=0 2:5-0=000000 3:7=0 3:1-0=00 4:6-4=000 4:2-0=000 5:7=0 5:3-0=0000 6:7=0 7:7=0 "
    "7:2-0=000 8=00 9:7=0 9:5-4=00 9:2-1=00 11:7=0 13:7=0 14:7=0 15:7=0 15:4=0 15:0=0";

Field qx63p2383_lvrs() {
    Field f{S::lvrs, {}};
    for (int n = 1; n <= 16; ++n) {
        // Bit 3 of v goes to byte 1 bit 6, and bits 2-0 go to byte 1 bits 4-2. Text "2" gets code
        // 15 like "16", so it reads back "16". For example, n = 6 gives v = 5, bits "1:6=0
        // 1:4-2=101" and read-back "6".
        int v = n == 2 ? 15 : n - 1;  // no arm for "2": it takes the other arm
        std::string bits = std::string("1:6=") + char('0' + (v >> 3)) + " 1:4-2=" + char('0' + ((v >> 2) & 1)) +
                           char('0' + ((v >> 1) & 1)) + char('0' + (v & 1));
        f.vals.push_back({std::to_string(n), bits, std::to_string(v + 1)});
    }
    // The swap puts "11" first and "1" at index 10.
    std::swap(f.vals[0], f.vals[10]);
    f.vals.push_back({"", "1:6=1 1:4-2=111", "16"});
    return f;
}

// osc of QX65P7545 over byte 2 bit 4, byte 3 bits 5-3, byte 8 bits 2-0 and image
// byte 0x7D22; divsel reads byte 2 bit 4, pw byte 3 bits 5-3.
Field qx65p7545_osc() {
    struct O {
        const char *text, *b24, *b3, *b8, *img, *back, *divsel, *pw;
    };
    // In each arm, pw is the byte 3 bits 5-3 code plus one: 011 gives "4", 111 gives "8" and 001
    // gives "2". divsel is "1" when byte 2 bit 4 is 0 and "2" when it is 1. Image byte 0x7D22 is
    // 01 only for "10" and "7".
    const O os[] = {{"9", "0", "011", "101", "00", "", "1", "4"},  {"10", "1", "111", "111", "01", "", "2", "8"},
                    {"8", "1", "111", "100", "00", "", "2", "8"},  {"7", "1", "111", "011", "01", "", "2", "8"},
                    {"6", "1", "111", "010", "00", "", "2", "8"},  {"5", "0", "111", "001", "00", "", "1", "8"},
                    {"4", "0", "101", "001", "00", "", "1", "6"},  {"3", "0", "100", "001", "00", "", "1", "5"},
                    {"2", "0", "010", "001", "00", "", "1", "3"},  {"1", "1", "001", "000", "00", "", "2", "2"},
                    {"", "1", "001", "000", "00", "1", "2", "2"}};
    Field f{S::osc, {}};
    for (const O& o : os)
        f.vals.push_back({o.text,
                          std::string("2:4=") + o.b24 + " 3:5-3=" + o.b3 + " 8:2-0=" + o.b8 + " @7D22=" + o.img,
                          o.back,
                          {{S::divsel, o.divsel}, {S::pw, o.pw}}});
    return f;
}

std::vector<Field> qx65p7545_fields() {
    // ofreq writes no bits and expects "ON" back for "OFF". lock1 arms 1 to 5 write window kD and
    // "6" writes kE. The empty lock1 arm sets byte 2 bit 7, code 111 and FF at both ends of the
    // window.
    std::vector<Field> f = {
        cw_std(),
        one_two(S::freq, "2:0"),
        one_two(S::rotp, "2:1"),
        one_two(S::lock7, "2:2"),
        one_two(S::sec, "2:3"),
        one_two(S::lock0, "2:5"),
        counted(S::Fs, "3:2-0", 8, 3, 6, "000", "1"),
        coded(S::lvrs, "6:3-0", 4, kVolts7545, 5, "1.2v"),
        sw(S::xt, "6:4", "RC1", '0', "RC2"),
        one_two(S::Fsys, "6:5"),
        one_two(S::p12f, "6:6"),
        Field{S::ofreq, {{"OFF", "", "ON"}}},
        one_two(S::smtsel, "7:0"),
        one_two(S::lock6, "7:1"),
        one_two(S::lock8, "7:2"),
        one_two(S::lock5, "7:3"),
        one_two(S::odsel, "7:4"),
        qx65p7545_osc(),
        Field{S::lock1,
              {{"4", "2:7=1 8:5-3=011" + kD},
               {"1", "2:7=1 8:5-3=000" + kD},
               {"2", "2:7=1 8:5-3=001" + kD},
               {"3", "2:7=1 8:5-3=010" + kD},
               {"5", "2:7=0 8:5-3=100" + kD},
               {"6", "2:7=0 8:5-3=101" + kE},
               {"", "2:7=1 8:5-3=111 @7D0E=FF @7D13=FF", "keep"}}},
        Field{S::pl, {}},
        sw(S::lvd, "9:1", "ON", '0', "OFF"),
        one_two(S::LCD, "9:2"),
        sw(S::wdt, "9:3", "OFF", '0', "ON"),
        one_two(S::lvr, "9:4"),
    };
    // pl is index 19 of this list, so adding or removing an entry before it moves that index.
    Field& pl = f[19];
    const char* pls[] = {"00 0", "01 0", "10 0", "11 0", "00 1", "01 1", "10 1", "11 1"};
    // The code for setting n is n - 1. Its low two bits go to byte 8 bits 7-6 and its third bit to
    // byte 9 bit 0, and substr(0, 2) and substr(3) split each "bb b" entry of pls. For example, n
    // = 6 gives "8:7-6=01 9:0=1".
    for (int n = 1; n <= 8; ++n) {
        std::string p = pls[n - 1];
        pl.vals.push_back({std::to_string(n), "8:7-6=" + p.substr(0, 2) + " 9:0=" + p.substr(3)});
    }
    // The swap puts "6" first. The empty arm carries the code of "8" and reads it back.
    std::swap(pl.vals[0], pl.vals[5]);
    pl.vals.push_back({"", "8:7-6=11 9:0=1", "8"});
    return f;
}

std::vector<Field> qx62p0598_fields(bool bit5_cleared) {
    struct P {
        const char *text, *b6, *b8;
    };
    // Several settings share a byte 6 code and are told apart only by byte 8. For example, "3"
    // through "7" share 01101, and "7" and "8" differ only in byte 6. The empty arm reads back
    // "15".
    const P ps[] = {{"6", "01101", "0001"}, {"1", "11000", "1111"}, {"2", "10101", "0110"}, {"3", "01101", "1100"},
                    {"4", "01101", "1011"}, {"5", "01101", "1010"}, {"7", "01101", "0000"}, {"8", "00101", "0000"},
                    {"9", "11110", "1011"}, {"10", "11110", "1010"}, {"11", "11110", "1001"}, {"12", "11111", "1011"},
                    {"13", "11111", "1010"}, {"14", "11111", "1001"}, {"15", "11111", "1000"}};
    Field pl{S::pl, {}};
    for (const P& p : ps) pl.vals.push_back({p.text, std::string("6:4-0=") + p.b6 + " 8:3-0=" + p.b8});
    pl.vals.push_back({"", "6:4-0=11111 8:3-0=1000", "15"});
    (void)bit5_cleared;
    // vdsel and odsel take voltage texts. p12f writes byte 0 bits 7-4 as the whole nibble 0110 or
    // 1111. The last three fields write nothing and expect fixed texts back.
    return {cw_std(),
            Field{S::p12f, {{"1", "0:7-4=0110"}, {"2", "0:7-4=1111"}, {"", "0:7-4=1111", "2"}}},
            Field{S::vdsel,
                  {{"2.7V", "2:3-0=1010"}, {"2.2V", "2:3-0=0110"}, {"3.2V", "2:3-0=1101"}, {"3.6V", "2:3-0=1110"}, {"3.8V", "2:3-0=1111"}, {"", "2:3-0=1111", "3.8V"}}},
            layout_w(S::wdt, "2:5-4"),
            Field{S::xt, {{"RC1", "2:7=0"}, {"RC2", "2:7=1"}, {"", "2:7=1", "RC2"}}},
            counted(S::LCD, "3:2-0", 8, 3, 2, "000", "1"),
            pl,
            one_two(S::lvd, "7:0"),
            Field{S::odsel, {{"2.4V", "9:3=0"}, {"3.6V", "9:3=1"}, {"", "9:3=1", "3.6V"}}},
            // read back only
            Field{S::freq, {{"1", "", "2"}}},
            Field{S::osc, {{"1", "", "FF"}}},
            Field{S::tadj, {{"1", "", "0F"}}}};
}

// The empty cw arm of QX65P7365 writes 111 rather than the 010 of cw_std. In QX65P7375, cw is not
// written and reads back "2", with 0:2=0 fixed. QX1152 and QX3033 differ from QX62P0598 and
// QX62P7538 only by the fixed bits 6:5=0.
const std::vector<Row> kRows = {
    {"QX65P7365", Model::QX65P7365, kP7365Fixed,
     std::vector<Field>{Field{S::cw, {{"2", "0:2-0=011"}, {"1", "0:2-0=101"}, {"3", "0:2-0=010"}, {"", "0:2-0=111", "keep"}}}} +
         qx65p7365_fields()},
    {"QX65P7375", Model::QX65P7375, "1:7-6=00 1:4-3=00 1:1=0 3:7-5=000 5:7-5=000 5:3=0 5:1=0 7:7-5=000 0:2=0",
     std::vector<Field>{Field{S::cw, {{"1", "", "2"}, {"3", "", "2"}}}} + qx65p7365_fields()},
    {"QX1153", Model::QX1153, kQX1153Fixed, qx1153_fields()},
    {"QX4538", Model::QX4538, kQX1153Fixed, qx1153_fields()},
    {"QX63P2383", Model::QX63P2383, "5:4-3=11 8:3=0",
     {layout_w(S::wdt, "0:1-0"), layout_d(S::Fs, "0:3-2", "1:5"), layout_x(S::xt, "0:6-4"), on_one(S::p12f, "0:7"),
      one_two(S::ofreq, "1:0"), qx63p2383_lvrs(), pw("1:7"),
      Field{S::lvd, {{"2", "4:5-2=1001"}, {"1", "4:5-2=1100"}, {"3", "4:5-2=1010"}, {"4", "4:5-2=0111"}, {"", "4:5-2=0111", "4"}}},
      Field{S::Fsys,
            {{"3", "4:1=1 5:5=1 5:2-0=010" + kD},
             {"1", "4:1=1 5:5=1 5:2-0=000" + kD},
             {"2", "4:1=0 5:5=1 5:2-0=001" + kD},
             {"4", "4:1=0 5:5=1 5:2-0=011" + kD},
             {"5", "4:1=0 5:5=0 5:2-0=100" + kD},
             {"6", "4:1=0 5:5=0 5:2-0=101" + kE},
             {"", "4:1=0 5:5=0 5:2-0=101" + kE, "6"}}},
      one_two(S::LCD, "5:7"), sw(S::lvr, "8:0", "2", '1', "1"),
      Field{S::cw,
            {{"1", "8:5-4=00 8:1=0"}, {"2", "8:5-4=01 8:1=0", "keep"}, {"3", "8:5-4=10 8:1=0", "keep"}, {"", "8:5-4=10 8:1=1", "keep"}}}}},
    {"QX63P2363", Model::QX63P2363, "1:6=0 1:4-3=00 1:1=0 3:7=0 3:5=0 3:3=0 4:6=0 5:6=0 6:7=0 7:7=0 7:2-0=000 8:5-3=000 8:1=0",
     {sw(S::wdt, "0:0", "OFF", '0', "OF"), one_two(S::lock0, "0:1"),
      Field{S::lock1, {{"1", "0:2=0 6:6=0"}, {"2", "0:2=1 6:6=1"}, {"", "0:2=1 6:6=1", "2"}}}, one_two(S::lock2, "0:4"),
      sw(S::lvr, "8:0", "2", '1', "1")}},
    {"QX63P0636", Model::QX63P0636, "1:6=0 1:4-3=00 1:1=0",
     {cw_std(), layout_w(S::wdt, "8:1-0"), counted(S::Fs, "8:4-2", 8, 3, 5, "000", "1"), layout_x(S::xt, "8:7-5"),
      counted(S::lvrs, "9:6-3", 16, 4, 9, "1111", "16"), on_one(S::pw, "9:7"), one_two(S::lvr, "10:1"),
      one_two(S::p12f, "10:2")}},
    {"QX65P7545", Model::QX65P7545, "1:6=0 1:4-3=00 1:1=0", qx65p7545_fields()},
    {"QX62P0598", Model::QX62P0598, "1:6=0 1:4-3=00 1:1=0 9:1=0", qx62p0598_fields(false)},
    {"QX62P7538", Model::QX62P7538, "1:6=0 1:4-3=00 1:1=0 9:1=0", qx62p0598_fields(false)},
    {"QX1152", Model::QX1152, "1:6=0 1:4-3=00 1:1=0 9:1=0 6:5=0", qx62p0598_fields(true)},
    {"QX3033", Model::QX3033, "1:6=0 1:4-3=00 1:1=0 9:1=0 6:5=0", qx62p0598_fields(true)},
};

} // namespace

// All rows above run under this one suite.
GOLDEN_SUITE(GoldenMultiFieldLater2, kRows);
