/*
 * Writes big-endian words into the image ws().file_buf with 16-bit wrapped addresses, and builds
 * the two choices of a radio pair on one bit.
 */
#include "dialogs/compat/compat.h"

#include <QAbstractButton>

namespace optdlg {

void put_word_be(uint32_t addr, uint16_t value) {
    auto& img = ws().file_buf;
    img[addr & 0xFFFF] = static_cast<uint8_t>(value >> 8);
    img[(addr + 1) & 0xFFFF] = static_cast<uint8_t>(value & 0xFF);
}

// Both choices name the same byte and bit. For example, two("ON", 1, "OFF", 0, 4, 7) makes the
// first radio write 1 and the second write 0 to byte 4 bit 7.
std::vector<Choice> two(const char* a, int va, const char* b, int vb, int byte, int n) {
    return {{a, {bit(byte, n, va)}}, {b, {bit(byte, n, vb)}}};
}

} // namespace optdlg
