// The later multi-field models: up to nineteen option bytes, item numbers and
// voltage texts, trim values read back as hexadecimal or decimal text, and the
// calibration window at 0x7D0E chosen by Fsys_message.
// (QX63P0688, QX63P0278 and QX63P0638 are in codecs_qx63p0688.cpp.)
#include "core/working_state.h"
#include "options/multi_field.h"
#include "options/option_codecs.h"
#include "options/option_engine.h"

using namespace codec;
using namespace codec::mf;

namespace {

// Adds a single space between the two strings, so arms appended this way stay separate in the
// table text.
std::string cat(std::string_view a, std::string_view b) { return std::string(a) + " " + std::string(b); }

// Built once, on the first call; it extends kClockDec with an arm that reads 111 as "32K".
const std::string& clock_dec_32k() {
    static const std::string s = cat(kClockDec, "111=32K");
    return s;
}

// Fsys "1" window A, "2" to "5" window B, anything else window C.
void window_by_fsys() {
    // Bound by reference and only read. Fsys "6", which the "*" arm of kFsysEnc writes, is not
    // among "1" to "5" and so lands on the third triple.
    const std::string& f = ws().Fsys_message;
    if (f == "1")
        put_window(kWindow7D, 0x09D8, 0x09B0, 0x09C4);
    else if (f == "2" || f == "3" || f == "4" || f == "5")
        put_window(kWindow7D, 0x04EC, 0x04D8, 0x04E2);
    else
        put_window(kWindow7D, 0x08F5, 0x08D1, 0x08E3);
}

// The first bit goes to the separate piece (6:6 or 5:7), and the low three bits go to the piece
// kFsysDec reads. For example, "1" writes 1000 and leaves 000, which reads as "1". "5" writes 0100
// and reads back as "5", and the "*" arm writes 0101, which reads as "6". Items 1 to 4 set the
// first bit and the rest clear it.
constexpr std::string_view kFsysEnc = "1=1000 2=1001 3=1010 4=1011 5=0100 *=0101";
constexpr std::string_view kFsysDec = "000=1 001=2 010=3 011=4 100=5 101=6";
// Reads a two-bit code as item number 1 to 4.
constexpr std::string_view kFour = "00=1 01=2 10=3 11=4";
// Covers all sixteen four-bit codes. Any voltage text without its own arm, "4.2V" included, writes
// 1111, and 1111 reads back as "4.2V".
constexpr std::string_view kOdselEnc =
    "1.8V=0000 XXV=0001 2.0V=0010 2.1V=0011 2.2V=0100 2.4V=0101 2.5V=0110 2.6V=0111 "
    "2.7V=1000 2.8V=1001 3.0V=1010 3.2V=1011 3.3V=1100 3.6V=1101 4.0V=1110 *=1111";
constexpr std::string_view kOdselDec =
    "0000=1.8V 0001=XXV 0010=2.0V 0011=2.1V 0100=2.2V 0101=2.4V 0110=2.5V 0111=2.6V "
    "1000=2.7V 1001=2.8V 1010=3.0V 1011=3.2V 1100=3.3V 1101=3.6V 1110=4.0V 1111=4.2V";

// Only wdt passes Src::Copy. The pw bit in 1:7 is written 0 for "ON" and 1 for anything else.
const Codec& qx63p0285() {
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec, Src::Copy),
        items(Slot::Fs, "0:3-2+1:5", kDivEnc, kDivDec),
        items(Slot::xt, "0:6-4", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "0:7", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::lvrs, "1:4-2", kLevelEnc, kLevelDec),
        items(Slot::pw, "1:7", "ON=0 *=1", "0=ON 1=OFF"),
        fixed("1:6", "1"),
        fixed("1:0", "1"),
    };
    return c;
}

// Each table has only its encode side. For LCD and lvd, text "1" writes 0 and any other text
// writes 1.
const Codec& qx63e33() {  // encoder only: the decoder leaves every slot
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, ""),
        items(Slot::Fs, "0:3-2+1:5", kDivEnc, ""),
        items(Slot::xt, "0:6-4", kClockEnc, ""),
        items(Slot::p12f, "0:7", "ON=1 *=0", ""),
        items(Slot::freq, "1:1-0", "1=00 2=01 *=10", ""),
        items(Slot::lvrs, "1:4-2", kLevelEnc, ""),
        items(Slot::LCD, "1:6", "1=0 *=1", ""),
        items(Slot::lvd, "1:7", "1=0 *=1", ""),
    };
    return c;
}

// Lock 10 is stored as "1" whenever it is not "2".
void qx63t4863_lock10() {
    // For example, "3" or "1" becomes "1", and "2" is left as it is. Lock 10's own step is among
    // the sixteen pushed before this hook.
    if (ws().lock_message[10] != "2") ws().lock_message[10] = "1";
}

// Counts bits onward from first_byte: bit_of(8, 9) is "9:1" and bit_of(10, 15) is "11:7".
std::string bit_of(int first_byte, int n) {
    return std::to_string(first_byte + n / 8) + ":" + std::to_string(n % 8);
}

// wdt is split into an encode-only step and a separate decode step that passes Src::Copy. The trim
// is read as decimal text from the six bits 5:6-1, and osc from the whole of byte 2.
const Codec& qx63t4863() {
    static const Codec c = [] {
        std::vector<Step> s{
            items(Slot::wdt, "0:1-0", kWdtEnc, ""),
            items(Slot::wdt, "0:1-0", "", kWdtDec, Src::Copy),
            items(Slot::Fs, "0:3-2+1:5", "4=111 3=101 2=110 *=100", "100=1 110=2 101=3 111=4"),
            items(Slot::xt, "0:6-4", "4M=010 2M=011 1M=100 500K=101 455K=110 *=111",
                  "010=4M 011=2M 100=1M 101=500K 110=455K 111=32K"),
            items(Slot::p12f, "0:7", "ON=1 *=0", "0=OFF 1=ON"),
            items(Slot::freq, "1:1-0", "1=00 2=01 *=10", "00=1 01=2 10=3"),
            items(Slot::lvrs, "1:4-2", kLevelEnc, kLevelDec),
            items(Slot::LCD, "1:7", "1=0 *=1", "0=1 1=2"),
            read_decimal(Slot::osc, "2:7-0"),
            items(Slot::Fsys, "3:1-0", "1=00 2=01 3=10 *=11", kFour),
            fixed("3:3-2", "00"),
            items(Slot::rotp, "3:2", "", "0=1 1=2"),
            items(Slot::ofreq, "3:3", "", "0=1 1=2"),
            items(Slot::pl, "3:5-4", "", kFour),
            read_decimal(Slot::tadj, "5:6-1"),
            items(Slot::vdsel, "5:7", "", "0=1 1=2"),
        };
        // Locks take bytes 8 and 9 and pages take bytes 10 and 11. The page steps below have the
        // opposite polarity ("2" writes 1) and no decode table.
        for (int n = 0; n < 16; ++n) s.push_back(items(lock_slot(n), bit_of(8, n), "2=0 *=1", "0=2 1=1"));
        s.push_back(hook(&qx63t4863_lock10, nullptr));
        // Byte 12 packs cw (encode only), lvr and pw, and byte 13 bit 0 holds smtsel.
        s.push_back(items(Slot::cw, "12:0", "1=0 *=1", ""));
        s.push_back(items(Slot::lvr, "12:2-1", "1=00 2=01 *=11", "00=1 01=2 11=3"));
        s.push_back(items(Slot::pw, "12:3", "2=1 *=0", "0=1 1=2"));
        s.push_back(items(Slot::smtsel, "13:0", "1=0 *=1", "0=1 1=2"));
        for (int n = 0; n < 16; ++n) s.push_back(items(page_slot(n), bit_of(10, n), "2=1 *=0", ""));
        return Codec(std::move(s));
    }();
    return c;
}

// QX3088 and QX63P0568 share the decoder; their encoders differ in the pl_message
// arms and the fixed bits.
std::vector<Step> qx3088_steps(std::string_view pl_enc, std::vector<Step> fixed_bits) {
    // Fsys follows a write, hook, read order. The four-bit code goes to 6:6 and 6:3-1, then the
    // window is chosen from Fsys_message, and only 6:3-1 is decoded. rcsmt reads 6:6, the bit Fsys
    // writes, so items 1 to 4 read it back as "2" and the others as "1". osc is read as
    // hexadecimal from ten bits, 5:1-0 followed by 4:7-0.
    std::vector<Step> s{
        items(Slot::wdt, "2:1-0", kWdtEnc, kWdtDec),
        items(Slot::LCD, "2:6-4", "8=111 7=110 6=101 5=100 4=011 3=010 2=001 *=000", counted_dec(8)),
        items(Slot::xt, "2:7", "RC1=0 *=1", "0=RC1 1=RC2"),
        items(Slot::pl, "3:2-0", pl_enc, "000=1 010=2 100=3 101=4 110=5 111=6"),
        items(Slot::rotp, "3:5", "", "0=1 1=2"),
        items(Slot::lvd, "3:6", "", "0=1 1=2"),
        items(Slot::freq, "3:7", "1=0 *=1", "0=1 1=2"),
        read_hex(Slot::osc, "5:1-0+4:7-0", 3),
        read_hex(Slot::tadj, "5:7-2", 2),
        items(Slot::lvrs, "6:0", "", "0=1 1=2"),
        items(Slot::Fsys, "6:6+6:3-1", kFsysEnc, ""),
        hook(&window_by_fsys, nullptr),
        items(Slot::Fsys, "6:3-1", "", kFsysDec),
        items(Slot::rcsmt, "6:6", "", "0=1 1=2"),
        items(Slot::ofreq, "6:5-4", "1=00 2=01 3=10 *=11", kFour),
        items(Slot::divsel, "6:7", "", "0=1 1=2"),
        items(Slot::vdsel, "7:3-0", kVolt16Enc, kVolt16Dec),
        items(Slot::odsel, "7:7-4", kOdselEnc, kOdselDec),
        read_hex(Slot::sec, "8:7-0", 2),
        items(Slot::pw, "9:1-0", "", kFour),
        items(Slot::p12f, "9:3-2", "", kFour),
    };
    // The model's fixed steps are moved in after every shared item, so each caller's list ends
    // with its own forced bits.
    for (Step& f : fixed_bits) s.push_back(std::move(f));
    return s;
}

// This pl table has no "2" arm, so text "2" falls to "*", writes 111 and reads back as "6". Bits
// 3:5 and 3:3 are fixed to 0 here.
const Codec& qx3088() {
    static const Codec c(qx3088_steps("1=000 3=100 4=101 5=110 *=111",
                                      {fixed("0:3-2", "00"), fixed("2:2", "1"), fixed("3:5", "0"), fixed("3:3", "0")}));
    return c;
}

// This pl table does have a "2=010" arm. The fixed bits differ from QX3088's: bits 0:3 and 0:1 are
// 0, 2:2 is 0 rather than 1, and 3:5-4 is 00.
const Codec& qx63p0568() {
    static const Codec c(qx3088_steps("1=000 2=010 3=100 4=101 5=110 *=111",
                                      {fixed("0:3", "0"), fixed("0:1", "0"), fixed("2:2", "0"), fixed("3:5-4", "00")}));
    return c;
}

// Byte 10 bit 4 tells the sharer whose row says model_bit_zero (0) from QX63P0668 (1).
void qx63p0668_model_bit() {
    // b refers into config_option, so the byte changes in place. ~0x10 is computed as an int, and
    // the cast brings the result back to 8 bits. With b = 0x3A, a true result gives 0x2A; with b =
    // 0x0A, a false result gives 0x1A.
    auto& b = ws().config_option[10];
    b = static_cast<uint8_t>(selected_served(Model::QX63P0668, true) ? (b & ~0x10) : (b | 0x10));
}

// The model-bit hook is listed just before the page3 item on the same byte 10. The default lvrs
// text writes 1111, a code with no decode arm.
const Codec& qx63p0668() {  // also its sharer
    static const Codec c{
        items(Slot::wdt, "0:1-0", "OFF=00 Stop_Off=01 *=11", "00=OFF 01=Stop_Off 11=ON"),
        items(Slot::Fs, "0:4-2", "6=111 5=110 4=101 3=011 2=010 *=001", "001=1 010=2 011=3 101=4 110=5 111=6"),
        items(Slot::xt, "0:7-5", "8M=001 4M=010 2M=011 1M=100 500K=101 455K=110 *=111",
              "001=8M 010=4M 011=2M 100=1M 101=500K 110=455K 111=32K"),
        items(Slot::p12f, "1:0", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::lvrs, "1:6-3", "2.2V=0110 2.4V=0111 3.6V=1110 *=1111", "0110=2.2V 0111=2.4V 1110=3.6V"),
        items(Slot::pw, "1:7", "ON=0 *=1", "0=ON 1=OFF"),
        fixed("5:5-0", "000000"),
        fixed("6:7", "0"),
        hook(&qx63p0668_model_bit, nullptr),
        items(Slot::page3, "10:5", "1=0 *=1", "0=1 1=2"),
        fixed("12:5-4", "00"),
        fixed("12:1-0", "00"),
        fixed("13:4-0", "00000"),
        fixed("14:6-0", "0000000"),
        fixed("15:6-0", "0000000"),
        fixed("16:7", "0"),
        fixed("16:5-1", "00000"),
        fixed("17:6-5", "00"),
        fixed("17:3-2", "00"),
        fixed("17:0", "0"),
        fixed("18:0", "0"),
    };
    return c;
}

// pl sits in byte 0, and the usual options start at byte 4. Fsys is five bits over 8:6-5 and
// 8:2-0. Bits 6-5 get 11 for "1" and "3", 01 for "2" and "4", and 00 otherwise, while 8:2-0
// receives the code kFsysDec reads. This model has no window hook.
const Codec& qx63p0383() {
    static const Codec c{
        items(Slot::pl, "0:2-0", "1=011 2=101 *=100", "011=1 101=2 100=3"),
        items(Slot::wdt, "4:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "4:3-2+5:5", kDivEnc, kDivDec),
        items(Slot::xt, "4:6-4", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "4:7", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::freq, "5:0", "1=0 *=1", "0=1 1=2"),
        items(Slot::lvrs, "7:6-3", counted_enc(16), counted_dec(16)),
        items(Slot::pw, "7:7", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::Fsys, "8:6-5+8:2-0", "1=11000 2=01001 3=11010 4=01011 5=00100 *=00101", ""),
        items(Slot::Fsys, "8:2-0", "", kFsysDec),
    };
    return c;
}

// The last argument of hex grows with field width: 2 for five- and eight-bit fields and 1 for
// fields of up to three bits. lock1 reads codes 000, 011, 101, 110 and 111 all as "4", while its
// encoder writes only 001, 010, 100 and 111.
const Codec& qx63p0268() {
    static const Codec c{
        items(Slot::wdt, "0:0", "OFF=0 ON=1 *=1", "0=OFF 1=ON"),
        items(Slot::xt, "0:2-1", "2T=00 4T=01 8T=10 16T=11 *=11", "00=2T 01=4T 10=8T 11=16T"),
        items(Slot::lvrs, "0:3", "1=0 2=1 *=1", "0=1 1=2"),
        items(Slot::pw, "0:4", "ON=0 OFF=1 *=1", "0=ON 1=OFF"),
        hex(Slot::osc, "2:7-0", 2),
        hex(Slot::tadj, "3:4-0", 2),
        items(Slot::lock0, "4:1-0", "1=00 2=01 3=10 *=11", kFour),
        hex(Slot::odsel, "4:6-2", 2),
        items(Slot::lock1, "5:2-0", "1=001 2=010 3=100 *=111", "001=1 010=2 100=3 000=4 011=4 101=4 110=4 111=4"),
        hex(Slot::page1, "6:7-0", 2),
        hex(Slot::page2, "7:2-0", 1),
        hex(Slot::page3, "7:5-3", 1),
        hex(Slot::page4, "8:7-0", 2),
        hex(Slot::page5, "9:1-0", 1),
        hex(Slot::page6, "9:3-2", 1),
        hex(Slot::page7, "9:5-4", 1),
        fixed("1:6", "0"),
        fixed("1:4-3", "00"),
        fixed("1:1", "0"),
        fixed("3:6", "0"),
        fixed("5:6", "0"),
        fixed("5:4", "0"),
        fixed("7:6", "0"),
        fixed("9:6", "0"),
    };
    return c;
}

// lvrs writes 01 for "2" and 11 for anything else. The decoder has no arm for 00 or 10.
const Codec& qx63p0298() {  // also the models that share it
    static const Codec c{
        items(Slot::wdt, "0:0", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::xt, "0:2-1", "2T=00 4T=01 8T=10 *=11", "00=2T 01=4T 10=8T 11=16T"),
        items(Slot::lvrs, "0:4-3", "2=01 *=11", "01=2 11=3"),
        items(Slot::LCD, "0:5", "1=0 *=1", "0=1 1=2"),
        items(Slot::pw, "0:6", "ON=0 *=1", "0=ON 1=OFF"),
        fixed("3:3", "0"),
        fixed("3:1-0", "00"),
        fixed("12:7", "0"),
    };
    return c;
}

// cw text "1" writes 101, "2" writes 011 and any other text 010, and the decode table lists these
// same three codes. lvrs has no arms for items 2 to 6. Fsys takes its first bit from 5:7, next to
// the fixed 1 in 5:6.
const Codec& qx63p0288() {
    static const Codec c{
        items(Slot::cw, "0:2-0", "1=101 2=011 *=010", "010=3 011=2 101=1"),
        fixed("0:3", "0"),
        items(Slot::wdt, "2:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "2:4-2", "8=111 7=110 6=101 5=100 4=011 3=010 2=001 *=000", counted_dec(8)),
        items(Slot::xt, "2:7-5", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "3:0", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::lvrs, "3:6-3", "1=0000 7=0110 8=0111 9=1000 10=1001 11=1010 12=1011 13=1100 14=1101 15=1110 *=1111",
              "0000=1 0110=7 0111=8 1000=9 1001=10 1010=11 1011=12 1100=13 1101=14 1110=15 1111=16"),
        items(Slot::pw, "3:7", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::Fsys, "5:7+7:2-0", kFsysEnc, ""),
        hook(&window_by_fsys, nullptr),
        items(Slot::Fsys, "7:2-0", "", kFsysDec),
        items(Slot::LCD, "7:3", "1=0 *=1", "0=1 1=2"),
        items(Slot::osc, "7:4", "1=0 *=1", "0=1 1=2"),
        items(Slot::rotp, "7:5", "1=0 *=1", ""),
        fixed("5:6", "1"),
    };
    return c;
}

} // namespace

void calc_cfg_QX63P0285() { qx63p0285().encode(); }
void anal_cfg_QX63P0285() { qx63p0285().decode(); }
void calc_cfg_QX63E33() { qx63e33().encode(); }
// Decoding this model changes nothing in the working state.
void anal_cfg_QX63E33() {}
void calc_cfg_QX63T4863() { qx63t4863().encode(); }
void anal_cfg_QX63T4863() { qx63t4863().decode(); }
void calc_cfg_QX3088() { qx3088().encode(); }
void anal_cfg_QX3088() { qx3088().decode(); }
void calc_cfg_QX63P0568() { qx63p0568().encode(); }
// QX63P0568 decodes with the QX3088 codec, since the two share every decode table and differ only
// in encode arms and fixed bits.
void anal_cfg_QX63P0568() { qx3088().decode(); }
void calc_cfg_QX63P0668() { qx63p0668().encode(); }
void anal_cfg_QX63P0668() { qx63p0668().decode(); }
void calc_cfg_QX63P0383() { qx63p0383().encode(); }
void anal_cfg_QX63P0383() { qx63p0383().decode(); }
void calc_cfg_QX63P0268() { qx63p0268().encode(); }
void anal_cfg_QX63P0268() { qx63p0268().decode(); }
void calc_cfg_QX63P0298() { qx63p0298().encode(); }
void anal_cfg_QX63P0298() { qx63p0298().decode(); }
void calc_cfg_QX63P0288() { qx63p0288().encode(); }
void anal_cfg_QX63P0288() { qx63p0288().decode(); }
