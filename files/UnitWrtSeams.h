#pragma once
// Routines of the image-file layer that the project reader uses.
#include <cstdint>
#include <string>

void read_s19(int32_t start_addr, int32_t end_addr, const std::string& file_name, int read_rom);
void calc_chip_config();
