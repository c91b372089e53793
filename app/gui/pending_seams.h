#pragma once
// Stand-ins for routines of other units that are not in this branch yet.
#include <cstdint>
#include <string>
#include <string_view>
namespace pending {
void initial_file_ram();
struct FileResult { bool ok = true; std::string message; };
FileResult read_s19(int32_t start_addr, int32_t end_addr, const std::string& file_name, int read_rom = 1);
int32_t strtohex(std::string_view str1);
void read_Update_CM(bool with_chip);
}  // namespace pending
