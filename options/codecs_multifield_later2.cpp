// Later multi-field layouts: QX65P7365, QX65P7375, QX1153,
// QX63P2383, QX63P2363, QX63P0636, QX65P7545 and QX62P0598, with the models that
// share their routines. Some fields also store a calibration window into the
// parameter page, or a mode byte beside it.
#include "options/indexed_fields.h"
#include "options/option_codecs.h"

#include <string>

using namespace codec;
using namespace codec::indexed;

namespace {

// Calibration windows at 0x7D0E: upper limit, lower limit, target.
void window_d() { put_words(0x7D0E, {0x04ED, 0x04D7, 0x04E2}); }
// Same address and word order as window_d with the second set of values. The hooks below choose
// between the two from a selected item text.
void window_e() { put_words(0x7D0E, {0x08F7, 0x08CF, 0x08E3}); }
// Windows at 0xF001: lower limit, target, upper limit.
void window_f() { put_words(0xF001, {0x04C9, 0x04E2, 0x04FB}); }
// Same address and order as window_f; qx65p7365_window picks this set only for lock item "5".
void window_g() { put_words(0xF001, {0x045B, 0x0471, 0x0488}); }

// Returns on the first exact match and returns false when nothing matches, including for an empty
// list.
bool one_of(const std::string& t, std::initializer_list<const char*> texts) {
    for (const char* x : texts)
        if (t == x) return true;
    return false;
}

// Encode strings map option text to bits, and the `*` entry takes any text not listed. Here any
// text other than OFF or OF encodes as 11.
constexpr std::string_view kWdtEnc = "OFF=00 OF=01 *=11";
constexpr std::string_view kWdtDec = "00=OFF 01=OF 11=ON";
// 32K has no encode entry, so it and any other unlisted text fall to 111, which decodes as 32K.
constexpr std::string_view kClockEnc = "16M=000 8M=001 4M=010 2M=011 1M=100 500K=101 455K=110 *=111";
constexpr std::string_view kClockDec = "000=16M 001=8M 010=4M 011=2M 100=1M 101=500K 110=455K 111=32K";
// Encode counts down and decode reads upward: 3 encodes as 010, which decodes back to 3. Unlisted
// text gives 000, which reads back as 1.
constexpr std::string_view kEightDownEnc = "8=111 7=110 6=101 5=100 4=011 3=010 2=001 *=000";
constexpr std::string_view kEightDec = "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8";
// 1 and 2 have their own codes; any other text takes 010, which decodes as 3.
constexpr std::string_view kCwEnc = "1=101 2=011 *=010";
constexpr std::string_view kCwDec = "010=3 011=2 101=1";
// Item numbers "1" to "15" as the number minus one in four bits; decoded v + 1.
constexpr std::string_view kSixteenEnc =
    "1=#0 2=#1 3=#2 4=#3 5=#4 6=#5 7=#6 8=#7 9=#8 10=#9 11=#10 12=#11 13=#12 14=#13 15=#14 *=#15";
// Every value decodes as itself plus one, so the all-ones #15, which encoding reaches only through
// `*`, reads back as 16.
constexpr std::string_view kSixteenDec =
    "#0=1 #1=2 #2=3 #3=4 #4=5 #5=6 #6=7 #7=8 #8=9 #9=10 #10=11 #11=12 #12=13 #13=14 #14=15 #15=16";

// ---- QX65P7365 and QX65P7375 ------------------------------------------------------

void qx65p7365_window() {
    // Lock items 1 to 4 write window_f and item 5 writes window_g. Any other text writes no
    // window, so those words keep whatever they held.
    const std::string& t = ws().lock_message[1];
    if (one_of(t, {"1", "2", "3", "4"}))
        window_f();
    else if (t == "5")
        window_g();
}

// Decoded from the option copy throughout.
std::vector<Step> qx65p7365_steps(bool is7375) {
    // Every step below that decodes a slot passes this source.
    constexpr Src C = Src::Copy;
    std::vector<Step> s;
    // For the 7375, bit 2 of byte 0 gets a zero step and cw is only decoded from bits 2-0. For the
    // 7365, cw is encoded into those same three bits.
    if (is7375) {
        s.push_back(zero("0:2"));
        s.push_back(dec_only(Slot::cw, "0:2-0", kCwDec, C));
    } else {
        s.push_back(items(Slot::cw, "0:2-0", "1=101 2=011 3=010 *=111", kCwDec, C));
    }
    s.push_back(items(Slot::lvrs, "2:2-0", "1.5v=000 1.8v=001 2.0v=010 2.3v=011 2.5v=100 2.7v=101 3.0v=110 3.6v=111 *=111",
                      "000=1.5v 001=1.8v 010=2.0v 011=2.3v 100=2.5v 101=2.7v 110=3.0v 111=3.6v", C));
    s.push_back(items(Slot::wdt, "2:3", "ON=1 *=0", "0=OFF 1=ON", C));
    // Fsys joins byte 2 bit 4 and byte 6 bit 3 in the order written. Item 2 gives 10, so bit 2:4
    // is 1 and bit 6:3 is 0. Both 01 and 11 decode as 3.
    s.push_back(items(Slot::Fsys, "2:4+6:3", "1=00 2=10 *=01", "00=1 10=2 01=3 11=3", C));
    s.push_back(items(Slot::lock1, "2:7-5", "1=000 2=001 3=010 4=011 5=100 *=111", "000=1 001=2 010=3 011=4 100=5", C));
    // Encode-only: writes the window chosen from lock item 1. There is no decode side, so decoding
    // never sets a slot from the window words.
    s.push_back(hook(&qx65p7365_window, nullptr));
    // Item 1 is 111 and item 4 is 100. Unlisted text also takes 111, so it decodes as 1.
    s.push_back(items(Slot::Fs, "3:2-0", "1=111 2=110 3=101 4=100 *=111", "111=1 110=2 101=3 100=4", C));
    s.push_back(protection("3:3"));
    s.push_back(one(Slot::p12f, "6:0", C));
    // ofreq and lvr have opposite polarity: for ofreq OFF is 0, for lvr ON is 0.
    s.push_back(items(Slot::ofreq, "6:1", "OFF=0 *=1", "0=OFF 1=ON", C));
    s.push_back(items(Slot::lvr, "6:2", "ON=0 *=1", "0=ON 1=OFF", C));
    // Each `+` joins another bit or bit range to the same zero step. These bits are tied to no
    // slot.
    s.push_back(zero("1:7+1:6+1:4+1:3+1:1"));
    s.push_back(zero("3:7-5"));
    s.push_back(zero("5:7+5:6+5:5+5:3+5:1"));
    s.push_back(zero("7:7-5"));
    return s;
}

const Codec& qx65p7365() {
    // Constructed on first call, then shared by every later encode and decode of this model.
    // qx65p7375 holds its own instance built by the same function.
    static const Codec c(qx65p7365_steps(false));
    return c;
}
const Codec& qx65p7375() {
    static const Codec c(qx65p7365_steps(true));
    return c;
}

// ---- QX1153 ---------------------------------------------------------------------

const Codec& qx1153() {
    // No step here passes Src::Copy. Fs has no code 100: item 4 is 101, and unlisted text takes
    // 111, which reads back as 6.
    static const Codec c{
        items(Slot::cw, "0:2-0", "1=111 2=101 *=100", "111=1 101=2 100=3"),
        items(Slot::wdt, "12:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "12:4-2", "6=111 5=110 4=101 3=011 2=010 1=001 *=111", "001=1 010=2 011=3 101=4 110=5 111=6"),
        items(Slot::xt, "12:7-5", "16M=000 8M=001 4M=010 2M=011 *=111", "000=16M 001=8M 010=4M 011=2M"),
        items(Slot::p12f, "13:0", "ON=1 *=0", "0=OFF 1=ON"),
        one(Slot::page12, "13:3"),
        items(Slot::lvrs, "14:3-0", "1=1000 2=1101 *=1111", "1000=1 1101=2"),
        one(Slot::pw, "15:5"),
        zero("1:6+1:4+1:3+1:1"),
        zero("2:7+2:5-0"),
        zero("3:7+3:1-0"),
        zero("4:6-4+4:2-0"),
        zero("5:7+5:3-0"),
        zero("6:7"),
        zero("7:7+7:2-0"),
        zero("8:7-0"),
        zero("9:7+9:5-4+9:2-1"),
        zero("11:7"),
        zero("13:7"),
        zero("14:7"),
        zero("15:7+15:4+15:0"),
    };
    return c;
}

// ---- QX63P2383 ------------------------------------------------------------------

void qx63p2383_window() {
    // Fsys items 1 to 5 pick window_d. Any other text, an empty one included, picks window_e, so
    // unlike the other window hooks this one always writes a window.
    if (one_of(ws().Fsys_message, {"1", "2", "3", "4", "5"}))
        window_d();
    else
        window_e();
}

// Fsys encodes five bits but decodes three. Item 3 encodes 11010: byte 4 bit 1 is 1, byte 5 bit 5
// is 1, and bits 5:2-0 are 010, which alone decodes back to 3.
const Codec& qx63p2383() {
    // lvd writes four bits and reads only the low two. Item 1 writes 1100 into 4:5-2, and 4:3-2
    // reads 00, which is 1; unlisted text writes 0111, which reads 11, which is 4.
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "0:3-2+1:5", "8=111 7=101 6=011 5=001 4=110 3=100 2=010 *=000",
              "000=1 010=2 100=3 110=4 001=5 011=6 101=7 111=8"),
        items(Slot::xt, "0:6-4", kClockEnc, kClockDec),
        items(Slot::p12f, "0:7", "ON=1 *=0", "0=OFF 1=ON"),
        one(Slot::ofreq, "1:0"),
        // No item "2": that text takes the other arm.
        items(Slot::lvrs, "1:6+1:4-2",
              "1=#0 3=#2 4=#3 5=#4 6=#5 7=#6 8=#7 9=#8 10=#9 11=#10 12=#11 13=#12 14=#13 15=#14 *=#15", kSixteenDec),
        items(Slot::pw, "1:7", "ON=0 *=1", "0=ON 1=OFF"),
        enc_only(Slot::lvd, "4:5-2", "1=1100 2=1001 3=1010 *=0111"),
        dec_only(Slot::lvd, "4:3-2", "00=1 01=2 10=3 11=4"),
        enc_only(Slot::Fsys, "4:1+5:5+5:2-0", "1=11000 2=01001 3=11010 4=01011 5=00100 *=00101"),
        dec_only(Slot::Fsys, "5:2-0", "000=1 001=2 010=3 011=4 100=5 101=6"),
        hook(&qx63p2383_window, nullptr),
        one(Slot::LCD, "5:7"),
        items(Slot::lvr, "8:0", "2=1 *=0", "0=1 1=2"),
        enc_only(Slot::cw, "8:5-4+8:1", "1=000 2=010 3=100 *=101"),
        dec_only(Slot::cw, "8:5-4", "00=1"),
        fixed("5:4-3", "11"),
        zero("8:3"),
    };
    return c;
}

// ---- QX63P2363 ------------------------------------------------------------------

const Codec& qx63p2363() {
    // lock1 writes one value into both byte 0 bit 2 and byte 6 bit 6: item 1 sets both to 0, any
    // other text sets both to 1. Only bit 0:2 is read back, as 1 or 2.
    static const Codec c{
        items(Slot::wdt, "0:0", "OFF=0 *=1", "0=OFF 1=OF"),
        one(Slot::lock0, "0:1"),
        enc_only(Slot::lock1, "0:2+6:6", "1=00 *=11"),
        dec_only(Slot::lock1, "0:2", "0=1 1=2"),
        one(Slot::lock2, "0:4"),
        items(Slot::lvr, "8:0", "2=1 *=0", "0=1 1=2"),
        zero("1:6+1:4+1:3+1:1"),
        zero("3:7+3:5+3:3"),
        zero("4:6"),
        zero("5:6"),
        zero("6:7"),
        zero("7:7+7:2-0"),
        zero("8:5-3+8:1"),
    };
    return c;
}

// ---- QX63P0636 ------------------------------------------------------------------

const Codec& qx63p0636() {
    // Built wholly from the shared tables above. For example, lvrs item 5 encodes #4 into bits
    // 9:6-3 and decodes back as 5.
    static const Codec c{
        items(Slot::cw, "0:2-0", kCwEnc, kCwDec),
        items(Slot::wdt, "8:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "8:4-2", kEightDownEnc, kEightDec),
        items(Slot::xt, "8:7-5", kClockEnc, kClockDec),
        items(Slot::lvrs, "9:6-3", kSixteenEnc, kSixteenDec),
        items(Slot::pw, "9:7", "ON=1 *=0", "0=OFF 1=ON"),
        one(Slot::lvr, "10:1"),
        one(Slot::p12f, "10:2"),
        zero("1:6+1:4+1:3+1:1"),
    };
    return c;
}

// ---- QX65P7545 ------------------------------------------------------------------

// "10" and "7" select the mode that the chip keeps at 0x7D22.
void qx65p7545_osc_mode() {
    const std::string& t = ws().osc_message;
    // Any other osc text, an empty one included, gives 0x00, so the byte at 0x7D22 is written on
    // every encode.
    uint8_t v = (t == "10" || t == "7") ? 0x01 : 0x00;
    ws().file_buf[0x7D22] = v;
}

void qx65p7545_window() {
    // Lock items 1 to 5 get window_d and item 6 gets window_e; any other text writes nothing.
    const std::string& t = ws().lock_message[1];
    if (one_of(t, {"1", "2", "3", "4", "5"}))
        window_d();
    else if (t == "6")
        window_e();
}

// Byte 8 bits 2-0; for 001, byte 3 bits 5-3.
void qx65p7545_osc_decode() {
    std::string& slot = ws().osc_message;
    // Reverses the seven-bit osc code. Item 4 encodes 0101001: bit 2:4 is 0, bits 3:5-3 are 101
    // and bits 8:2-0 are 001, and that 001 then 101 decodes as "4". Code 110, or a 001 paired with
    // unlisted byte 3 bits, leaves the slot text unchanged.
    switch (image_bits(8, 2, 0, Src::Area)) {
    case 0b000: slot = "1"; break;
    case 0b001:
        switch (image_bits(3, 5, 3, Src::Area)) {
        case 0b010: slot = "2"; break;
        case 0b100: slot = "3"; break;
        case 0b101: slot = "4"; break;
        case 0b111: slot = "5"; break;
        default: break;
        }
        break;
    case 0b010: slot = "6"; break;
    case 0b011: slot = "7"; break;
    case 0b100: slot = "8"; break;
    case 0b101: slot = "9"; break;
    case 0b111: slot = "10"; break;
    default: break;
    }
}

const Codec& qx65p7545() {
    // Several decode-only slots read bits that the osc and lock1 encoders write, such as divsel at
    // 2:4 and pw at 3:5-3. lock1 item 5 writes 0100: bit 2:7 is 0 and bits 8:5-3 are 100, which
    // decode as 5. pl item 5 writes 00 into 8:7-6 and 1 into 9:0.
    static const Codec c{
        items(Slot::cw, "0:2-0", kCwEnc, kCwDec),
        one(Slot::freq, "2:0"),
        one(Slot::rotp, "2:1"),
        one(Slot::lock7, "2:2"),
        one(Slot::sec, "2:3"),
        dec_only(Slot::divsel, "2:4", "0=1 1=2"),
        one(Slot::lock0, "2:5"),
        items(Slot::Fs, "3:2-0", kEightDownEnc, kEightDec),
        dec_only(Slot::pw, "3:5-3", kEightDec),
        items(Slot::lvrs, "6:3-0",
              "3.8v=0000 3.6v=0001 3.2v=0010 3.0v=0011 2.8v=0100 2.7v=0101 2.6v=0110 2.5v=0111 2.4v=1000 "
              "2.2v=1001 2.0v=1010 1.8v=1011 1.6v=1100 1.5v=1101 1.4v=1110 *=1111",
              "0000=3.8v 0001=3.6v 0010=3.2v 0011=3.0v 0100=2.8v 0101=2.7v 0110=2.6v 0111=2.5v 1000=2.4v "
              "1001=2.2v 1010=2.0v 1011=1.8v 1100=1.6v 1101=1.5v 1110=1.4v 1111=1.2v"),
        items(Slot::xt, "6:4", "RC1=0 *=1", "0=RC1 1=RC2"),
        one(Slot::Fsys, "6:5"),
        one(Slot::p12f, "6:6"),
        dec_only(Slot::ofreq, "6:7", "0=OFF 1=ON"),
        one(Slot::smtsel, "7:0"),
        one(Slot::lock6, "7:1"),
        one(Slot::lock8, "7:2"),
        one(Slot::lock5, "7:3"),
        one(Slot::odsel, "7:4"),
        enc_only(Slot::osc, "2:4+3:5-3+8:2-0",
                 "10=1111111 9=0011101 8=1111100 7=1111011 6=1111010 5=0111001 4=0101001 3=0100001 2=0010001 "
                 "*=1001000"),
        hook(&qx65p7545_osc_mode, &qx65p7545_osc_decode),
        enc_only(Slot::lock1, "2:7+8:5-3", "1=1000 2=1001 3=1010 4=1011 5=0100 6=0101 *=1111"),
        dec_only(Slot::lock1, "8:5-3", "000=1 001=2 010=3 011=4 100=5 101=6"),
        hook(&qx65p7545_window, nullptr),
        items(Slot::pl, "8:7-6+9:0", "1=000 2=010 3=100 4=110 5=001 6=011 7=101 8=111 *=111",
              "000=1 010=2 100=3 110=4 001=5 011=6 101=7 111=8"),
        items(Slot::lvd, "9:1", "ON=0 *=1", "0=ON 1=OFF"),
        one(Slot::LCD, "9:2"),
        items(Slot::wdt, "9:3", "OFF=0 *=1", "0=OFF 1=ON"),
        one(Slot::lvr, "9:4"),
        zero("1:6+1:4+1:3+1:1"),
    };
    return c;
}

// ---- QX62P0598 and the models that share it ------------------------------------

// Models whose row says model_bit_zero clear byte 6 bit 5; the others keep it.
void qx62p0598_chip_bit() {
    // The false check comes first and returns before anything is cleared, so a model that
    // satisfies both checks keeps the bit.
    if (selected_served(Model::QX62P0598, false)) return;
    // The cast keeps the mask eight bits wide, so only bit 5 of byte 6 is cleared.
    if (selected_served(Model::QX62P0598, true)) ws().config_option[6] &= static_cast<uint8_t>(~0x20);
}

// Byte 6 bits 2-0 (and 4-3) with byte 8 bits 2-0.
void qx62p0598_pl_decode() {
    std::string& slot = ws().pl_message;
    uint32_t b6 = image_bits(6, 2, 0, Src::Area);
    uint32_t b6hi = image_bits(6, 4, 3, Src::Area);
    uint32_t b8 = image_bits(8, 2, 0, Src::Area);
    // Low bits 000 mean item 1, whatever byte 6 bits 4-3 and byte 8 hold.
    if (b6 == 0b000) {
        slot = "1";
        return;
    }
    const char* t = nullptr;
    // Item 7 encodes 011010000 over 6:4-0 and 8:3-0: byte 6 bits 4-3 are 01, bits 2-0 are 101, and
    // byte 8 bits 2-0 are 000, which select "7". Item 8 differs only in bits 4-3, which are 00.
    if (b6 == 0b101) {
        switch (b8) {
        case 0b110: t = "2"; break;
        case 0b100: t = "3"; break;
        case 0b011: t = "4"; break;
        case 0b010: t = "5"; break;
        case 0b001: t = "6"; break;
        case 0b000: t = b6hi == 0b01 ? "7" : b6hi == 0b00 ? "8" : nullptr; break;
        default: break;
        }
    } else if (b6 == 0b110) {
        switch (b8) {
        case 0b011: t = "9"; break;
        case 0b010: t = "10"; break;
        case 0b001: t = "11"; break;
        default: break;
        }
    } else if (b6 == 0b111) {
        switch (b8) {
        case 0b011: t = "12"; break;
        case 0b010: t = "13"; break;
        case 0b001: t = "14"; break;
        case 0b000: t = "15"; break;
        default: break;
        }
    }
    // Combinations that match no case leave pl_message unchanged.
    if (t) slot = t;
}

const Codec& qx62p0598() {
    // p12f decodes as 1 only for 0110 and as 2 for every other nibble. vdsel 2.7V encodes 1010 and
    // reads back as 2.7V, while unlisted text takes 1111, read as 3.8V. odsel encodes only bit
    // 9:3, yet its decoder reads all of 9:3-0.
    static const Codec c{
        items(Slot::cw, "0:2-0", kCwEnc, kCwDec),
        items(Slot::p12f, "0:7-4", "1=0110 2=1111 *=1111",
              "0000=2 0001=2 0010=2 0011=2 0100=2 0101=2 0110=1 0111=2 1000=2 1001=2 1010=2 1011=2 1100=2 "
              "1101=2 1110=2 1111=2"),
        items(Slot::vdsel, "2:3-0", "2.2V=0110 2.7V=1010 3.2V=1101 3.6V=1110 *=1111",
              "0000=1.2V 0001=1.4V 0010=1.5V 0011=1.6V 0100=1.8V 0101=2.0V 0110=2.2V 0111=2.4V 1000=2.5V "
              "1001=2.6V 1010=2.7V 1011=2.8V 1100=3.0V 1101=3.2V 1110=3.6V 1111=3.8V"),
        items(Slot::wdt, "2:5-4", kWdtEnc, kWdtDec),
        items(Slot::xt, "2:7", "RC1=0 RC2=1 *=1", "0=RC1 1=RC2"),
        items(Slot::LCD, "3:2-0", kEightDownEnc, kEightDec),
        dec_only(Slot::freq, "3:5", "0=1 1=2"),
        hook(nullptr, &hex_out<Slot::osc, 4, 7, 0, 2>),
        hook(nullptr, &hex_out<Slot::tadj, 5, 3, 0, 2>),
        enc_only(Slot::pl, "6:4-0+8:3-0",
                 "1=110001111 2=101010110 3=011011100 4=011011011 5=011011010 6=011010001 7=011010000 "
                 "8=001010000 9=111101011 10=111101010 11=111101001 12=111111011 13=111111010 14=111111001 "
                 "*=111111000"),
        hook(&qx62p0598_chip_bit, &qx62p0598_pl_decode),
        one(Slot::lvd, "7:0"),
        enc_only(Slot::odsel, "9:3", "2.4V=0 *=1"),
        dec_only(Slot::odsel, "9:3-0",
                 "0000=1.8V 0001=XXV 0010=2.0V 0011=2.1V 0100=2.2V 0101=2.4V 0110=2.5V 0111=2.6V 1000=2.7V "
                 "1001=2.8V 1010=3.0V 1011=3.2V 1100=3.3V 1101=3.6V 1110=4.0V 1111=4.2V"),
        zero("1:6+1:4+1:3+1:1"),
        zero("9:1"),
    };
    return c;
}

} // namespace

// Each calc_cfg_ function runs its model's encoder and each anal_cfg_ function its decoder, both
// on the one static codec for that layout.
void calc_cfg_QX65P7365() { qx65p7365().encode(); }
void anal_cfg_QX65P7365() { qx65p7365().decode(); }
void calc_cfg_QX65P7375() { qx65p7375().encode(); }
void anal_cfg_QX65P7375() { qx65p7375().decode(); }
void calc_cfg_QX1153() { qx1153().encode(); }
void anal_cfg_QX1153() { qx1153().decode(); }
void calc_cfg_QX63P2383() { qx63p2383().encode(); }
void anal_cfg_QX63P2383() { qx63p2383().decode(); }
void calc_cfg_QX63P2363() { qx63p2363().encode(); }
void anal_cfg_QX63P2363() { qx63p2363().decode(); }
void calc_cfg_QX63P0636() { qx63p0636().encode(); }
void anal_cfg_QX63P0636() { qx63p0636().decode(); }
void calc_cfg_QX65P7545() { qx65p7545().encode(); }
void anal_cfg_QX65P7545() { qx65p7545().decode(); }
void calc_cfg_QX62P0598() { qx62p0598().encode(); }
void anal_cfg_QX62P0598() { qx62p0598().decode(); }
