#pragma once
// Small builders shared by the index-coded and later multi-field option layouts:
// one-bit item fields, fixed zero bits, whole fixed bytes, hexadecimal fields that
// only one direction handles, and the calibration windows written into the image.
#include "core/working_state.h"
#include "core/hex_text.h"
#include "options/option_engine.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace codec::indexed {

// Item "1" writes 0, any other text 1; decoded 0 "1", 1 "2".
inline Step one(Slot s, std::string_view at, Src src = Src::Area) { return items(s, at, "1=0 *=1", "0=1 1=2", src); }
// Items "1" 0 and "2" 1, any other text 0 (as "1"); decoded 0 "1", 1 "2".
inline Step two(Slot s, std::string_view at, Src src = Src::Area) {
    return items(s, at, "1=0 2=1 *=0", "0=1 1=2", src);
}
// Bits that the encoder always clears ("1:6+1:4+1:3+1:1").
inline Step zero(std::string_view at) { return fixed(at, "0"); }
// A whole option byte written with a fixed value.
inline Step byte_is(int k, uint8_t value) {
    return fixed(std::to_string(k) + ":7-0", "0x" + hextext::hex_digits(value, 2));
}
// Encoder half of an item field: the decoder has no step for it.
inline Step enc_only(Slot s, std::string_view at, std::string_view enc) { return items(s, at, enc, ""); }
// Decoder half of an item field: the encoder has no step for it.
inline Step dec_only(Slot s, std::string_view at, std::string_view dec, Src src = Src::Area) {
    return items(s, at, "", dec, src);
}

// strtohex("0x" + slot text) into bits Hi..Lo of option byte Byte (encoder only).
template <Slot S, int Byte, int Hi, int Lo>
void hex_in() {
    write_field({Part{Byte, Hi, Lo}}, static_cast<uint32_t>(strtohex("0x" + slot_text(S))));
}
// Bits Hi..Lo of option byte Byte as upper-case hex text of at least Digits digits
// (decoder only).
template <Slot S, int Byte, int Hi, int Lo, int Digits, Src From = Src::Area>
void hex_out() {
    slot_text(S) = hextext::hex_digits(read_field({Part{Byte, Hi, Lo}}, From), Digits);
}

// Three 16-bit words, high byte first, from image address addr on; bytes that
// would fall outside the image are not written.
inline void put_words(int64_t addr, std::initializer_list<uint16_t> words) {
    auto& img = ws().file_buf;
    for (uint16_t w : words) {
        for (uint8_t b : {static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w & 0xFF)}) {
            if (addr >= 0 && addr < static_cast<int64_t>(kImageSize)) img[static_cast<size_t>(addr)] = b;
            ++addr;
        }
    }
}

// Option byte k of the image (area or copy) as a number.
inline uint32_t image_bits(int k, int hi, int lo, Src src) { return read_field({Part{k, hi, lo}}, src); }

} // namespace codec::indexed
