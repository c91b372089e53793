#pragma once
// Helpers shared by the multi-field option codecs: the field layouts that many
// models repeat, decoder-only readings of whole numbers, and the parameter-page
// writes (calibration window, fixed bytes) that some encoders make.
#include "options/option_engine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace codec::mf {

// Watchdog, two bits.
inline constexpr std::string_view kWdtEnc = "OFF=00 OF=01 *=11";
inline constexpr std::string_view kWdtDec = "00=OFF 01=OF 11=ON";
// Watchdog written "ON" 11, "OFF" 00, anything else 01; decoded as kWdtDec.
inline constexpr std::string_view kWdt1Enc = "ON=11 OFF=00 *=01";
// Clock, three bits; the text of 111 differs between models.
inline constexpr std::string_view kClockEnc = "16M=000 8M=001 4M=010 2M=011 1M=100 500K=101 455K=110 *=111";
inline constexpr std::string_view kClockDec = "000=16M 001=8M 010=4M 011=2M 100=1M 101=500K 110=455K";
// Divider "1" to "8" over two bits and a bit of the next byte ("a:3-2+b:5").
inline constexpr std::string_view kDivEnc = "8=111 7=101 6=011 5=001 4=110 3=100 2=010 *=000";
inline constexpr std::string_view kDivDec = "111=8 101=7 011=6 001=5 110=4 100=3 010=2 000=1";
// Reset level, ascending and descending codes.
inline constexpr std::string_view kLevelEnc = "1.5V=000 1.8V=001 2.0V=010 2.2V=011 2.4V=100 2.6V=101 3.0V=110 *=111";
inline constexpr std::string_view kLevelDec = "000=1.5V 001=1.8V 010=2.0V 011=2.2V 100=2.4V 101=2.6V 110=3.0V 111=3.6V";
inline constexpr std::string_view kLevelDownEnc =
    "1.5V=111 1.8V=110 2.0V=101 2.2V=100 2.4V=011 2.6V=010 3.0V=001 *=000";
inline constexpr std::string_view kLevelDownDec =
    "111=1.5V 110=1.8V 101=2.0V 100=2.2V 011=2.4V 010=2.6V 001=3.0V 000=3.6V";
// Reset level in sixteen steps of the lower-case "v" models, in bits 6, 4, 3, 2.
inline constexpr std::string_view kLevel16Enc =
    "2.7v=0000 2.6v=0001 2.5v=0010 2.4v=0011 2.3v=0100 2.2v=0101 2.1v=0110 2.0v=0111 "
    "1.9v=1000 1.8v=1001 1.7v=1010 1.6v=1011 1.5v=1100 1.4v=1101 1.3v=1110 *=1111";
inline constexpr std::string_view kLevel16Dec =
    "0000=2.7v 0001=2.6v 0010=2.5v 0011=2.4v 0100=2.3v 0101=2.2v 0110=2.1v 0111=2.0v "
    "1000=1.9v 1001=1.8v 1010=1.7v 1011=1.6v 1100=1.5v 1101=1.4v 1110=1.3v 1111=1.2v";
// Voltage selections in sixteen steps, upper-case "V".
inline constexpr std::string_view kVolt16Enc =
    "1.2V=0000 1.4V=0001 1.5V=0010 1.6V=0011 1.8V=0100 2.0V=0101 2.2V=0110 2.4V=0111 "
    "2.5V=1000 2.6V=1001 2.7V=1010 2.8V=1011 3.0V=1100 3.2V=1101 3.6V=1110 *=1111";
inline constexpr std::string_view kVolt16Dec =
    "0000=1.2V 0001=1.4V 0010=1.5V 0011=1.6V 0100=1.8V 0101=2.0V 0110=2.2V 0111=2.4V "
    "1000=2.5V 1001=2.6V 1010=2.7V 1011=2.8V 1100=3.0V 1101=3.2V 1110=3.6V 1111=3.8V";

// Item numbers "1" .. "count-1" give their number less one, anything else
// count-1 ("1=#0 2=#1 ... *=#(count-1)").
std::string counted_enc(int count);
// The field value v gives the text of v + 1, for v = 0 .. count-1.
std::string counted_dec(int count);

// Decoder-only steps (the encoder writes nothing for them).
// The field's value as upper-case hexadecimal text of at least digits digits.
Step read_hex(Slot s, std::string_view at, int digits, Src src = Src::Area);
// The field's value as decimal text.
Step read_decimal(Slot s, std::string_view at, Src src = Src::Area);
// A whole option byte compared with 8 * (n - 1) + 7: gives the text "n", n = 1 .. 32.
Step read_trim_byte(Slot s, int byte, Src src = Src::Area);

// Image writes of the encoders; addresses outside the image are skipped.
void put_image_byte(uint32_t addr, uint8_t value);
// The IRC calibration window at addr: upper limit, lower limit, target, each most
// significant byte first.
void put_window(uint32_t addr, uint16_t upper, uint16_t lower, uint16_t target);

// Where the 0x7D00 models keep their calibration window.
inline constexpr uint32_t kWindow7D = 0x7D0E;

} // namespace codec::mf
