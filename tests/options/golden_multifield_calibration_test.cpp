// Golden option and parameter-page bytes of the calibration and compatibility
// multi-field models, bit by bit from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

// pw, one_two and on_one fix the text pair and bit value of sw, so each row names only the slot
// and the bit. Going by the arguments, the first text goes with the given bit value and the second
// with the other. For example, on_one(S::p12f, "4:7") pairs "ON" with byte 4 bit 7 set to 1.
Field pw(const char* where) { return sw(S::pw, where, "ON", '0', "OFF"); }
Field one_two(Slot s, const char* where) { return sw(s, where, "1", '0', "2"); }
Field on_one(Slot s, const char* where) { return sw(s, where, "ON", '1', "OFF"); }

// IRC window as image bytes from addr: upper, lower, target, high byte first.
std::string win(unsigned addr, unsigned up, unsigned lo, unsigned tg) {
    char b[160];
    // Each 16-bit value is split into its high byte (v >> 8) and its low byte (v & 0xFF).
    // Addresses print as unpadded uppercase hex, and the buffer easily holds six such items. For
    // example, win(0x8D0E, 0x09CC, 0x09BC, 0x09C4) gives "@8D0E=09 @8D0F=CC @8D10=09 @8D11=BC
    // @8D12=09 @8D13=C4".
    std::snprintf(b, sizeof b, "@%X=%02X @%X=%02X @%X=%02X @%X=%02X @%X=%02X @%X=%02X", addr, up >> 8, addr + 1, up & 0xFF,
                  addr + 2, lo >> 8, addr + 3, lo & 0xFF, addr + 4, tg >> 8, addr + 5, tg & 0xFF);
    return b;
}

// Calibration selection of QX66P887 and QXA305 (fields before it at their first
// texts: osc "2"), and the clock-mode field that moves 0x8D09 when cw is other.
std::vector<Field> p887_head() {
    // Each osc arm writes byte 0 bits 2-0 and image byte 0x8D09 together. The empty-text arm
    // carries the same bits as "4" and expects "4" to read back.
    Field osc{S::osc,
              {{"2", "0:2-0=011 @8D09=05"},
               {"1", "0:2-0=111 @8D09=02"},
               {"3", "0:2-0=001 @8D09=08"},
               {"4", "0:2-0=000 @8D09=0B"},
               {"", "0:2-0=000 @8D09=0B", "4"}}};
    // cw "3" writes no 0x8D09 value of its own. Arms "1" and "2" also set byte 10 and write 0x8D09
    // as 02 and 05, the same values that osc "1" and "2" give it.
    Field cw{S::cw,
             {{"3", "0:6-4=110 @8D06=1F @8D07=FF"},
              {"1", "0:6-4=011 10=02 @8D06=7F @8D07=FF @8D09=02"},
              {"2", "0:6-4=101 10=05 @8D06=3F @8D07=FF @8D09=05"},
              {"", "0:6-4=110 @8D06=1F @8D07=FF", "3"}}};
    return {osc, cw};
}

std::vector<Field> p887_common() {
    // wdt has three written codes: "OFF" 00, "ON" 11 and "OF" 01. The empty-text arm lands on 01
    // and reads back as "OF". Both QX66P887 and QXA305 use this list after p887_head.
    return {Field{S::wdt, {{"OFF", "4:1-0=00"}, {"ON", "4:1-0=11"}, {"OF", "4:1-0=01"}, {"", "4:1-0=01", "OF"}}},
            layout_d(S::Fs, "4:3-2", "5:5"),
            layout_x(S::xt, "4:6-4", "62.5K"),
            on_one(S::p12f, "4:7"),
            sw(S::ofreq, "5:0", "ON", '0', "OFF"),
            layout_v(S::lvrs, 5),
            pw("5:7")};
}

Field p887_fsys(bool with_page_bits) {
    // The six-byte calibration window starts at page. Window hi (upper 0x09CC, lower 0x09BC,
    // target 0x09C4) serves settings "1" to "5", and lo (0x08F9, 0x08CA, 0x08E3) serves only "6".
    const unsigned page = 0x8D0E;
    std::string hi = win(page, 0x09CC, 0x09BC, 0x09C4), lo = win(page, 0x08F9, 0x08CA, 0x08E3);
    // c builds one arm from byte 9 bits 2-0, then byte 11 only when b11 is non-empty, then the
    // window, then the byte 8 and byte 9 bit 5 page bits only when with_page_bits is set. For
    // example, c("11", "1", "010", "40", hi) with page bits gives "9:2-0=010 11=40 " + hi + "
    // 8:1-0=11 9:5=1".
    auto c = [&](const char* b8, const char* b95, const char* b9, const char* b11, const std::string& w) {
        std::string s = std::string("9:2-0=") + b9 + (b11[0] ? std::string(" 11=") + b11 : "") + " " + w;
        if (with_page_bits) s += std::string(" 8:1-0=") + b8 + " 9:5=" + b95;
        return s;
    };
    // The empty-text arm reuses the codes of "6", writes no byte 11, sets only the window's first
    // and last bytes to FF, and reads back as "6". QXA305 passes false, because its vdsel and
    // rcsmt use byte 8 bit 1 and byte 9 bit 5, which the page bits would also write.
    return Field{S::Fsys,
                 {{"3", c("11", "1", "010", "40", hi)},
                  {"1", c("10", "1", "000", "60", hi)},
                  {"2", c("00", "1", "001", "50", hi)},
                  {"4", c("01", "1", "011", "30", hi)},
                  {"5", c("01", "0", "100", "20", hi)},
                  {"6", c("01", "0", "101", "10", lo)},
                  {"", c("01", "0", "101", "", "@8D0E=FF @8D13=FF"), "6"}}};
}

// Each row gives a crystal text, byte 0 bits 6-4, the whole bytes 4 to 7, and 'n' or 'k'. That
// last letter chooses which window qx65p548_xt writes at 0x7D0E.
const char* kXt548[][8] = {
    // text, byte 0 bits 6-4, byte 4, 5, 6, 7, window
    {"16M", "000", "C7", "3F", "01", "06", "n"}, {"8M", "001", "D9", "3F", "03", "05", "n"},
    {"4M", "010", "EF", "3F", "05", "04", "n"},  {"2M", "011", "FF", "3F", "07", "03", "n"},
    {"1M", "100", "E8", "3E", "09", "02", "n"},  {"455KHZ", "101", "FE", "3C", "0B", "00", "k"},
};

Field qx65p548_xt() {
    Field f{S::xt, {}};
    // "455KHZ" is the only 'k' row and gets upper 0x08F8, lower 0x08CE and target 0x08E3. Every
    // other row gets 0x04ED, 0x04D7 and 0x04E2.
    for (auto& r : kXt548) {
        std::string bits = std::string("0:6-4=") + r[1] + " 4=" + r[2] + " 5=" + r[3] + " 6=" + r[4] + " 7=" + r[5] + " " +
                           (r[6][0] == 'n' ? win(0x7D0E, 0x04ED, 0x04D7, 0x04E2) : win(0x7D0E, 0x08F8, 0x08CE, 0x08E3));
        f.vals.push_back({r[0], bits});
    }
    // After the swap, the order is 4M, 8M, 16M, 2M, 1M, 455KHZ.
    std::swap(f.vals[0], f.vals[2]);  // "4M" first
    // The empty-text arm writes FF to bytes 4, 6 and 7, writes 3F to byte 5, and sets only the two
    // ends of the window to FF. It expects "455KHZ" back, which matches its byte 0 code 101.
    f.vals.push_back({"", "0:6-4=101 4=FF 5=3F 6=FF 7=FF @7D0E=FF @7D13=FF", "455KHZ"});
    return f;
}

Field qx69p58_xt() {
    // n and k are the same two windows that qx65p548_xt uses. Here, unlike QX65P548, only bits 1-0
    // of byte 5 are written and byte 6 is not written at all.
    std::string n = win(0x7D0E, 0x04ED, 0x04D7, 0x04E2), k = win(0x7D0E, 0x08F8, 0x08CE, 0x08E3);
    return Field{S::xt,
                 {{"8M", "0:6-4=001 4=D2 5:1-0=10 7=05 " + n},
                  {"16M", "0:6-4=000 4=CA 5:1-0=11 7=06 " + n},
                  {"4M", "0:6-4=010 4=E9 5:1-0=11 7=04 " + n},
                  {"2M", "0:6-4=011 4=FF 5:1-0=10 7=03 " + n},
                  {"1M", "0:6-4=100 4=FF 5:1-0=00 7=02 " + n},
                  {"455KHZ", "0:6-4=101 4=FF 5:1-0=00 7=00 " + k},
                  {"", "0:6-4=101 4=FF 5:1-0=00 7=00 " + k, "455KHZ"}}};
}

// osc of QX65P7575: byte 7 bits 2-0, byte 2 bits 7-5, byte 6 bits 6 and 0; the
// low-voltage flag reads byte 6 bit 6.
Field qx65p7575_osc() {
    // back is non-empty only for "5" and the empty arm, and both expect "1".
    struct O {
        const char *text, *b7, *b2, *b66, *b60, *back;
    };
    const O os[] = {{"9", "110", "101", "1", "0", ""},    {"12", "110", "001", "1", "0", ""}, {"11", "110", "010", "1", "0", ""},
                    {"10", "110", "100", "1", "0", ""},   {"8", "110", "110", "1", "0", ""},  {"7", "110", "111", "1", "0", ""},
                    {"6", "101", "111", "0", "0", ""},    {"4", "011", "111", "1", "0", ""},  {"3", "010", "011", "1", "1", ""},
                    {"2", "001", "111", "0", "0", ""},    {"5", "000", "111", "0", "1", "1"}, {"", "000", "111", "0", "1", "1"}};
    Field f{S::osc, {}};
    // Every arm also names the lvd text it implies: "OFF" when byte 6 bit 6 is 1 and "ON" when it
    // is 0. For example, "6" writes 6:6=0, so it expects lvd "ON".
    for (const O& o : os)
        f.vals.push_back({o.text,
                          std::string("7:2-0=") + o.b7 + " 2:7-5=" + o.b2 + " 6:6=" + o.b66 + " 6:0=" + o.b60,
                          o.back,
                          {{S::lvd, o.b66[0] == '1' ? "OFF" : "ON"}}});
    return f;
}

Field qx65p7575_lvrs() {
    const char* t[] = {"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v",
                       "2.4v", "2.2v", "2.0v", "1.8v", "1.6v", "1.5v", "1.4v", "1.2v"};
    Field f{S::lvrs, {}};
    // v runs from 0 to 15 and is written high bit first, so the order of t must match the codes.
    // For example, v = 5 gives "2:3-0=0101" for "2.7v".
    for (int v = 0; v < 16; ++v) {
        std::string c = "2:3-0=";
        for (int b = 3; b >= 0; --b) c += char('0' + ((v >> b) & 1));
        f.vals.push_back({t[v], c});
    }
    // The swap puts "2.6v" (0110) first and "3.8v" (0000) at index 6.
    std::swap(f.vals[0], f.vals[6]);
    f.vals.push_back({"", "2:3-0=1111", "1.2v"});
    return f;
}

std::vector<Field> qx65p7575_fields() {
    // Arms 1 to 4 set byte 8 bit 5 and imply rcsmt "2". Arms 5, 6 and the empty arm clear that bit
    // and imply "1". rcsmt has no field of its own in this list, so lock1 is where it gets
    // checked.
    Field lock1{S::lock1,
                {{"3", "8:2-0=010 8:5=1", "", {{S::rcsmt, "2"}}},
                 {"1", "8:2-0=000 8:5=1", "", {{S::rcsmt, "2"}}},
                 {"2", "8:2-0=001 8:5=1", "", {{S::rcsmt, "2"}}},
                 {"4", "8:2-0=011 8:5=1", "", {{S::rcsmt, "2"}}},
                 {"5", "8:2-0=100 8:5=0", "", {{S::rcsmt, "1"}}},
                 {"6", "8:2-0=101 8:5=0", "", {{S::rcsmt, "1"}}},
                 {"", "8:2-0=101 8:5=0", "6", {{S::rcsmt, "1"}}}}};
    // Both the QX65P7575 row and the QX4589 row use this whole list unchanged.
    return {qx65p7575_lvrs(),
            sw(S::xt, "2:4", "RC1", '0', "RC2"),
            one_two(S::LCD, "3:0"),
            counted(S::Fs, "3:3-1", 8, 3, 5, "000", "1"),
            sw(S::wdt, "3:4", "OFF", '0', "ON"),
            one_two(S::freq, "3:5"),
            one_two(S::lvr, "6:1"),
            one_two(S::p12f, "6:2"),
            sw(S::ofreq, "6:3", "OFF", '0', "ON"),
            one_two(S::Fsys, "6:4"),
            one_two(S::smtsel, "6:5"),
            one_two(S::odsel, "6:7"),
            qx65p7575_osc(),
            one_two(S::lock0, "7:5"),
            lock1,
            // never written: read back from the bits as the encoder leaves them
            Field{S::lock2, {{"1", "", "4"}}},
            Field{S::divsel, {{"1", "", "2"}}},
            Field{S::vdsel, {{"1", "", "2"}}},
            Field{S::lock3, {{"7", "", "255"}}},
            Field{S::lock4, {{"7", "", "255"}}}};
}

std::vector<Field> qx65p7505_fields() {
    // Some codes are shared between settings. pl "2" and "3" write 000 like "1" and read back as
    // "1". osc "5" and "2" both write 001 and carry "keep". The lvrs codes rise from 000 at "3.8v"
    // to 111 at "2.5v".
    return {Field{S::cw, {{"2", "0:2-0=011"}, {"1", "0:2-0=101"}, {"3", "0:2-0=010"}, {"", "0:2-0=010", "3"}}},
            Field{S::lvrs,
                  {{"3.0v", "2:2-0=011"},
                   {"3.8v", "2:2-0=000"},
                   {"3.6v", "2:2-0=001"},
                   {"3.2v", "2:2-0=010"},
                   {"2.8v", "2:2-0=100"},
                   {"2.7v", "2:2-0=101"},
                   {"2.6v", "2:2-0=110"},
                   {"2.5v", "2:2-0=111"},
                   {"", "2:2-0=111", "2.5v"}}},
            sw(S::xt, "2:4", "RC1", '0', "RC2"),
            Field{S::pl,
                  {{"7", "2:7-5=010"},
                   {"1", "2:7-5=000"},
                   {"2", "2:7-5=000", "1"},
                   {"3", "2:7-5=000", "1"},
                   {"4", "2:7-5=001"},
                   {"10", "2:7-5=011"},
                   {"13", "2:7-5=100"},
                   {"16", "2:7-5=101"},
                   {"", "2:7-5=101", "16"}}},
            one_two(S::LCD, "3:0"),
            counted(S::Fs, "3:3-1", 8, 3, 3, "000", "1"),
            sw(S::wdt, "3:4", "OFF", '0', "ON"),
            one_two(S::freq, "3:5"),
            one_two(S::rotp, "6:0"),
            one_two(S::lvr, "6:1"),
            one_two(S::p12f, "6:2"),
            sw(S::ofreq, "6:3", "OFF", '0', "ON"),
            one_two(S::Fsys, "6:4"),
            one_two(S::smtsel, "6:5"),
            sw(S::lvd, "6:6", "ON", '0', "OFF"),
            one_two(S::odsel, "6:7"),
            Field{S::osc,
                  {{"8", "7:2-0=101"},
                   {"9", "7:2-0=111"},
                   {"7", "7:2-0=011"},
                   {"6", "7:2-0=010"},
                   {"5", "7:2-0=001", "keep"},
                   {"2", "7:2-0=001", "keep"},
                   {"1", "7:2-0=000"},
                   {"", "7:2-0=000", "1"}}},
            one_two(S::lock0, "7:5"),
            one_two(S::rcsmt, "8:3"),
            one_two(S::lock2, "8:4"),
            Field{S::divsel, {{"1", "", "2"}}},
            Field{S::vdsel, {{"1", "", "2"}}},
            Field{S::lock1, {{"1", "", "8"}}},
            Field{S::lock3, {{"7", "", "1FF"}}},
            Field{S::lock4, {{"7", "", "7F"}}}};
}

// Each row gives a label, the model, the bits fixed for that model, and its field list. QX66P887
// and QXA305 join p887_head and p887_common with + before their own tails. QX65P7575 and QX4589
// differ only in fixed bit 8:6. QX65P7505 and QX65P7515 are identical apart from the model.
const std::vector<Row> kRows = {
    {"QX66P887", Model::QX66P887, "0:7=1 0:3=0 5:1=1 8:7-6=11 9:7-6=11 9:4-3=11",
     p887_head() + p887_common() +
         std::vector<Field>{not_decoded(Field{S::sec, {{"ON", ""}, {"OFF", ""}}}),
                            not_decoded(Field{S::vdsel, {{"1", ""}, {"2", ""}}}), layout_q(S::odsel, 8),
                            p887_fsys(true)}},
    {"QXA305", Model::QXA305, "0:7=1 0:3=0 5:1=1 7:2-0=111 8:2=1 9:7-6=11",
     p887_head() + p887_common() +
         std::vector<Field>{layout_t(S::tadj, 7),
                            not_decoded(sw(S::sec, "8:0", "ON", '1', "OFF")),
                            sw(S::vdsel, "8:1", "1", '1', "2"),
                            sw(S::lvd, "8:3", "2", '1', "1"),
                            Field{S::odsel, {{"2", "8:7-4=1111"}, {"1", "8:7-4=1000"}, {"3", "8:7-4=0111"}, {"", "8:7-4=0111", "3"}}},
                            p887_fsys(false),
                            Field{S::divsel, {{"3", "9:4-3=10"}, {"1", "9:4-3=00"}, {"2", "9:4-3=01"}, {"4", "9:4-3=11"}, {"", "9:4-3=11", "4"}}},
                            sw(S::rcsmt, "9:5", "2", '0', "1")}},
    {"QX65P548", Model::QX65P548, "1:7-6=00 2=FF 3:7-6=00",
     {layout_r(S::lvrs, "0:2-0"), on_one(S::p12f, "0:3"), qx65p548_xt(), sw(S::freq, "0:7", "1", '1', "2"),
      counted(S::Fs, "1:2-0", 8, 3, 4, "000", "1"), on_one(S::wdt, "1:3"), one_two(S::osc, "1:4"), pw("1:5"),
      on_one(S::lvr, "3:0"), on_one(S::ofreq, "3:1"), on_one(S::cw, "3:2"), one_two(S::smtsel, "3:3"),
      one_two(S::rotp, "3:4"), one_two(S::odsel, "3:5"), not_decoded(Field{S::tadj, {{"3", ""}}}),
      not_decoded(Field{S::sec, {{"ON", ""}}})}},
    {"QX69P58", Model::QX69P58, "1:7-5=000 2=FF 3:7-5=000 5:7-5=000",
     {Field{S::lvrs,
            {{"2.0V", "0:2-0=010"},
             {"1.3V", "0:2-0=000"},
             {"1.8V", "0:2-0=001"},
             {"2.2V", "0:2-0=011"},
             {"2.4V", "0:2-0=100"},
             {"2.6V", "0:2-0=101"},
             {"2.9V", "0:2-0=110"},
             {"1.5V", "0:2-0=111"},
             {"", "0:2-0=111", "1.5V"}}},
      on_one(S::p12f, "0:3"), qx69p58_xt(), sw(S::freq, "0:7", "1", '1', "2"),
      Field{S::Fs, {{"7", "1:2-0=110"}, {"8", "1:2-0=111"}, {"6", "1:2-0=101"}, {"5", "1:2-0=100"}, {"", "1:2-0=100", "5"}}},
      on_one(S::wdt, "1:3"), pw("1:4"), on_one(S::lvr, "3:0"), on_one(S::ofreq, "3:1"), on_one(S::cw, "3:2"),
      one_two(S::smtsel, "3:3"), one_two(S::rotp, "3:4"), one_two(S::odsel, "5:2"), sw(S::LCD, "5:3", "OFF", '0', "ON"),
      one_two(S::osc, "5:4"),
      not_decoded(Field{S::Fsys,
                        {{"1", "6=FF @7D06=07 @7D07=FF @7D08=80 @7D09=0D"}, {"", "6=FF @7D06=07 @7D07=FF @7D08=80 @7D09=0D"}}}),
      not_decoded(Field{S::tadj, {{"9", ""}}}), not_decoded(Field{S::divsel, {{"1", ""}}}),
      not_decoded(Field{S::rcsmt, {{"1", ""}}})}},
    {"QX63P2683", Model::QX63P2683, "0:7=1 0:3-0=1111 1:5=1 1:1=1 4:0=1 5:7=0 5:4-3=11",
     {layout_x(S::xt, "0:6-4", "62.5K"), sw(S::ofreq, "1:0", "ON", '0', "OFF"), layout_v(S::lvrs, 1), pw("1:7"),
      layout_q(S::lvd, 4), layout_f(S::Fsys, 4), sw(S::odsel, "5:6", "2", '0', "1"),
      Field{S::smtsel, {{"1", "", "2"}}}, Field{S::divsel, {{"1", "", "4"}}}}},
    {"QX63P0533", Model::QX63P0533, "0:7=1 0:3=0 3:1=1 6:7-3=11111 6:0=1 7:4-3=11 7:7=1",
     {Field{S::cw, {{"2", "0:6-4=101"}, {"1", "0:6-4=011"}, {"3", "0:6-4=110"}, {"", "0:6-4=110", "3"}}},
      Field{S::lvr, {{"3", "0:2-0=001"}, {"1", "0:2-0=111"}, {"2", "0:2-0=011"}, {"4", "0:2-0=000"}, {"", "0:2-0=000", "4"}}},
      layout_w(S::wdt, "2:1-0"), layout_d(S::Fs, "2:3-2", "3:5"), layout_x(S::xt, "2:6-4"),
      sw(S::p12f, "2:7", "ON", '0', "OFF"), one_two(S::freq, "3:0"), layout_v(S::lvrs, 3), pw("3:7"),
      on_one(S::sec, "6:2"), layout_f(S::Fsys, 6), one_two(S::rotp, "7:6"), Field{S::ofreq, {{"1", "", "2"}}}}},
    {"QX65P7575", Model::QX65P7575, "0=F5 3:7-6=11 7:7-6=11 7:4-3=11 8:7=1 8:6=1 8:4-3=11", qx65p7575_fields()},
    {"QX4589", Model::QX4589, "0=F5 3:7-6=11 7:7-6=11 7:4-3=11 8:7=1 8:6=0 8:4-3=11", qx65p7575_fields()},
    {"QX65P7505", Model::QX65P7505, "0:7-3=11111 2:3=1 3:7-6=11 7:7-6=11 7:4-3=11 8:7-5=111 8:2-0=111", qx65p7505_fields()},
    {"QX65P7515", Model::QX65P7515, "0:7-3=11111 2:3=1 3:7-6=11 7:7-6=11 7:4-3=11 8:7-5=111 8:2-0=111", qx65p7505_fields()},
};

} // namespace

// The whole table goes to one suite, so a new model needs only a new Row in kRows.
GOLDEN_SUITE(GoldenMultiFieldCalibration, kRows);
