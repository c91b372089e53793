// Stand-in image transfers until the main window's download routines are merged.
#include "link/UnitDownloadSeams.h"
#include "app/UnitFunction.h"
#include "link/UnitLink.h"
#include "link/UnitNotice.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

namespace {
// Sends one 16-byte row for every 16-address step from 'from' up to the row holding 'to', and
// stops at the first reply other than 0x12 (ImageRowTaken). Example: 0x10..0x2F sends rows 0x10
// and 0x20.
bool send_range(int32_t from, int32_t to) {
    int frames = to / 16 - from / 16 + 1;
    for (int i = 0; i < frames; ++i) {
        send_command(0x13, from + 16 * i, 0x11);
        receive_ack();
        if (ws().command != 0x12) return false;
    }
    return true;
}
} // namespace

bool down_load() {
    auto& s = ws();
    send_command(1, 0, 0xE1);
    receive_ack();
    delay::ms(200);
    notice::set_bar_visible(true);
    // The && chain stops at the first failed range, so the later ranges are not sent.
    bool ok = send_range(s.rom_addr_start, s.rom_addr_end) && send_range(s.config_addr_start, s.config_addr_end) &&
              send_range(s.config_pwaddr_start, s.config_pwaddr_end) && send_range(s.pin_addr_start, s.pin_addr_end) &&
              send_range(s.chip_addr_start, s.chip_addr_end);
    if (ok && current_family() == Family::FF000) ok = send_range(s.spec_cfg_start, s.spec_cfg_end);
    // On success the notice stays open and the main window stays as it was.
    if (!ok) { notice::close(); notice::set_main_enabled(true); }
    return ok;
}

static bool image(uint8_t cmd, int end, bool eeprom) {
    bool ok = true;
    // Unlike send_range, this sends every row even after a failure; an end of 0xFF gives 16 rows,
    // and 0x7FF gives 128.
    for (int a = 0; a <= end; a += 16) {
        if (eeprom) send_command_eeprom(0x13, a, cmd); else send_command_bootloaderflash(0x13, a, cmd);
        receive_ack();
        ok = ok && ws().command == 0x14;
    }
    if (!ok) { msg::error(kCommError2); notice::close(); notice::set_main_enabled(true); }
    return ok;
}
bool eeprom_down_load() { return image(0x13, 0xFF, true); }
bool bootloader_down_load() { return image(0x15, 0x7FF, false); }
