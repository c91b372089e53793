// Stand-ins until the image-file layer is merged: a parameter-file reader that
// stores the S1 records of the window, and no derived values.
#include "files/UnitWrtSeams.h"
#include "app/UnitFunction.h"
#include <fstream>
#include <stdexcept>

void read_s19(int32_t start_addr, int32_t end_addr, const std::string& file_name, int) {
    std::ifstream in(file_name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file_name);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("S1", 0) != 0) continue;
        unsigned count = std::stoul(line.substr(2, 2), nullptr, 16);
        int a = static_cast<int>(std::stoul(line.substr(4, 4), nullptr, 16));
        if (a < start_addr || a > end_addr + 15) continue;
        for (unsigned i = 0; i + 3 < count; ++i)
            if (a + i < kImageSize) ws().file_buf[a + i] = static_cast<uint8_t>(std::stoul(line.substr(8 + 2 * i, 2), nullptr, 16));
    }
}
void calc_chip_config() {}
