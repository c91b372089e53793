// Golden option bytes of the first multi-field models, bit by bit from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

// pw pairs "ON" with bit value 0 and "OFF" with the other value at the given spot.
Field pw(const char* where) { return sw(S::pw, where, "ON", '0', "OFF"); }

// Lock i sits at byte 4 + i / 8, bit i % 8, so locks 0 to 7 fill byte 4 and locks 8 to 15 fill
// byte 5. For example, i = 10 gives "5:2". Only the QX63P79 row appends these.
std::vector<Field> locks_in_bytes_4_5() {
    std::vector<Field> out;
    for (int i = 0; i < 16; ++i)
        out.push_back(sw(lock_slot(i), std::to_string(4 + i / 8) + ":" + std::to_string(i % 8), "2", '0', "1"));
    return out;
}

// The calibration window at 0x7D0E: upper, lower, target, high byte first.
const char* kWindow2 = "@7D0E=04 @7D0F=EF @7D10=04 @7D11=E7 @7D12=04 @7D13=EB";
// kWindowOther holds upper 0x04E6, lower 0x04DE and target 0x04E2. Each value is 9 below the
// matching one in kWindow2 (0x04EF, 0x04E7, 0x04EB).
const char* kWindowOther = "@7D0E=04 @7D0F=E6 @7D10=04 @7D11=DE @7D12=04 @7D13=E2";
// The cw setting shows only in the image: "2" writes kWindow2, while "1" and the empty text write
// kWindowOther. QX66P04, QX66P09 and QX68P88 use this field.
Field window() {
    return not_decoded(Field{S::cw, {{"2", kWindow2}, {"1", kWindowOther}, {"", kWindowOther}}});
}

std::vector<Field> qx65p58_fields(bool osc_decoded) {
    // Byte 3 bits 7-6 are 00 in every written arm, and bits 4-3 tell the settings apart. "5" and
    // the empty text write nothing and expect "3" back.
    Field osc{S::osc,
              {{"2", "3:7-6=00 3:4-3=01"},
               {"1", "3:7-6=00 3:4-3=00"},
               {"4", "3:7-6=00 3:4-3=10"},
               {"3", "3:7-6=00 3:4-3=11"},
               {"5", "", "3"},
               {"", "", "3"}}};
    // The QX65P58 row passes false. The "unprotected" row passes true and sets pw to "OFF" with
    // 3:5=1.
    if (!osc_decoded) osc = unchecked(osc);  // read with the protection bit
    // Here p12f, wdt, lvr, ofreq and cw pair their first text with bit value 1. xt "455KHZ" and
    // the empty text share code 010 and read back "444KHZ". The Fs code is the setting minus one;
    // for example, "6" gives 101.
    return {layout_r(S::lvrs, "0:2-0"),
            sw(S::p12f, "0:3", "ON", '1', "OFF"),
            Field{S::xt,
                  {{"2M", "0:6-4=101"},
                   {"8M", "0:6-4=111"},
                   {"4M", "0:6-4=110"},
                   {"1M", "0:6-4=100"},
                   {"455KHZ", "0:6-4=010", "444KHZ"},
                   {"", "0:6-4=010", "444KHZ"}}},
            sw(S::freq, "0:7", "2", '1', "1"),
            Field{S::Fs,
                  {{"6", "1:2-0=101"},
                   {"8", "1:2-0=111"},
                   {"7", "1:2-0=110"},
                   {"5", "1:2-0=100"},
                   {"4", "1:2-0=011"},
                   {"3", "1:2-0=010"},
                   {"2", "1:2-0=001"},
                   {"1", "1:2-0=000"},
                   {"", "1:2-0=000", "1"}}},
            sw(S::wdt, "1:3", "ON", '1', "OFF"),
            sw(S::lvr, "3:0", "ON", '1', "OFF"),
            sw(S::ofreq, "3:1", "ON", '1', "OFF"),
            sw(S::cw, "3:2", "ON", '1', "OFF"),
            osc};
}

// These four fields open the QX63P38, QX63P438, QX63P738, QX63P79, QX66P087, QX66P04, QX66P09 and
// QX66P19 rows. Fs spans byte 0 bits 3-2 and byte 1 bit 5.
std::vector<Field> p38_head() {
    return {layout_w(S::wdt, "0:1-0"), layout_d(S::Fs, "0:3-2", "1:5"), layout_x(S::xt, "0:6-4"),
            sw(S::p12f, "0:7", "ON", '1', "OFF")};
}

std::vector<Field> qx63p438_fields() {
    // tadj writes only byte 3 bit 1. Settings "4", "14", "16" and the empty text set it, and the
    // others clear it.
    return p38_head() + std::vector<Field>{layout_r(S::lvrs, "1:4-2"), pw("1:7"), sw(S::LCD, "1:6", "OFF", '0', "ON"),
                                           not_decoded(Field{S::tadj,
                                                             {{"4", "3:1=1"},
                                                              {"5", "3:1=0"},
                                                              {"7", "3:1=0"},
                                                              {"1", "3:1=0"},
                                                              {"15", "3:1=0"},
                                                              {"14", "3:1=1"},
                                                              {"16", "3:1=1"},
                                                              {"", "3:1=1"}}})};
}

std::vector<Field> qx66p04_fields() {
    // Each osc arm writes byte 1 bit 1 together with byte 4 bits 3-2. lvd "3" shares code 10 with
    // "2" and reads back "2", and the empty lvd arm reads back "4".
    return p38_head() +
           std::vector<Field>{Field{S::osc, {{"1", "1:1=0 4:3-2=11"}, {"2", "1:1=1 4:3-2=01"}, {"", "1:1=1 4:3-2=01", "2"}}},
                              layout_rr(S::lvrs, "1:4-2"),
                              sw(S::LCD, "1:6", "ON", '1', "OFF"),
                              pw("1:7"),
                              not_decoded(Field{S::tadj, {{"5", ""}, {"1", ""}}}),
                              sw(S::freq, "4:1", "2", '1', "1"),
                              Field{S::lvd,
                                    {{"1", "4:5-4=01"}, {"2", "4:5-4=10"}, {"3", "4:5-4=10", "2"}, {"4", "4:5-4=11"}, {"", "4:5-4=11", "4"}}},
                              window()};
}

// QX65P58 appends pw at byte 3 bit 5 to the shared list. QX63P79 appends the sixteen locks after
// its lvd field. QX63P438 and QX63P738 share one list, as do QX66P04 and QX66P09.
const std::vector<Row> kRows = {
    {"QX65P58", Model::QX65P58, "1:7-6=00 1:5-4=11", qx65p58_fields(false) + std::vector<Field>{pw("3:5")}},
    // the clock-mode decoder reads the protection bit with its own bits
    {"QX65P58 unprotected", Model::QX65P58, "1:7-6=00 1:5-4=11",
     qx65p58_fields(true) + std::vector<Field>{Field{S::pw, {{"OFF", "3:5=1"}}}}, {}, 0xFF, false},
    {"QX63P38", Model::QX63P38, "1:6=1",
     p38_head() + std::vector<Field>{Field{S::freq, {{"2", "1:1-0=01"}, {"1", "1:1-0=00"}, {"3", "1:1-0=10"}, {"", "1:1-0=10", "3"}}},
                                     layout_r(S::lvrs, "1:4-2"), pw("1:7")}},
    {"QX63P438", Model::QX63P438, "1:1-0=11 3=00", qx63p438_fields()},
    {"QX63P738", Model::QX63P738, "1:1-0=11 3=00", qx63p438_fields()},
    {"QX63P79", Model::QX63P79, "1:6=1 3:7-2=111111",
     p38_head() +
         std::vector<Field>{Field{S::freq, {{"2", "1:1-0=01"}, {"1", "1:1-0=00"}, {"3", "1:1-0=11"}, {"", "1:1-0=11", "3"}}},
                            layout_r(S::lvrs, "1:4-2"), pw("1:7"),
                            Field{S::lvd, {{"3", "3:1-0=10"}, {"1", "3:1-0=00"}, {"2", "3:1-0=01"}, {"4", "3:1-0=11"}, {"", "3:1-0=11", "4"}}}} +
         locks_in_bytes_4_5()},
    {"QX68P88", Model::QX68P88, "0:7-6=11 1:7-5=000 1:3-0=1111 3:7-5=000 3:2-0=111",
     {layout_w(S::wdt, "0:1-0"),
      not_decoded(Field{S::Fs, {{"3", "3:4-3=10"}, {"4", "3:4-3=11"}, {"2", "3:4-3=01"}, {"1", "3:4-3=00"}, {"", "3:4-3=00"}}}),
      Field{S::xt, {{"4M", "0:3-2=10"}, {"8M", "0:3-2=01"}, {"2M", "0:3-2=11"}, {"", "0:3-2=11", "2M"}}},
      Field{S::lvrs,
            {{"1.5V", "0:5-4=01"}, {"1.8V", "0:5-4=10"}, {"2.0V", "0:5-4=10", "1.8V"}, {"2.2V", "0:5-4=11"}, {"", "0:5-4=11", "2.2V"}}},
      not_decoded(Field{S::tadj, {{"7", ""}, {"31", ""}, {"1", ""}}}),
      pw("1:4"),
      window()}},
    {"QX66P087", Model::QX66P087, "3:2-0=111 4:7-6=11 4:2-0=111",
     p38_head() +
         std::vector<Field>{
             sw(S::freq, "1:0", "1", '0', "2"),
             sw(S::osc, "1:1", "1", '0', "2"),
             // descending codes, read back as the option dialog pairs them with
             // its items; 111 is "1.5V" and every other text alike
             Field{S::lvrs,
                   {{"2.2V", "1:4-2=100"},
                    {"1.5V", "1:4-2=111", "3.6V"},
                    {"1.8V", "1:4-2=110"},
                    {"2.0V", "1:4-2=101"},
                    {"2.4V", "1:4-2=011"},
                    {"2.6V", "1:4-2=010"},
                    {"3.0V", "1:4-2=000"},
                    {"", "1:4-2=111", "3.6V"}}},
             sw(S::LCD, "1:6", "ON", '0', "OFF"),
             pw("1:7"),
             layout_t(S::tadj, 3),
             Field{S::lvd,
                   {{"3", "4:5-3=010"},
                    {"1", "4:5-3=000"},
                    {"2", "4:5-3=001"},
                    {"4", "4:5-3=011"},
                    {"5", "4:5-3=100"},
                    {"6", "4:5-3=101"},
                    {"7", "4:5-3=110"},
                    {"8", "4:5-3=111"},
                    {"", "4:5-3=111", "8"}}}}},
    {"QX66P04", Model::QX66P04, "1:0=1 3=FF 4:7-6=11 4:0=1 5=FF", qx66p04_fields()},
    {"QX66P09", Model::QX66P09, "1:0=1 3=FF 4:7-6=11 4:0=1 5=FF", qx66p04_fields()},
    {"QX66P19", Model::QX66P19, "1:6=1 3:2-0=111",
     p38_head() + std::vector<Field>{sw(S::freq, "1:0", "1", '0', "2"), sw(S::osc, "1:1", "1", '0', "2"),
                                     layout_rr(S::lvrs, "1:4-2"), pw("1:7"), layout_t(S::tadj, 3)}},
};

} // namespace

// All rows above run under this one suite.
GOLDEN_SUITE(GoldenMultiFieldFirst, kRows);
