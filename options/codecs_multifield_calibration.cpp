// The first-generation multi-field models with calibration data and the
// compatibility models: besides the option bytes, several encoders write the
// calibration window, a calibration selector and the ROM end into the parameter
// page, and some decoders choose a text by a second byte.
#include "core/working_state.h"
#include "options/multi_field.h"
#include "options/option_codecs.h"
#include "options/option_engine.h"

using namespace codec;
using namespace codec::mf;

namespace {

// Joins two entry lists with one space, so b becomes one more entry after those of a.
std::string cat(std::string_view a, std::string_view b) { return std::string(a) + " " + std::string(b); }

// Any top other than "32K" gets the "62.5K" table. Both strings are built on first use and
// returned by reference to function statics.
const std::string& clock_dec(std::string_view top) {
    static const std::string k32 = cat(kClockDec, "111=32K");
    static const std::string k625 = cat(kClockDec, "111=62.5K");
    return top == "32K" ? k32 : k625;
}

// Clock trim selector "1" to "3" in bits 7-2; only bits 3-2 are read back.
constexpr std::string_view kTrimSelEnc = "1=111100 2=111001 3=111010 *=110111";
// Two-bit read back, shared by fields that are written wider (as with kTrimSelEnc) or are not
// written at all.
constexpr std::string_view kFour = "00=1 01=2 10=3 11=4";
// "2" to "8" give their number less one, anything else 000.
constexpr std::string_view kCountEnc = "2=001 3=010 4=011 5=100 6=101 7=110 8=111 *=000";

// Frequency choice over bit 1 of byte b and bits 5, 2-0 of byte b + 1.
std::string freq_at(int b) {
    // freq_at(4) gives "4:1+5:5+5:2-0", five bits with byte 4 bit 1 highest.
    return std::to_string(b) + ":1+" + std::to_string(b + 1) + ":5+" + std::to_string(b + 1) + ":2-0";
}
// Only the low three bits of byte b + 1 are read back, so the two top bits of kFreqEnc are written
// but not read.
std::string freq_read_at(int b) { return std::to_string(b + 1) + ":2-0"; }
// Example: "3" = 11010 puts 1 in byte b bit 1, 1 in byte b + 1 bit 5 and 010 in its bits 2-0,
// which reads back as "3". An unknown text writes 00101, which reads back as "6".
constexpr std::string_view kFreqEnc = "1=11000 2=01001 3=11010 4=01011 5=00100 *=00101";
constexpr std::string_view kFreqDec = "000=1 001=2 010=3 011=4 100=5 101=6";

// ---- QX66P887 and QXA305 --------------------------------------------------------

constexpr uint32_t kPage8D = 0x8D00;

// Byte 11 and the calibration window for Fsys "1" to "6"; other texts write neither.
void fsys_trim_8d() {
    // Byte 11 falls by 0x10 per step, from 0x60 for "1" to 0x10 for "6".
    static const struct {
        const char* text;
        uint8_t byte11;
    } rows[] = {{"1", 0x60}, {"2", 0x50}, {"3", 0x40}, {"4", 0x30}, {"5", 0x20}, {"6", 0x10}};
    const std::string& f = ws().Fsys_message;
    for (const auto& r : rows) {
        if (f != r.text) continue;
        ws().config_option[11] = r.byte11;
        // Both window sets go to 0x8D0E. Text "6" has its own values, and "1" to "5" share the
        // other set.
        if (f == "6")
            put_window(kPage8D + 0x0E, 0x08F9, 0x08CA, 0x08E3);
        else
            put_window(kPage8D + 0x0E, 0x09CC, 0x09BC, 0x09C4);
        // Only the first matching row acts. A text outside "1" to "6" leaves byte 11 and the
        // window as they were.
        return;
    }
}

// Option byte 10, the ROM end and the calibration selector, by cw_message and
// osc_message.
void calibration_block_8d() {
    const std::string& cw = ws().cw_message;
    const std::string& osc = ws().osc_message;
    if (cw == "1") {
        ws().config_option[10] = 0x02;
        // Parameter bytes 0x8D06 and 0x8D07 take 0x7FFF for cw "1", 0x3FFF for "2" and 0x1FFF
        // otherwise. 0x8D09 takes the selector.
        put_image_byte(kPage8D + 0x06, 0x7F);
        put_image_byte(kPage8D + 0x07, 0xFF);
        put_image_byte(kPage8D + 0x09, 0x02);
    } else if (cw == "2") {
        // Option byte 10 and 0x8D09 get the same selector: 0x02 for osc "1" and 0x05 for any other
        // osc.
        uint8_t sel = osc == "1" ? 0x02 : 0x05;
        ws().config_option[10] = sel;
        put_image_byte(kPage8D + 0x06, 0x3F);
        put_image_byte(kPage8D + 0x07, 0xFF);
        put_image_byte(kPage8D + 0x09, sel);
    } else {
        // Selectors step by 3: osc "1", "2" and "3" give 0x02, 0x05 and 0x08, and any other osc
        // gives 0x0B.
        uint8_t sel = osc == "1" ? 0x02 : osc == "2" ? 0x05 : osc == "3" ? 0x08 : 0x0B;
        put_image_byte(kPage8D + 0x06, 0x1F);
        put_image_byte(kPage8D + 0x07, 0xFF);
        put_image_byte(kPage8D + 0x09, sel);
    }
}

const Codec& qx66p887() {
    // odsel and Fsys are written wide and read narrow. odsel "2" writes 111001 over byte 8 bits
    // 7-2 and reads back 01 from bits 3-2. Fsys "3" = 111010 puts 11 in byte 8 bits 1-0, 1 in byte
    // 9 bit 5 and 010 in bits 2-0, which reads back as "3". The two hooks have no decode side;
    // they write bytes 10 and 11 and the parameter page from the messages.
    static const Codec c{
        items(Slot::cw, "0:6-4", "1=011 2=101 *=110", "011=1 101=2 110=3"),
        items(Slot::osc, "0:2-0", "1=111 2=011 3=001 *=000", "111=1 011=2 001=3 000=4"),
        items(Slot::wdt, "4:1-0", kWdt1Enc, kWdtDec),
        items(Slot::Fs, "4:3-2+5:5", kDivEnc, kDivDec),
        items(Slot::xt, "4:6-4", kClockEnc, clock_dec("62.5K")),
        items(Slot::p12f, "4:7", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::ofreq, "5:0", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvrs, "5:6+5:4-2", kLevel16Enc, kLevel16Dec),
        items(Slot::pw, "5:7", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::odsel, "8:7-2", kTrimSelEnc, ""),
        items(Slot::odsel, "8:3-2", "", kFour),
        items(Slot::Fsys, "8:1-0+9:5+9:2-0", "1=101000 2=001001 3=111010 4=011011 5=010100 *=010101", ""),
        items(Slot::Fsys, "9:2-0", "", kFreqDec),
        hook(&fsys_trim_8d, nullptr),
        hook(&calibration_block_8d, nullptr),
        fixed("0:7", "1"),
        fixed("0:3", "0"),
        fixed("5:1", "1"),
        fixed("8:7-6", "11"),
        fixed("9:7-6", "11"),
        fixed("9:4-3", "11"),
    };
    return c;
}

const Codec& qxa305() {  // decoded from the option copy
    constexpr Src C = Src::Copy;
    // Unlike qx66p887, Fsys here is three bits in byte 9 that are read back as written, and sec
    // has no decode table. tadj takes byte 7 bits 7-3 through counted_enc(32) and counted_dec(32).
    // Every field step reads the option copy, while the hooks and fixed steps take no source.
    static const Codec c{
        items(Slot::cw, "0:6-4", "1=011 2=101 *=110", "011=1 101=2 110=3", C),
        items(Slot::osc, "0:2-0", "1=111 2=011 3=001 *=000", "111=1 011=2 001=3 000=4", C),
        items(Slot::wdt, "4:1-0", kWdt1Enc, kWdtDec, C),
        items(Slot::Fs, "4:3-2+5:5", kDivEnc, kDivDec, C),
        items(Slot::xt, "4:6-4", kClockEnc, clock_dec("62.5K"), C),
        items(Slot::p12f, "4:7", "ON=1 *=0", "1=ON 0=OFF", C),
        items(Slot::ofreq, "5:0", "ON=0 *=1", "0=ON 1=OFF", C),
        items(Slot::lvrs, "5:6+5:4-2", kLevel16Enc, kLevel16Dec, C),
        items(Slot::pw, "5:7", "ON=0 *=1", "0=ON 1=OFF", C),
        items(Slot::tadj, "7:7-3", counted_enc(32), counted_dec(32), C),
        items(Slot::sec, "8:0", "ON=1 *=0", "", C),
        items(Slot::vdsel, "8:1", "1=1 *=0", "1=1 0=2", C),
        items(Slot::lvd, "8:3", "2=1 *=0", "1=2 0=1", C),
        items(Slot::odsel, "8:7-4", "1=1000 2=1111 *=0111", "1000=1 1111=2 0111=3", C),
        items(Slot::Fsys, "9:2-0", "1=000 2=001 3=010 4=011 5=100 *=101", kFreqDec, C),
        hook(&fsys_trim_8d, nullptr),
        items(Slot::divsel, "9:4-3", "1=00 2=01 3=10 *=11", kFour, C),
        items(Slot::rcsmt, "9:5", "2=0 *=1", "0=2 1=1", C),
        hook(&calibration_block_8d, nullptr),
        fixed("0:7", "1"),
        fixed("0:3", "0"),
        fixed("5:1", "1"),
        fixed("7:2-0", "111"),
        fixed("8:2", "1"),
        fixed("9:7-6", "11"),
    };
    return c;
}

// ---- QX65P548 and QX69P58: the clock choice writes whole bytes ------------------

void qx65p548_clock() {
    static const struct {
        const char* text;
        uint8_t b4, b5, b6, b7;
        bool slow;  // the 455 kHz window
    } rows[] = {
        {"16M", 0xC7, 0x3F, 0x01, 0x06, false}, {"8M", 0xD9, 0x3F, 0x03, 0x05, false},
        {"4M", 0xEF, 0x3F, 0x05, 0x04, false},  {"2M", 0xFF, 0x3F, 0x07, 0x03, false},
        {"1M", 0xE8, 0x3E, 0x09, 0x02, false},  {"455KHZ", 0xFE, 0x3C, 0x0B, 0x00, true},
    };
    // Only the first row whose text equals xt_message is used.
    auto& opt = ws().config_option;
    for (const auto& r : rows) {
        if (ws().xt_message != r.text) continue;
        opt[4] = r.b4;
        opt[5] = r.b5;
        opt[6] = r.b6;
        opt[7] = r.b7;
        // "455KHZ" alone takes the 0x08F8 window; every other listed clock takes the 0x04ED set at
        // kWindow7D.
        if (r.slow)
            put_window(kWindow7D, 0x08F8, 0x08CE, 0x08E3);
        else
            put_window(kWindow7D, 0x04ED, 0x04D7, 0x04E2);
        return;
    }
    // For an unlisted text, bytes 4 to 7 become FF 3F FF FF and no window is written.
    opt[4] = 0xFF;
    opt[5] = 0x3F;
    opt[6] = 0xFF;
    opt[7] = 0xFF;
}

const Codec& qx65p548() {
    // qx65p548_clock comes after the xt step but works from xt_message, not from the bits that
    // step writes. It sets whole bytes 4 to 7, which no field step here covers.
    static const Codec c{
        items(Slot::lvrs, "0:2-0", kLevelEnc, kLevelDec),
        items(Slot::p12f, "0:3", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::xt, "0:6-4", "16M=000 8M=001 4M=010 2M=011 1M=100 455KHZ=101 *=101",
              "000=16M 001=8M 010=4M 011=2M 100=1M 101=455KHZ"),
        hook(&qx65p548_clock, nullptr),
        items(Slot::freq, "0:7", "1=1 *=0", "1=1 0=2"),
        items(Slot::Fs, "1:2-0", kCountEnc, counted_dec(8)),
        items(Slot::wdt, "1:3", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::osc, "1:4", "1=0 *=1", "0=1 1=2"),
        items(Slot::pw, "1:5", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvr, "3:0", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::ofreq, "3:1", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::cw, "3:2", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::smtsel, "3:3", "1=0 *=1", "0=1 1=2"),
        items(Slot::rotp, "3:4", "1=0 *=1", "0=1 1=2"),
        items(Slot::odsel, "3:5", "1=0 *=1", "0=1 1=2"),
        fixed("1:7-6", "00"),
        fixed("2:7-0", "0xFF"),
        fixed("3:7-6", "00"),
    };
    return c;
}

void qx69p58_clock() {
    static const struct {
        const char* text;
        uint8_t b4, b5low, b7;
    } rows[] = {
        {"16M", 0xCA, 3, 0x06}, {"8M", 0xD2, 2, 0x05}, {"4M", 0xE9, 3, 0x04},
        {"2M", 0xFF, 2, 0x03},  {"1M", 0xFF, 0, 0x02},
    };
    auto& opt = ws().config_option;
    for (const auto& r : rows) {
        if (ws().xt_message != r.text) continue;
        opt[4] = r.b4;
        // Only bits 1-0 of byte 5 change. For example, 0x1C with "8M" becomes 0x1E.
        opt[5] = static_cast<uint8_t>((opt[5] & 0xFC) | r.b5low);
        opt[7] = r.b7;
        put_window(kWindow7D, 0x04ED, 0x04D7, 0x04E2);
        return;
    }
    // Any text not in rows, "455KHZ" included, takes this path. Byte 4 becomes 0xFF, byte 5 bits
    // 1-0 are cleared, byte 7 becomes 0x00, and the 0x08F8 window is written.
    opt[4] = 0xFF;
    opt[5] = static_cast<uint8_t>(opt[5] & 0xFC);
    opt[7] = 0x00;
    put_window(kWindow7D, 0x08F8, 0x08CE, 0x08E3);
}

// Every Fsys text gives the same bytes, and the slot is left at "5".
void qx69p58_fsys() {
    ws().config_option[6] = 0xFF;
    put_image_byte(0x7D06, 0x07);
    put_image_byte(0x7D07, 0xFF);
    put_image_byte(0x7D08, 0x80);
    put_image_byte(0x7D09, 0x0D);
    // After encode, the slot shows "5" whatever text was chosen.
    ws().Fsys_message = "5";
}

const Codec& qx69p58() {
    // Unlike qx65p548, an unknown xt text writes 101, which reads back as "455KHZ". An unknown
    // lvrs text writes 111, which reads back as "1.5V". Fs has only "5" to "8", and any other text
    // writes 100, which reads back as "5".
    static const Codec c{
        items(Slot::lvrs, "0:2-0", "1.3V=000 1.8V=001 2.0V=010 2.2V=011 2.4V=100 2.6V=101 2.9V=110 *=111",
              "000=1.3V 001=1.8V 010=2.0V 011=2.2V 100=2.4V 101=2.6V 110=2.9V 111=1.5V"),
        items(Slot::p12f, "0:3", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::xt, "0:6-4", "16M=000 8M=001 4M=010 2M=011 1M=100 *=101",
              "000=16M 001=8M 010=4M 011=2M 100=1M 101=455KHZ"),
        hook(&qx69p58_clock, nullptr),
        items(Slot::freq, "0:7", "1=1 *=0", "1=1 0=2"),
        items(Slot::Fs, "1:2-0", "8=111 7=110 6=101 *=100", "111=8 110=7 101=6 100=5"),
        items(Slot::wdt, "1:3", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::pw, "1:4", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvr, "3:0", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::ofreq, "3:1", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::cw, "3:2", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::smtsel, "3:3", "1=0 *=1", "0=1 1=2"),
        items(Slot::rotp, "3:4", "1=0 *=1", "0=1 1=2"),
        items(Slot::odsel, "5:2", "1=0 *=1", "0=1 1=2"),
        items(Slot::LCD, "5:3", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::osc, "5:4", "1=0 *=1", "0=1 1=2"),
        hook(&qx69p58_fsys, nullptr),
        fixed("1:7-5", "000"),
        fixed("2:7-0", "0xFF"),
        fixed("3:7-5", "000"),
        fixed("5:7-5", "000"),
    };
    return c;
}

// ---- QX63P2683 and QX63P0533 --------------------------------------------------------

const Codec& qx63p2683() {
    // lvd is written with kTrimSelEnc and read from bits 3-2 only. smtsel and divsel have decode
    // tables only, over bits the fixed steps set. So after encode, byte 5 bit 7 = 0 reads back as
    // "2", and bits 4-3 = 11 read back as "4". Fsys spans byte 4 bit 1 and byte 5 bits 5 and 2-0.
    static const Codec c{
        items(Slot::xt, "0:6-4", kClockEnc, clock_dec("62.5K")),
        items(Slot::ofreq, "1:0", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvrs, "1:6+1:4-2", kLevel16Enc, kLevel16Dec),
        items(Slot::pw, "1:7", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvd, "4:7-2", kTrimSelEnc, ""),
        items(Slot::lvd, "4:3-2", "", kFour),
        items(Slot::Fsys, freq_at(4), kFreqEnc, ""),
        items(Slot::Fsys, freq_read_at(4), "", kFreqDec),
        items(Slot::odsel, "5:6", "2=0 *=1", "0=2 1=1"),
        items(Slot::smtsel, "5:7", "", "0=2 1=1"),
        items(Slot::divsel, "5:4-3", "", kFour),
        fixed("0:7", "1"),
        fixed("0:3-0", "1111"),
        fixed("1:5", "1"),
        fixed("1:1", "1"),
        fixed("4:0", "1"),
        fixed("5:7", "0"),
        fixed("5:4-3", "11"),
    };
    return c;
}

const Codec& qx63p0533() {  // byte 0 and the watchdog decoded from the option copy
    // Byte 6 is filled by fixed bits 7-3 and 0, sec at bit 2 and the Fsys bit at bit 1. Byte 7 has
    // ofreq at bit 7 (read only), rotp at 6, the Fsys bit at 5, fixed bits 4-3 and Fsys bits 2-0.
    static const Codec c{
        items(Slot::cw, "0:6-4", "1=011 2=101 *=110", "011=1 101=2 110=3", Src::Copy),
        items(Slot::lvr, "0:2-0", "1=111 2=011 3=001 *=000", "111=1 011=2 001=3 000=4", Src::Copy),
        items(Slot::wdt, "2:1-0", kWdtEnc, kWdtDec, Src::Copy),
        items(Slot::Fs, "2:3-2+3:5", kDivEnc, kDivDec),
        items(Slot::xt, "2:6-4", kClockEnc, clock_dec("32K")),
        items(Slot::p12f, "2:7", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::freq, "3:0", "1=0 *=1", "0=1 1=2"),
        items(Slot::lvrs, "3:6+3:4-2", kLevel16Enc, kLevel16Dec),
        items(Slot::pw, "3:7", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::sec, "6:2", "ON=1 *=0", "1=ON 0=OFF"),
        items(Slot::Fsys, freq_at(6), kFreqEnc, ""),
        items(Slot::Fsys, freq_read_at(6), "", kFreqDec),
        items(Slot::rotp, "7:6", "1=0 *=1", "0=1 1=2"),
        items(Slot::ofreq, "7:7", "", "0=1 1=2"),
        fixed("0:7", "1"),
        fixed("0:3", "0"),
        fixed("3:1", "1"),
        fixed("6:7-3", "11111"),
        fixed("6:0", "1"),
        fixed("7:4-3", "11"),
    };
    return c;
}

// ---- QX65P7575 (and its sharer), QX65P7505 and QX65P7515 ----------------------------

// Byte 8 bit 6 tells the sharer whose row says model_bit_zero (0) from QX65P7575 (left at 1).
void qx65p7575_model_bit() {
    // When selected_served(Model::QX65P7575, true) holds, bit 6 is cleared; for example, byte 8
    // 0xFF becomes 0xBF. Otherwise the byte is left alone.
    if (selected_served(Model::QX65P7575, true)) ws().config_option[8] &= static_cast<uint8_t>(~0x40);
}

// osc_message over byte 7 bits 2-0, byte 2 bits 7-5, byte 6 bit 6 and bit 0.
constexpr std::string_view kOsc7575Enc =
    "12=11000110 11=11001010 10=11010010 9=11010110 8=11011010 7=11011110 "
    "6=10111100 4=01111110 3=01001111 2=00111100 *=00011101";

// Byte 7 bits 2-0 choose the text; 110 asks byte 2 bits 7-5.
std::string osc7575_dec() {
    // Entries are "#n=text", with n = a * 8 + b, where a is the byte 7 bits and b the byte 2 bits.
    // Only a = 6 looks at second[b], other values of a ignore b, and null texts add no entry.
    // Example: a = 6, b = 5 gives "#53=9".
    static const char* first[8] = {"1", "2", "3", "4", "5", "6", nullptr, "13"};
    static const char* second[8] = {nullptr, "12", "11", nullptr, "10", "9", "8", "7"};
    std::string out;
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            const char* t = a == 6 ? second[b] : first[a];
            if (t) out += "#" + std::to_string(a * 8 + b) + "=" + t + " ";
        }
    return out;
}

const Codec& qx65p7575() {  // also its sharer
    // lock1 writes four bits and reads three. For example, "3" = 1010 puts 1 in byte 8 bit 5 and
    // 010 in bits 2-0, and rcsmt reads that bit 5 back as "2". rcsmt, lock2, divsel, vdsel and lvd
    // have decode tables only.
    static const Codec c{
        items(Slot::lvrs, "2:3-0",
              "3.8v=0000 3.6v=0001 3.2v=0010 3.0v=0011 2.8v=0100 2.7v=0101 2.6v=0110 2.5v=0111 "
              "2.4v=1000 2.2v=1001 2.0v=1010 1.8v=1011 1.6v=1100 1.5v=1101 1.4v=1110 *=1111",
              "0000=3.8v 0001=3.6v 0010=3.2v 0011=3.0v 0100=2.8v 0101=2.7v 0110=2.6v 0111=2.5v "
              "1000=2.4v 1001=2.2v 1010=2.0v 1011=1.8v 1100=1.6v 1101=1.5v 1110=1.4v 1111=1.2v"),
        items(Slot::xt, "2:4", "RC1=0 *=1", "0=RC1 1=RC2"),
        items(Slot::LCD, "3:0", "1=0 *=1", "0=1 1=2"),
        items(Slot::Fs, "3:3-1", kCountEnc, counted_dec(8)),
        items(Slot::wdt, "3:4", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::freq, "3:5", "1=0 *=1", "0=1 1=2"),
        items(Slot::lvr, "6:1", "1=0 *=1", "0=1 1=2"),
        items(Slot::p12f, "6:2", "1=0 *=1", "0=1 1=2"),
        items(Slot::ofreq, "6:3", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::Fsys, "6:4", "1=0 *=1", "0=1 1=2"),
        items(Slot::smtsel, "6:5", "1=0 *=1", "0=1 1=2"),
        items(Slot::odsel, "6:7", "1=0 *=1", "0=1 1=2"),
        items(Slot::osc, "7:2-0+2:7-5+6:6+6:0", kOsc7575Enc, ""),
        items(Slot::osc, "7:2-0+2:7-5", "", osc7575_dec()),
        items(Slot::lock0, "7:5", "1=0 *=1", "0=1 1=2"),
        items(Slot::lock1, "8:5+8:2-0", "1=1000 2=1001 3=1010 4=1011 5=0100 *=0101", ""),
        items(Slot::lock1, "8:2-0", "", kFreqDec),
        items(Slot::rcsmt, "8:5", "", "0=1 1=2"),
        items(Slot::lock2, "8:4-3", "", kFour),
        items(Slot::divsel, "7:3", "", "0=1 1=2"),
        items(Slot::vdsel, "7:4", "", "0=1 1=2"),
        items(Slot::lvd, "6:6", "", "0=ON 1=OFF"),
        read_decimal(Slot::lock3, "4:7-0"),
        read_decimal(Slot::lock4, "5:7-0"),
        hook(&qx65p7575_model_bit, nullptr),
        fixed("0:7-0", "0xF5"),
        fixed("3:7-6", "11"),
        fixed("7:7-6", "11"),
        fixed("8:7", "1"),
    };
    return c;
}

// pl_message 000 in byte 2 asks byte 8 bits 7-6.
std::string pl7505_dec() {
    // n = a * 4 + b, where a is byte 2 bits 7-5 and b is byte 8 bits 7-6. Only a = 0 looks at b,
    // so a = 2 gives "#8=7" to "#11=7", and a = 0, b = 3 gives "#3=1".
    static const char* first[8] = {nullptr, "4", "7", "10", "13", "16", nullptr, nullptr};
    static const char* second[4] = {nullptr, "2", "3", "1"};
    std::string out;
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 4; ++b) {
            const char* t = a == 0 ? second[b] : first[a];
            if (t) out += "#" + std::to_string(a * 4 + b) + "=" + t + " ";
        }
    return out;
}

// osc_message 001 in byte 7 asks byte 8 bits 2-0.
std::string osc7505_dec() {
    // Same scheme, with b taken from byte 8 bits 2-0. For example, a = 1, b = 3 gives "#11=4",
    // while a = 4 and a = 6 add no entry.
    static const char* first[8] = {"1", nullptr, "6", "7", nullptr, "8", nullptr, "9"};
    static const char* second[8] = {"2", nullptr, "3", "4", nullptr, "5", nullptr, nullptr};
    std::string out;
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            const char* t = a == 1 ? second[b] : first[a];
            if (t) out += "#" + std::to_string(a * 8 + b) + "=" + t + " ";
        }
    return out;
}

const Codec& qx65p7505() {  // also QX65P7515
    // pl and osc each pair a narrow encode step with a wider decode step that also reads byte 8.
    // lock1 is decoded from byte 8 bits 2-0 with no encode step of its own. lock3 and lock4 are
    // read as hex over nine bits (byte 5 bit 0, then byte 4) and seven bits (byte 5 bits 7-1).
    static const Codec c{
        items(Slot::cw, "0:2-0", "1=101 2=011 *=010", "101=1 011=2 010=3"),
        items(Slot::lvrs, "2:2-0", "3.8v=000 3.6v=001 3.2v=010 3.0v=011 2.8v=100 2.7v=101 2.6v=110 *=111",
              "000=3.8v 001=3.6v 010=3.2v 011=3.0v 100=2.8v 101=2.7v 110=2.6v 111=2.5v"),
        items(Slot::xt, "2:4", "RC1=0 *=1", "0=RC1 1=RC2"),
        items(Slot::pl, "2:7-5", "1=000 2=000 3=000 4=001 7=010 10=011 13=100 *=101", ""),
        items(Slot::pl, "2:7-5+8:7-6", "", pl7505_dec()),
        items(Slot::LCD, "3:0", "1=0 *=1", "0=1 1=2"),
        items(Slot::Fs, "3:3-1", kCountEnc, counted_dec(8)),
        items(Slot::wdt, "3:4", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::freq, "3:5", "1=0 *=1", "0=1 1=2"),
        items(Slot::rotp, "6:0", "1=0 *=1", "0=1 1=2"),
        items(Slot::lvr, "6:1", "1=0 *=1", "0=1 1=2"),
        items(Slot::p12f, "6:2", "1=0 *=1", "0=1 1=2"),
        items(Slot::ofreq, "6:3", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::Fsys, "6:4", "1=0 *=1", "0=1 1=2"),
        items(Slot::smtsel, "6:5", "1=0 *=1", "0=1 1=2"),
        items(Slot::lvd, "6:6", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::odsel, "6:7", "1=0 *=1", "0=1 1=2"),
        items(Slot::osc, "7:2-0", "9=111 8=101 7=011 6=010 5=001 4=001 3=001 2=001 *=000", ""),
        items(Slot::osc, "7:2-0+8:2-0", "", osc7505_dec()),
        items(Slot::lock0, "7:5", "1=0 *=1", "0=1 1=2"),
        items(Slot::rcsmt, "8:3", "1=0 *=1", "0=1 1=2"),
        items(Slot::lock2, "8:4", "1=0 *=1", "0=1 1=2"),
        items(Slot::divsel, "7:3", "", "0=1 1=2"),
        items(Slot::vdsel, "7:4", "", "0=1 1=2"),
        items(Slot::lock1, "8:2-0", "", counted_dec(8)),
        read_hex(Slot::lock3, "5:0+4:7-0", 3),
        read_hex(Slot::lock4, "5:7-1", 2),
        fixed("0:7-3", "11111"),
        fixed("2:3", "1"),
        fixed("3:7-6", "11"),
        fixed("7:7-6", "11"),
        fixed("8:7-5", "111"),
    };
    return c;
}

} // namespace

// Encode and decode entry points, one pair per model. QX65P7515 shares the QX65P7505 codec.
void calc_cfg_QX66P887() { qx66p887().encode(); }
void anal_cfg_QX66P887() { qx66p887().decode(); }
void calc_cfg_QXA305() { qxa305().encode(); }
void anal_cfg_QXA305() { qxa305().decode(); }
void calc_cfg_QX65P548() { qx65p548().encode(); }
void anal_cfg_QX65P548() { qx65p548().decode(); }
void calc_cfg_QX69P58() { qx69p58().encode(); }
void anal_cfg_QX69P58() { qx69p58().decode(); }
void calc_cfg_QX63P2683() { qx63p2683().encode(); }
void anal_cfg_QX63P2683() { qx63p2683().decode(); }
void calc_cfg_QX63P0533() { qx63p0533().encode(); }
void anal_cfg_QX63P0533() { qx63p0533().decode(); }
void calc_cfg_QX65P7575() { qx65p7575().encode(); }
void anal_cfg_QX65P7575() { qx65p7575().decode(); }
void calc_cfg_QX65P7505() { qx65p7505().encode(); }
void anal_cfg_QX65P7505() { qx65p7505().decode(); }
void calc_cfg_QX65P7515() { qx65p7505().encode(); }
void anal_cfg_QX65P7515() { qx65p7505().decode(); }
