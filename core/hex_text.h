#pragma once
// Hexadecimal text both ways. Reading: small converters of hexadecimal and base-2
// digit text; none of them fails: a character that is not a digit adds its
// out-of-range digit value. Writing: upper-case hexadecimal text of a number, as the
// panel, the settings file and the option decoders write it.
#include <cstdint>
#include <string>
#include <string_view>

// True when every character is 0-9, a-f or A-F (true for the empty text).
bool ishex(std::string_view str1);
// Digit value of one byte: '0'-'9' give 0-9, 'A'-'Z' give 10-35, above 'Z'
// the code minus 0x57 ('a'-'f' give 10-15); a blank gives -16.
int32_t chartohex(char chr1);
// Hexadecimal text to a number, wrapping modulo 2^32; a lower-case 'x' in the
// second place is skipped, so "0x1A", "1A" and "1a" all give 26.
int32_t strtohex(std::string_view str1);
// Base-2 text to a number: value * 2 + digit value per character.
int32_t StrToBin(std::string_view str1);

namespace hextext {

// value as upper-case hexadecimal digits, at least digits of them (no prefix).
std::string hex_digits(uint64_t value, int digits);
// The low byte as two digits and the low word as four, as the device messages show them.
inline std::string hex2(unsigned value) { return hex_digits(value & 0xFFu, 2); }
inline std::string hex4(unsigned value) { return hex_digits(value & 0xFFFFu, 4); }

} // namespace hextext
