#include "app/gui/pending_seams.h"
#include "app/UnitFunction.h"
#include "options/UnitOption.h"
namespace pending {
void initial_file_ram() { ws().file_buf.fill(0xFF); ws().config_option.fill(0xFF); refresh_hexeditor(); }
FileResult read_s19(int32_t, int32_t, const std::string&, int) { return {}; }
int32_t strtohex(std::string_view s) { int32_t v = 0; for (char c : s) { if (c == 'x') continue; v = v * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10); } return v; }
void read_Update_CM(bool) { ws().chip_message = ws().chip_names[size_t(Model::QX63P0688)]; ws().pin_message = "20"; }
}  // namespace pending
