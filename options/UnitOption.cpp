#include "options/UnitOption.h"

#include "app/MainHooks.h"

// Placeholders until the codec engine is in.
void show_config_byte() {}
void anal_cfg() {}
void show_config() {}

void refresh_hexeditor() {
    if (main_hooks().load_rom_view) main_hooks().load_rom_view(ws().file_buf);
}
