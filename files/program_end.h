#pragma once
// Program end and derived parameter values: fields of the parameter page that a
// loaded program or project file implies but does not carry.
#include "files/image_files.h"

#include <string>
#include <string_view>

// Scans an S-record (".S19") or project (".WRT") file for the end of its last
// record inside the ROM and stores it as the selected model's program end (page
// +0x80/+0x81, or special area +0/+1 for the models with a special configuration
// area, low byte first). Another extension only clears the program end. The
// result's value is 1 when a record gave the program end, 0 when none did (the
// end is then 0). Fails, leaving the program end as it was, when the file cannot
// be read, lacks its end record or holds a bad record address or count.
FileResult calc_s19_addr(const std::string& file_name);

// Derives the option-dependent page fields (calibration windows, ROM end and a few
// bytes) and, where the recipe asks for it, some option bits, from the option bytes,
// by the recipe that the selected model's row names.
void calc_chip_config();

namespace programend {
// The scan of calc_s19_addr on text already in memory; wrt selects the project
// layout (records from line 3 on).
FileResult scan_program_end(std::string_view content, bool wrt, const std::string& file_name);
// The 8051-type flash models keep the program end as a byte address.
bool keeps_byte_address(Model m);
// Image address of the selected model's program end (its low byte).
int64_t program_end_addr();
} // namespace programend
