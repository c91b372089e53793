#pragma once
// Upper-case hexadecimal text of a number, as the panel, the settings file and the
// option decoders write it.
#include <cstdint>
#include <string>

namespace hextext {

// value as upper-case hexadecimal digits, at least digits of them (no prefix).
std::string hex_digits(uint64_t value, int digits);
// The low byte as two digits and the low word as four, as the device messages show them.
inline std::string hex2(unsigned value) { return hex_digits(value & 0xFFu, 2); }
inline std::string hex4(unsigned value) { return hex_digits(value & 0xFFFFu, 4); }

} // namespace hextext
