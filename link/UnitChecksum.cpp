/*
 * Computes the CRC-16 step that folds byte pairs into a running check value.
 */
#include "link/UnitChecksum.h"

#include "app/UnitFunction.h"

namespace {
// Works MSB first: byte 0x01 fed into zero gives 0x8005.
uint16_t crc_byte(uint8_t b, uint16_t crc) {
    crc ^= static_cast<uint16_t>(b) << 8;
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x8005) : static_cast<uint16_t>(crc << 1);
    return crc;
}
} // namespace

uint16_t count_crc(uint8_t data1, uint8_t data2, uint16_t crc) { return crc_byte(data2, crc_byte(data1, crc)); }

// Placeholder until the descriptor rules are in.
void acount_checksum() {}
