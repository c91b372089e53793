/*
 * Works out which memories a chip writes for the program-target byte it receives, and at the
 * finish of a download gives the memories that byte leaves alone back what the programmer held
 * before the download. written_memories maps the byte's bits by the model's kind of target byte.
 * keep_unselected_memories reads the byte from the received ROM image, moves the saved copy out of
 * before_download and restores the flash, EEPROM or boot area from it.
 */
#include "sim/sim_target.h"

#include "core/special_area.h"
#include "sim/chip_tables.h"

#include <algorithm>

namespace sim {

namespace {

// The special configuration area of the chips that take a target byte.
constexpr size_t kSpecialArea = 0xF900;
constexpr size_t kTargetByteAt = kSpecialArea + special_area::kTargetByte;

} // namespace

WrittenMemories written_memories(Model m, uint8_t target_byte) {
    switch (chip::target_byte_kind(m)) {
    case chip::TargetByte::None: return {};
    case chip::TargetByte::FlashEeprom:
        // Without a boot bit the boot area is always written; for example 0x02 gives flash false,
        // EEPROM true and boot true.
        return {.flash = (target_byte & 0x01) != 0, .eeprom = (target_byte & 0x02) != 0, .boot = true};
    case chip::TargetByte::FlashEepromBoot:
        return {.flash = (target_byte & 0x01) != 0, .eeprom = (target_byte & 0x02) != 0,
                .boot = (target_byte & 0x04) != 0};
    }
    return {};
}

void keep_unselected_memories(Programmer& p, std::optional<Model> m) {
    if (!p.before_download) return;
    // The saved copy is taken and reset before the model check, so it is used at most once; with
    // no model it is dropped and every memory stays as received.
    Programmer::Memories before = std::move(*p.before_download);
    p.before_download.reset();
    if (!m) return;
    const WrittenMemories w = written_memories(*m, p.rom.view()[kTargetByteAt]);
    if (!w.flash) {
        // The program memory: everything below the option area.
        const auto end = static_cast<size_t>(std::clamp<int32_t>(chip::option_area(*m), 0, int32_t(kImageSize)));
        std::copy_n(before.rom.begin(), end, p.rom.begin());
        p.rom_received = before.rom_received;
    }
    if (!w.eeprom) p.eeprom = before.eeprom;
    if (!w.boot) p.boot = before.boot;
}

} // namespace sim
