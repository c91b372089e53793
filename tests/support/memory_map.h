#pragma once
// The memory map of the selected model in one call, for the test suites, the
// benchmarks and the fuzz targets alike: header only, with neither Qt nor
// GoogleTest, so that the fuzz build (no Qt) can include it as well.
#include "core/working_state.h"

namespace testing_support {

// Lays out the memory map of the selected model (chip_message): the pages of its
// family (set_pages_of_family), then the ROM range from the parameter page in
// file_buf and the option area (calc_addr_from_page).
inline void lay_out_memory_map() {
    set_pages_of_family();
    calc_addr_from_page();
}

} // namespace testing_support
