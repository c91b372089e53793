// The first multi-field one-time-programmable models: options spread over
// several option bytes, protection decoded from the option copy, and for three of
// them the IRC calibration window of the parameter page chosen by cw_message.
#include "core/working_state.h"
#include "options/multi_field.h"
#include "options/option_codecs.h"
#include "options/option_engine.h"

using namespace codec;
using namespace codec::mf;

namespace {

// Joins two table strings with one space between them, which lets a finished table take extra arms
// at its end.
std::string cat(std::string_view a, std::string_view b) { return std::string(a) + " " + std::string(b); }

// Built on the first call and then returned by reference, so every caller shares one string:
// kClockDec plus an arm that reads code 111 back as "32K".
const std::string& clock_dec_32k() {
    static const std::string s = cat(kClockDec, "111=32K");
    return s;
}

// Two calibration windows at 0x7D0E, chosen by cw_message "2" or anything else.
void window_by_cw() {
    // The test is on exact text: "2" selects the first triple, and any other text, "1" or "3"
    // included, selects the second. Both triples go to kWindow7D.
    if (ws().cw_message == "2")
        put_window(kWindow7D, 0x04EF, 0x04E7, 0x04EB);
    else
        put_window(kWindow7D, 0x04E6, 0x04DE, 0x04E2);
}

// Each field is written as byte:bits, and "+" joins pieces into one field. Encode tables map texts
// to bit strings, with "*" as the arm for any other text. Decode tables map bit strings back to
// texts. Byte 1 is fully covered: Fs in bits 2-0, wdt in bit 3, and fixed values in bits 5-4 and
// 7-6. An unlisted xt text falls to "*=010" and reads back as "444KHZ".
const Codec& qx65p58() {
    static const Codec c{
        items(Slot::lvrs, "0:2-0", kLevelEnc, kLevelDec),
        items(Slot::p12f, "0:3", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::xt, "0:6-4", "8M=111 4M=110 2M=101 1M=100 *=010", "111=8M 110=4M 101=2M 100=1M 010=444KHZ"),
        items(Slot::freq, "0:7", "2=1 *=0", "1=2 0=1"),
        items(Slot::Fs, "1:2-0", "8=111 7=110 6=101 5=100 4=011 3=010 2=001 *=000", counted_dec(8)),
        items(Slot::wdt, "1:3", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::lvr, "3:0", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::ofreq, "3:1", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::cw, "3:2", "ON=1 *=0", "1=ON 0=OFF"),
        // Written into bits 7-6 and 4-3; read back from bits 5-3, the protection
        // bit included, so it decodes only where the option area is unprotected.
        items(Slot::osc, "3:7-6+3:4-3", "1=0000 2=0001 4=0010 3=0011", ""),
        items(Slot::osc, "3:5-3", "", "100=1 101=2 110=4 111=3"),
        protection("3:5"),
        fixed("1:7-6", "00"),
        fixed("1:5-4", "11"),
    };
    // A function-local static is built once, on the first call, and then reused by every later
    // encode and decode of this model.
    return c;
}

// freq decodes only 00, 01 and 10, and its "*" arm writes 10. So any text other than "1" or "2"
// reads back as "3". Byte 1 bit 6 is fixed to 1 here; in qx63p438 that bit carries LCD.
const Codec& qx63p38() {
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "0:3-2+1:5", kDivEnc, kDivDec),
        items(Slot::xt, "0:6-4", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "0:7", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::freq, "1:1-0", "1=00 2=01 *=10", "00=1 01=2 10=3"),
        items(Slot::lvrs, "1:4-2", kLevelEnc, kLevelDec),
        protection("1:7"),
        fixed("1:6", "1"),
    };
    return c;
}

// Byte 1 bits 1-0 are fixed to 11 in place of a freq field. Byte 3 has every bit fixed to 0 except
// bit 1, so that byte holds only the trim bit.
const Codec& qx63p438() {  // also QX63P738
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "0:3-2+1:5", kDivEnc, kDivDec),
        items(Slot::xt, "0:6-4", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "0:7", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::lvrs, "1:4-2", kLevelEnc, kLevelDec),
        protection("1:7"),
        items(Slot::LCD, "1:6", "OFF=0 *=1", "0=OFF 1=ON"),
        // Only the lowest bit of the trim value (n - 1) reaches byte 3.
        items(Slot::tadj, "3:1", "1=0 3=0 5=0 7=0 9=0 11=0 13=0 15=0 *=1", ""),
        fixed("1:1-0", "11"),
        fixed("3:7-2", "000000"),
        fixed("3:0", "0"),
    };
    return c;
}

// Lock n is placed bit by bit from byte 4: n = 0 gives "4:0", n = 11 gives "5:3" and n = 15 gives
// "5:7". Text "2" writes 0 and any other text writes 1. Reading back, 0 gives "2" and 1 gives "1",
// so a text such as "3" comes back as "1".
Step lock_bit(int n) {
    std::string at = std::to_string(4 + n / 8) + ":" + std::to_string(n % 8);
    return items(lock_slot(n), at, "2=0 *=1", "0=2 1=1");
}

// The static is filled by a lambda that runs once, so that the sixteen lock steps can be added in
// a loop after the fixed list of items.
const Codec& qx63p79() {
    static const Codec c = [] {
        std::vector<Step> s{
            items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
            items(Slot::Fs, "0:3-2+1:5", kDivEnc, kDivDec),
            items(Slot::xt, "0:6-4", kClockEnc, clock_dec_32k()),
            items(Slot::p12f, "0:7", "ON=1 *=0", "1=ON 0=OFF"),
            items(Slot::freq, "1:1-0", "1=00 2=01 *=11", "00=1 01=2 11=3"),
            items(Slot::lvrs, "1:4-2", kLevelEnc, kLevelDec),
            protection("1:7"),
            items(Slot::lvd, "3:1-0", "1=00 2=01 3=10 *=11", "00=1 01=2 10=3 11=4"),
        };
        // Sixteen locks fill bytes 4 and 5 completely, eight bits each.
        for (int n = 0; n < 16; ++n) s.push_back(lock_bit(n));
        s.push_back(fixed("1:6", "1"));
        // Byte 3 keeps only lvd in bits 1-0; all six bits above it are forced to 1.
        s.push_back(fixed("3:7-2", "111111"));
        return Codec(std::move(s));
    }();
    return c;
}

// Fs is written into 3:4-3 with no decode table, so decoding leaves that slot alone. Only "1.5V"
// writes 01, and any other lvrs text writes 11, which reads back as "2.2V". The calibration window
// hook is listed after protection, and fixed values fill the rest of bytes 0, 1 and 3.
const Codec& qx68p88() {
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "3:4-3", "4=11 3=10 2=01 *=00", ""),
        items(Slot::xt, "0:3-2", "8M=01 4M=10 *=11", "01=8M 10=4M 11=2M"),
        items(Slot::lvrs, "0:5-4", "1.5V=01 1.8V=10 2.0V=10 *=11", "01=1.5V 10=1.8V 11=2.2V"),
        protection("1:4"),
        hook(&window_by_cw, nullptr),
        fixed("0:7-6", "11"),
        fixed("1:7-5", "000"),
        fixed("1:3-0", "1111"),
        fixed("3:7-5", "000"),
        fixed("3:2-0", "111"),
    };
    return c;
}

// The five-bit trim field 3:7-3 matches counted_enc(32), and the three-bit lvd field 4:5-3 matches
// eight codes. The trim is read back from the whole of byte 3 through read_trim_byte, not from the
// field; bits 2-0 of that byte are fixed to 111.
const Codec& qx66p087() {
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "0:3-2+1:5", kDivEnc, kDivDec),
        items(Slot::xt, "0:6-4", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "0:7", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::freq, "1:0", "1=0 *=1", "0=1 1=2"),
        items(Slot::osc, "1:1", "1=0 *=1", "0=1 1=2"),
        // Descending codes, read back as the dialog pairs them with its items; 111
        // is both "1.5V" and every other text, and reads as the dialog's default
        // "3.6V"; 001, which no text writes, keeps the slot.
        items(Slot::lvrs, "1:4-2", "1.5V=111 1.8V=110 2.0V=101 2.2V=100 2.4V=011 2.6V=010 3.0V=000 *=111",
              "111=3.6V 110=1.8V 101=2.0V 100=2.2V 011=2.4V 010=2.6V 000=3.0V"),
        items(Slot::LCD, "1:6", "ON=0 *=1", "0=ON 1=OFF"),
        protection("1:7"),
        items(Slot::tadj, "3:7-3", counted_enc(32), ""),
        read_trim_byte(Slot::tadj, 3),
        items(Slot::lvd, "4:5-3", counted_enc(8), counted_dec(8)),
        fixed("3:2-0", "111"),
        fixed("4:7-6", "11"),
        fixed("4:2-0", "111"),
    };
    return c;
}

// osc is written as three bits split over 1:1 and 4:3-2, but it is read from 1:1 alone. "1" writes
// 011, which leaves 0 in 1:1 and reads back as "1". Any other text writes 101 and reads back as
// "2". Bytes 3 and 5 are forced whole, given in 0x form rather than as eight binary digits.
const Codec& qx66p04() {  // also QX66P09
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "0:3-2+1:5", kDivEnc, kDivDec),
        items(Slot::xt, "0:6-4", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "0:7", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::osc, "1:1+4:3-2", "1=011 *=101", ""),
        items(Slot::osc, "1:1", "", "0=1 1=2"),
        items(Slot::lvrs, "1:4-2", kLevelDownEnc, kLevelDownDec),
        items(Slot::LCD, "1:6", "ON=1 *=0", "1=ON 0=OFF"),
        protection("1:7"),
        items(Slot::freq, "4:1", "2=1 *=0", "1=2 0=1"),
        items(Slot::lvd, "4:5-4", "1=01 2=10 3=10 *=11", "01=1 10=2 11=4"),
        hook(&window_by_cw, nullptr),
        fixed("1:0", "1"),
        fixed("3:7-0", "0xFF"),
        fixed("4:7-6", "11"),
        fixed("4:0", "1"),
        fixed("5:7-0", "0xFF"),
    };
    return c;
}

// This matches qx66p087 through lvrs, with lvrs using the downward tables. LCD is dropped in
// favour of a fixed 1 in 1:6, and there is no lvd step.
const Codec& qx66p19() {
    static const Codec c{
        items(Slot::wdt, "0:1-0", kWdtEnc, kWdtDec),
        items(Slot::Fs, "0:3-2+1:5", kDivEnc, kDivDec),
        items(Slot::xt, "0:6-4", kClockEnc, clock_dec_32k()),
        items(Slot::p12f, "0:7", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::freq, "1:0", "1=0 *=1", "0=1 1=2"),
        items(Slot::osc, "1:1", "1=0 *=1", "0=1 1=2"),
        items(Slot::lvrs, "1:4-2", kLevelDownEnc, kLevelDownDec),
        protection("1:7"),
        items(Slot::tadj, "3:7-3", counted_enc(32), ""),
        read_trim_byte(Slot::tadj, 3),
        fixed("1:6", "1"),
        fixed("3:2-0", "111"),
    };
    return c;
}

} // namespace

// Each pair runs one codec: calc_cfg encodes and anal_cfg decodes.
void calc_cfg_QX65P58() { qx65p58().encode(); }
void anal_cfg_QX65P58() { qx65p58().decode(); }
void calc_cfg_QX63P38() { qx63p38().encode(); }
void anal_cfg_QX63P38() { qx63p38().decode(); }
void calc_cfg_QX63P438() { qx63p438().encode(); }
void anal_cfg_QX63P438() { qx63p438().decode(); }
// QX63P738 has no codec of its own and runs the QX63P438 one in both directions.
void calc_cfg_QX63P738() { qx63p438().encode(); }
void anal_cfg_QX63P738() { qx63p438().decode(); }
void calc_cfg_QX63P79() { qx63p79().encode(); }
void anal_cfg_QX63P79() { qx63p79().decode(); }
void calc_cfg_QX68P88() { qx68p88().encode(); }
void anal_cfg_QX68P88() { qx68p88().decode(); }
void calc_cfg_QX66P087() { qx66p087().encode(); }
void anal_cfg_QX66P087() { qx66p087().decode(); }
void calc_cfg_QX66P04() { qx66p04().encode(); }
void anal_cfg_QX66P04() { qx66p04().decode(); }
// QX66P09 uses the QX66P04 codec in both directions.
void calc_cfg_QX66P09() { qx66p04().encode(); }
void anal_cfg_QX66P09() { qx66p04().decode(); }
void calc_cfg_QX66P19() { qx66p19().encode(); }
void anal_cfg_QX66P19() { qx66p19().decode(); }
