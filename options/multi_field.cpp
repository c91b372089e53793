/*
 * Builds the pair strings and decoder-only steps that the multi-field codecs share, and writes
 * bytes and calibration windows straight into file_buf. The counted strings are meant as pair
 * arguments for items(). Each read_ step starts from an items() step with no pairs and then gets
 * one decoder pair per value it should show. Decode then turns those values into text, while
 * encode finds no pair and no "*" fallback, so it writes nothing.
 */
#include "options/multi_field.h"

#include "core/working_state.h"
#include "core/hex_text.h"

namespace codec::mf {

std::string counted_enc(int count) {
    std::string out;
    // For count 3 this gives "1=#0 2=#1 *=#2", so "3" or any other text writes 2.
    for (int n = 1; n < count; ++n) out += std::to_string(n) + "=#" + std::to_string(n - 1) + " ";
    out += "*=#" + std::to_string(count - 1);
    return out;
}

std::string counted_dec(int count) {
    std::string out;
    for (int v = 0; v < count; ++v) {
        if (v) out += ' ';
        out += "#" + std::to_string(v) + "=" + std::to_string(v + 1);
    }
    return out;
}

namespace {

Step read_only(Slot s, std::string_view at, Src src) {
    Step st = items(s, at, "", "", src);
    return st;
}

// The number of values the parts can hold, two to the power of their total width; a 4-bit field
// gets 16 decoder pairs.
uint32_t field_values(const Step& st) {
    int width = 0;
    for (const Part& p : st.parts) width += p.width();
    return 1u << width;
}

} // namespace

Step read_hex(Slot s, std::string_view at, int digits, Src src) {
    Step st = read_only(s, at, src);
    for (uint32_t v = 0, n = field_values(st); v < n; ++v) st.dec.emplace_back(v, hextext::hex_digits(v, digits));
    return st;
}

Step read_decimal(Slot s, std::string_view at, Src src) {
    Step st = read_only(s, at, src);
    for (uint32_t v = 0, n = field_values(st); v < n; ++v) st.dec.emplace_back(v, std::to_string(v));
    return st;
}

Step read_trim_byte(Slot s, int byte, Src src) {
    Step st = read_only(s, std::to_string(byte) + ":7-0", src);
    // n = 1 matches 7 and n = 32 matches 255; any other byte value matches no pair, so decode
    // leaves the slot text as it was.
    for (uint32_t n = 1; n <= 32; ++n) st.dec.emplace_back(8 * (n - 1) + 7, std::to_string(n));
    return st;
}

void put_image_byte(uint32_t addr, uint8_t value) {
    if (addr < kImageSize) ws().file_buf[addr] = value;
}

void put_window(uint32_t addr, uint16_t upper, uint16_t lower, uint16_t target) {
    const uint16_t words[3] = {upper, lower, target};
    for (int i = 0; i < 3; ++i) {
        // Most significant byte first, at addr, addr+2 and addr+4 for the three words.
        put_image_byte(addr + 2u * static_cast<uint32_t>(i), static_cast<uint8_t>(words[i] >> 8));
        put_image_byte(addr + 2u * static_cast<uint32_t>(i) + 1u, static_cast<uint8_t>(words[i] & 0xFF));
    }
}

} // namespace codec::mf
