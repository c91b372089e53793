#pragma once
// DES (FIPS 46-3) in ECB mode and the hexadecimal text helpers of the
// encrypted project files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace StandardDES {

using Block = uint64_t;  // first byte of a block is the most significant
using Key = std::array<uint8_t, 8>;

// The 16 round keys of a key (the parity bits are ignored).
std::array<uint64_t, 16> key_schedule(const Key& key);
// One block, enciphered (encrypt true) or deciphered with the given round keys.
Block crypt_block(Block block, const std::array<uint64_t, 16>& subkeys, bool encrypt);
Block crypt_block(Block block, const Key& key, bool encrypt);

// The first eight bytes of a key text (missing bytes are 0).
Key key_from_text(std::string_view key);

// DES-ECB of smessage after it is extended with 0x00 bytes to a multiple of 8;
// the result has the padded length.
std::string des(std::string_view key, std::string_view smessage, bool encrypt);

// Each byte as two upper-case hexadecimal digits, no separators.
std::string StrToHex(std::string_view Str);
// Pairs of hexadecimal digits to bytes; a pair that is not two hexadecimal
// digits is skipped whole, a last odd character is ignored.
std::string HexToStr(std::string_view Hex);
// True when the text is an integer: optional sign, then decimal digits, or
// hexadecimal digits after "$" or "0x"; the value must fit 32 bits.
bool IsInt(std::string_view Str);

// StrToHex(des(Key, Str, encipher)), blanks and control characters trimmed.
std::string EncryStrHex(std::string_view Str, std::string_view Key);
// des(Key, HexToStr(Str), decipher) with characters of code 0x20 or below
// trimmed at both ends (the padding and the last line end).
std::string DecryStrHex(std::string_view Str, std::string_view Key);

} // namespace StandardDES
