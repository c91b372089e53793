#pragma once
// Upper-case hexadecimal text of a number, as the panel, the settings file and the
// option decoders write it.
#include <cstdint>
#include <string>

namespace hextext {

// value as upper-case hexadecimal digits, at least digits of them (no prefix).
std::string hex_digits(uint64_t value, int digits);

} // namespace hextext
