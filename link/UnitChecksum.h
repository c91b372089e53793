#pragma once
// Image check values, CRC and the parameter-page descriptor.
#include <cstdint>

// CRC-16, polynomial 0x8005, no reflection: the CRC after data1 and then data2.
uint16_t count_crc(uint8_t data1, uint8_t data2, uint16_t crc);

// Recomputes file_check_sum, crc_value and the descriptor fields of the selected model.
void acount_checksum();
