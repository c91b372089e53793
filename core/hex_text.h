#pragma once
// Small converters of hexadecimal and base-2 digit text. None of them fails:
// a character that is not a digit adds its out-of-range digit value.
#include <cstdint>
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
