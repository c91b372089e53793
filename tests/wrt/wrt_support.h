#pragma once
// Helpers shared by the project-file tests.
#include "app/UnitFunction.h"
#include "files/UnitImageFile.h"
#include "tests/support/test_support.h"

#include <fstream>
#include <sstream>
#include <string>

namespace wrt_test {

// Selects a model as chip selection does: blank image, parameter file, memory map.
inline void load_model(Model m) {
    auto& s = ws();
    s.file_buf.fill(0xFF);
    testing_support::select_model(m);
    calc_addr();
    read_s19(s.pin_addr_start, s.chip_addr_end, s.file_path + "info/" + s.chip_message + "_20.S19", 0);
    calc_addr();
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace wrt_test
