// Golden option bytes and calibration windows of the later multi-field models,
// bit by bit from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

// Protection switch: "ON" clears the bit, and every other text sets it and decodes as "OFF".
Field pw(const char* where) { return sw(S::pw, where, "ON", '0', "OFF"); }
// Text "1" clears the bit; any other text sets it and decodes as "2".
Field one_two(Slot s, const char* where) { return sw(s, where, "1", '0', "2"); }
// Text "ON" sets the bit; any other text clears it and decodes as "OFF", the reverse sense of pw.
Field on_one(Slot s, const char* where) { return sw(s, where, "ON", '1', "OFF"); }

// Calibration windows at 0x7D0E: upper, lower, target, high byte first.
const std::string kA = "@7D0E=09 @7D0F=D8 @7D10=09 @7D11=B0 @7D12=09 @7D13=C4";
// The six values fill image bytes 0x7D0E to 0x7D13 in the order given above. fsys_windowed gives
// this window to every frequency code except "1", which takes kA, and "6", which takes kC.
const std::string kB = "@7D0E=04 @7D0F=EC @7D10=04 @7D11=D8 @7D12=04 @7D13=E2";
const std::string kC = "@7D0E=08 @7D0F=F5 @7D10=08 @7D11=D1 @7D12=08 @7D13=E3";

// Frequency choice over a flag bit and three coded bits, with its window; the
// flag is read back into flag_slot where one is given.
Field fsys_windowed(const std::string& flag, const std::string& code, Slot flag_slot, bool flag_read) {
    // Builds one text whose bits join the flag bit, the coded bits and the window. With flag "6:6"
    // and code "6:3-1", text "3" expects "6:6=1 6:3-1=010" followed by the six kB image bytes.
    // back defaults to empty, so decoding must return the text itself.
    auto v = [&](const char* text, char f, const char* c, const std::string& w, const char* back = "") {
        Val val{text, flag + "=" + f + " " + code + "=" + c + " " + w, back};
        // Decoding also writes the flag's reading into flag_slot: flag 1 gives "2" and flag 0
        // gives "1". This is checked together with the field, unless back is "-".
        if (flag_read) val.also.push_back({flag_slot, f == '1' ? "2" : "1"});
        return val;
    };
    // Texts "1" to "4" share flag 1, and "5" and "6" share flag 0. "3" comes first, so every other
    // field is checked against it. The empty text encodes exactly as "6" and decodes as "6".
    return Field{S::Fsys,
                 {v("3", '1', "010", kB), v("1", '1', "000", kA), v("2", '1', "001", kB), v("4", '1', "011", kB),
                  v("5", '0', "100", kB), v("6", '0', "101", kC), v("", '0', "101", kC, "6")}};
}

// Lock bit i sits in byte byte0 + i/8 at bit i%8, so i = 11 with byte0 = 8 gives "9:3". Text "2"
// clears the bit; any other text sets it and decodes as "1".
Field locks_bit(int i, int byte0) {
    return sw(lock_slot(i), std::to_string(byte0 + i / 8) + ":" + std::to_string(i % 8), "2", '0', "1");
}

// Fields shared at the start of the QX63P0285 row. That row appends its own lvrs and protection
// fields and fixes bits 1:6 and 1:0.
std::vector<Field> qx63p0285_head() {
    return {layout_w(S::wdt, "0:1-0"), layout_d(S::Fs, "0:3-2", "1:5"), layout_x(S::xt, "0:6-4"),
            on_one(S::p12f, "0:7")};
}

// Two-bit frequency choice at w: "2", "1" and "3" take codes 01, 00 and 10. The empty text takes
// 10 and decodes as "3", and code 11 is never produced.
Field freq_3(const char* w) {
    return Field{S::freq, {{"2", at(w, "01")}, {"1", at(w, "00")}, {"3", at(w, "10")}, {"", at(w, "10"), "3"}}};
}

// Fs spans two places, bits 0:3-2 and bit 1:5: "4" is 11 with 1:5 set while "2" is 11 with it
// clear, and "3" and "1" share 10 in the same way. xt "16M" and the empty text both encode 111 and
// decode as "32K". Fields with empty bits add nothing to the expected bytes; they only check the
// fixed text that decoding writes into their slot.
std::vector<Field> qx63t4863_fields() {
    std::vector<Field> f = {
        layout_w(S::wdt, "0:1-0"),
        Field{S::Fs,
              {{"3", "0:3-2=10 1:5=1"}, {"4", "0:3-2=11 1:5=1"}, {"2", "0:3-2=11 1:5=0"}, {"1", "0:3-2=10 1:5=0"}, {"", "0:3-2=10 1:5=0", "1"}}},
        Field{S::xt,
              {{"1M", "0:6-4=100"},
               {"4M", "0:6-4=010"},
               {"2M", "0:6-4=011"},
               {"500K", "0:6-4=101"},
               {"455K", "0:6-4=110"},
               {"16M", "0:6-4=111", "32K"},
               {"", "0:6-4=111", "32K"}}},
        on_one(S::p12f, "0:7"),
        freq_3("1:1-0"),
        layout_r(S::lvrs, "1:4-2"),
        one_two(S::LCD, "1:7"),
        Field{S::Fsys, {{"2", "3:1-0=01"}, {"1", "3:1-0=00"}, {"3", "3:1-0=10"}, {"4", "3:1-0=11"}, {"", "3:1-0=11", "4"}}},
        not_decoded(Field{S::cw, {{"1", "12:0=0"}, {"2", "12:0=1"}, {"", "12:0=1"}}}),
        Field{S::lvr, {{"2", "12:2-1=01"}, {"1", "12:2-1=00"}, {"3", "12:2-1=11"}, {"", "12:2-1=11", "3"}}},
        sw(S::pw, "12:3", "2", '1', "1"),
        one_two(S::smtsel, "13:0"),
        // read back only: what the encoder leaves there
        Field{S::osc, {{"1", "", "255"}}},
        Field{S::rotp, {{"2", "", "1"}}},
        Field{S::ofreq, {{"2", "", "1"}}},
        Field{S::pl, {{"1", "", "4"}}},
        Field{S::tadj, {{"1", "", "63"}}},
        Field{S::vdsel, {{"1", "", "2"}}},
    };
    // Sixteen lock bits over bytes 8 and 9, starting at bit 0 of byte 8.
    for (int i = 0; i < 16; ++i) f.push_back(locks_bit(i, 8));
    // Sixteen page bits over bytes 10 and 11, with the opposite sense to the lock bits: text "2"
    // sets the bit.
    for (int i = 0; i < 16; ++i)
        f.push_back(not_decoded(sw(page_slot(i), std::to_string(10 + i / 8) + ":" + std::to_string(i % 8), "2", '1', "1")));
    return f;
}

// Shared by QX3088 and QX63P0568; has_pl2 changes only how pl text "2" encodes.
std::vector<Field> qx3088_fields(bool has_pl2) {
    Field pl{S::pl,
             {{"4", "3:2-0=101"}, {"1", "3:2-0=000"}, {"3", "3:2-0=100"}, {"5", "3:2-0=110"}, {"6", "3:2-0=111"}, {"", "3:2-0=111", "6"}}};
    // With has_pl2, text "2" has code 010 of its own. Without it, "2" is handled like the empty
    // text: it encodes 111 and decodes as "6".
    pl.vals.push_back(has_pl2 ? Val{"2", "3:2-0=010"} : Val{"2", "3:2-0=111", "6"});
    // The frequency flag is bit 6:6 and its code bits are 6:3-1, and decoding also sets rcsmt from
    // the flag. The read-back fields below expect fixed texts whatever is encoded.
    return {layout_w(S::wdt, "2:1-0"),
            counted(S::LCD, "2:6-4", 8, 3, 6, "000", "1"),
            sw(S::xt, "2:7", "RC1", '0', "RC2"),
            pl,
            one_two(S::freq, "3:7"),
            fsys_windowed("6:6", "6:3-1", S::rcsmt, true),
            Field{S::ofreq, {{"3", "6:5-4=10"}, {"1", "6:5-4=00"}, {"2", "6:5-4=01"}, {"4", "6:5-4=11"}, {"", "6:5-4=11", "4"}}},
            volts16(S::vdsel, "7:3-0"),
            coded(S::odsel, "7:7-4", 4,
                  {"1.8V", "XXV", "2.0V", "2.1V", "2.2V", "2.4V", "2.5V", "2.6V", "2.7V", "2.8V", "3.0V", "3.2V", "3.3V",
                   "3.6V", "4.0V", "4.2V"},
                  5, "4.2V"),
            // read back only
            Field{S::osc, {{"1", "", "3FF"}}},
            Field{S::tadj, {{"1", "", "3F"}}},
            Field{S::lvrs, {{"1", "", "2"}}},
            Field{S::divsel, {{"1", "", "2"}}},
            Field{S::sec, {{"1", "", "FF"}}},
            Field{S::pw, {{"1", "", "4"}}},
            Field{S::p12f, {{"1", "", "4"}}}};
}

// Shared by QX63P0668 and QX1180. wdt accepts "OF" as a text that encodes and decodes like "ON".
// lvrs lists three voltages; any other text, the empty one included, gives 1111 and leaves the
// slot untouched when decoded.
std::vector<Field> qx63p0668_fields() {
    return {Field{S::wdt, {{"Stop_Off", "0:1-0=01"}, {"OFF", "0:1-0=00"}, {"ON", "0:1-0=11"}, {"OF", "0:1-0=11", "ON"}, {"", "0:1-0=11", "ON"}}},
            Field{S::Fs,
                  {{"4", "0:4-2=101"},
                   {"6", "0:4-2=111"},
                   {"5", "0:4-2=110"},
                   {"3", "0:4-2=011"},
                   {"2", "0:4-2=010"},
                   {"1", "0:4-2=001"},
                   {"", "0:4-2=001", "1"}}},
            Field{S::xt,
                  {{"2M", "0:7-5=011"},
                   {"8M", "0:7-5=001"},
                   {"4M", "0:7-5=010"},
                   {"1M", "0:7-5=100"},
                   {"500K", "0:7-5=101"},
                   {"455K", "0:7-5=110"},
                   {"16M", "0:7-5=111", "32K"},
                   {"", "0:7-5=111", "32K"}}},
            on_one(S::p12f, "1:0"),
            Field{S::lvrs,
                  {{"2.4V", "1:6-3=0111"}, {"2.2V", "1:6-3=0110"}, {"3.6V", "1:6-3=1110"}, {"", "1:6-3=1111", "keep"}}},
            pw("1:7"),
            one_two(S::page3, "10:5")};
}
// Bits that both models' encoder clears whatever the slots hold; no field of qx63p0668_fields
// names any of them.
const std::string kP0668Fixed =
    "5:5-0=000000 6:7=0 12:5-4=00 12:1-0=00 13:4-0=00000 14:6-0=0000000 15:6-0=0000000 16:7=0 16:5-1=00000 "
    "17:6-5=00 17:3-2=00 17:0=0 18:0=0";

// The two models differ only in bit 10:4. kRows keeps c_str() pointers into these strings, which
// are defined above kRows, so they are constructed before it.
const std::string k0668 = kP0668Fixed + " 10:4=1";
const std::string k1180 = kP0668Fixed + " 10:4=0";

// Shared unchanged by QX63P0688, QX63P0278 and QX63P0638, none of which fixes any bit.
std::vector<Field> qx63p0688_fields() {
    return {layout_w(S::wdt, "0:1-0"),
            counted(S::Fs, "0:4-2", 8, 3, 7, "000", "1"),
            Field{S::xt,
                  {{"4M", "0:7-5=010"},
                   {"8M", "0:7-5=001"},
                   {"2M", "0:7-5=011"},
                   {"1M", "0:7-5=100"},
                   {"500K", "0:7-5=101"},
                   {"455K", "0:7-5=110"},
                   {"16M", "0:7-5=111", "32K"},
                   {"", "0:7-5=111", "32K"}}},
            on_one(S::p12f, "1:0"),
            volts16(S::lvrs, "1:6-3"),
            pw("1:7")};
}

// Shared by five models that use the fixed bits kP0298Fixed. lvrs has only codes 01 and 11; the
// empty text encodes 11 and decodes as "3".
std::vector<Field> qx63p0298_fields() {
    return {sw(S::wdt, "0:0", "OFF", '0', "ON"),
            Field{S::xt, {{"4T", "0:2-1=01"}, {"2T", "0:2-1=00"}, {"8T", "0:2-1=10"}, {"16T", "0:2-1=11"}, {"", "0:2-1=11", "16T"}}},
            Field{S::lvrs, {{"2", "0:4-3=01"}, {"3", "0:4-3=11"}, {"", "0:4-3=11", "3"}}},
            one_two(S::LCD, "0:5"),
            pw("0:6")};
}

// Bits that those five models' encoder always clears.
const char* kP0298Fixed = "3:3=0 3:1-0=00 12:7=0";

// One row per model, giving its name, model, fixed bits and fields. QX63P0268 checks whole-byte
// and masked forms: osc "0x3C" encodes as byte 3C and decodes without the prefix. Its tadj "25"
// keeps only its low five bits, so 100101 becomes 00101 and decodes as "05". In QX63P0288, lvrs
// "4" encodes like the empty text, 1111, and decodes as "16"; its frequency flag at 5:7 is not
// read back into any slot.
const std::vector<Row> kRows = {
    {"QX63P0285", Model::QX63P0285, "1:6=1 1:0=1",
     qx63p0285_head() + std::vector<Field>{layout_r(S::lvrs, "1:4-2"), pw("1:7")}},
    {"QX63E33", Model::QX63E33, "",
     {kept(layout_w(S::wdt, "0:1-0")), kept(layout_d(S::Fs, "0:3-2", "1:5")), kept(layout_x(S::xt, "0:6-4")),
      kept(on_one(S::p12f, "0:7")), kept(freq_3("1:1-0")), kept(layout_r(S::lvrs, "1:4-2")),
      kept(one_two(S::LCD, "1:6")), kept(one_two(S::lvd, "1:7"))}},
    {"QX63T4863", Model::QX63T4863, "3:3-2=00", qx63t4863_fields()},
    {"QX3088", Model::QX3088, "0:3-2=00 2:2=1 3:5=0 3:3=0",
     qx3088_fields(false) + std::vector<Field>{Field{S::rotp, {{"2", "", "1"}}}, Field{S::lvd, {{"1", "", "2"}}}}},
    {"QX63P0568", Model::QX63P0568, "0:3=0 0:1=0 2:2=0 3:5-4=00",
     qx3088_fields(true) + std::vector<Field>{Field{S::rotp, {{"2", "", "1"}}}, Field{S::lvd, {{"1", "", "2"}}}}},
    {"QX63P0668", Model::QX63P0668, k0668.c_str(), qx63p0668_fields()},
    {"QX1180", Model::QX1180, k1180.c_str(), qx63p0668_fields()},
    {"QX63P0688", Model::QX63P0688, "", qx63p0688_fields()},
    {"QX63P0278", Model::QX63P0278, "", qx63p0688_fields()},
    {"QX63P0638", Model::QX63P0638, "", qx63p0688_fields()},
    {"QX63P0383", Model::QX63P0383, "",
     {Field{S::pl, {{"2", "0:2-0=101"}, {"1", "0:2-0=011"}, {"3", "0:2-0=100"}, {"", "0:2-0=100", "3"}}},
      layout_w(S::wdt, "4:1-0"), layout_d(S::Fs, "4:3-2", "5:5"), layout_x(S::xt, "4:6-4"),
      sw(S::p12f, "4:7", "ON", '0', "OFF"), one_two(S::freq, "5:0"), counted(S::lvrs, "7:6-3", 16, 4, 11, "1111", "16"),
      pw("7:7"),
      Field{S::Fsys,
            {{"4", "8:6-5=01 8:2-0=011"},
             {"1", "8:6-5=11 8:2-0=000"},
             {"2", "8:6-5=01 8:2-0=001"},
             {"3", "8:6-5=11 8:2-0=010"},
             {"5", "8:6-5=00 8:2-0=100"},
             {"6", "8:6-5=00 8:2-0=101"},
             {"", "8:6-5=00 8:2-0=101", "6"}}}}},
    {"QX63P0268", Model::QX63P0268, "1:6=0 1:4-3=00 1:1=0 3:6=0 5:6=0 5:4=0 7:6=0 9:6=0",
     {Field{S::wdt, {{"OFF", "0:0=0"}, {"ON", "0:0=1"}, {"", "0:0=1", "ON"}}},
      Field{S::xt, {{"8T", "0:2-1=10"}, {"2T", "0:2-1=00"}, {"4T", "0:2-1=01"}, {"16T", "0:2-1=11"}, {"", "0:2-1=11", "16T"}}},
      Field{S::lvrs, {{"1", "0:3=0"}, {"2", "0:3=1"}, {"", "0:3=1", "2"}}},
      Field{S::pw, {{"ON", "0:4=0"}, {"OFF", "0:4=1"}, {"", "0:4=1", "OFF"}}},
      Field{S::osc, {{"3C", "2=3C"}, {"0x3C", "2=3C", "3C"}, {"A5", "2=A5"}, {"00", "2=00"}}},
      Field{S::tadj, {{"1A", "3:4-0=11010"}, {"25", "3:4-0=00101", "05"}, {"05", "3:4-0=00101"}, {"1F", "3:4-0=11111"}}},
      Field{S::lock0, {{"3", "4:1-0=10"}, {"1", "4:1-0=00"}, {"2", "4:1-0=01"}, {"4", "4:1-0=11"}, {"", "4:1-0=11", "4"}}},
      Field{S::odsel, {{"15", "4:6-2=10101"}, {"0A", "4:6-2=01010"}, {"1F", "4:6-2=11111"}, {"00", "4:6-2=00000"}}},
      Field{S::lock1, {{"2", "5:2-0=010"}, {"1", "5:2-0=001"}, {"3", "5:2-0=100"}, {"4", "5:2-0=111"}, {"", "5:2-0=111", "4"}}},
      Field{S::page1, {{"A5", "6=A5"}, {"5A", "6=5A"}}},
      Field{S::page2, {{"5", "7:2-0=101"}, {"2", "7:2-0=010"}}},
      Field{S::page3, {{"3", "7:5-3=011"}, {"4", "7:5-3=100"}}},
      Field{S::page4, {{"5A", "8=5A"}, {"C3", "8=C3"}}},
      Field{S::page5, {{"2", "9:1-0=10"}, {"1", "9:1-0=01"}}},
      Field{S::page6, {{"1", "9:3-2=01"}, {"2", "9:3-2=10"}}},
      Field{S::page7, {{"3", "9:5-4=11"}, {"0", "9:5-4=00"}}}}},
    {"QX63P0298", Model::QX63P0298, kP0298Fixed, qx63p0298_fields()},
    {"QX63E0298", Model::QX63E0298, kP0298Fixed, qx63p0298_fields()},
    {"QX1137", Model::QX1137, kP0298Fixed, qx63p0298_fields()},
    {"QX1130", Model::QX1130, kP0298Fixed, qx63p0298_fields()},
    {"QX4536", Model::QX4536, kP0298Fixed, qx63p0298_fields()},
    {"QX63P0288", Model::QX63P0288, "0:3=0 5:6=1",
     {Field{S::cw, {{"2", "0:2-0=011"}, {"1", "0:2-0=101"}, {"3", "0:2-0=010"}, {"", "0:2-0=010", "3"}}},
      layout_w(S::wdt, "2:1-0"), counted(S::Fs, "2:4-2", 8, 3, 4, "000", "1"), layout_x(S::xt, "2:7-5"),
      on_one(S::p12f, "3:0"),
      Field{S::lvrs,
            {{"9", "3:6-3=1000"},
             {"1", "3:6-3=0000"},
             {"7", "3:6-3=0110"},
             {"8", "3:6-3=0111"},
             {"10", "3:6-3=1001"},
             {"11", "3:6-3=1010"},
             {"12", "3:6-3=1011"},
             {"13", "3:6-3=1100"},
             {"14", "3:6-3=1101"},
             {"15", "3:6-3=1110"},
             {"16", "3:6-3=1111"},
             {"4", "3:6-3=1111", "16"},
             {"", "3:6-3=1111", "16"}}},
      pw("3:7"), fsys_windowed("5:7", "7:2-0", S::Fsys, false), one_two(S::LCD, "7:3"), one_two(S::osc, "7:4"),
      not_decoded(one_two(S::rotp, "7:5"))}},
};

} // namespace

// Registers one EncodeAndDecode test per row, named from the row's name with each non-alphanumeric
// character replaced by an underscore.
GOLDEN_SUITE(GoldenMultiFieldLater, kRows);
