#pragma once
// Hexadecimal and base-2 digit text as the option codecs and the settings file
// read it. Same rules as the image-file helpers: nothing is validated, a
// character that is no digit adds its out-of-range digit value.
#include <cstdint>
#include <string>
#include <string_view>

namespace hextext {

// True when every character is 0-9, a-f or A-F (true for the empty text).
bool ishex(std::string_view s);
// Hexadecimal text to a number, wrapping modulo 2^32; an "x" in the second place
// is skipped ("0x1F" and "1F" give 0x1F); the empty text gives 0.
int32_t strtohex(std::string_view s);
// Base-2 text to a number (value * 2 + digit value per character).
int32_t StrToBin(std::string_view s);
// value as upper-case hexadecimal digits, at least digits of them.
std::string hex_digits(uint64_t value, int digits);

} // namespace hextext
