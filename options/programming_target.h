#pragma once
// The programming target: the memories a download writes (flash, EEPROM, boot
// loader). A chip's option dialog keeps it in one of the option slots (the chip
// row's options.target says which); the dialog shows it by the rules below, and
// start-up and chip selection set the download switches by the same rules from
// the stored slots, so a download writes what the dialog shows.
#include "chip/model.h"

#include <optional>
#include <string_view>

struct DownloadTargets {
    bool flash = true;
    bool eeprom = false;
    bool bootloader = false;
    bool operator==(const DownloadTargets&) const = default;
};

// The item a target list shows for its slot's text: 0 flash only, 1 EEPROM only,
// 2 flash and EEPROM. Chosen by the whole text ("2", "3", anything else flash
// only) or, with first_character, by the first character alone.
int target_list_item(std::string_view text, bool first_character = false);
// The memories of a target list's item; an item out of range counts as item 0.
DownloadTargets targets_of_list_item(int item);
// A target box is ticked for the slot text "1" alone.
bool target_box_ticked(std::string_view text);

// What the option dialog of m shows as its target from the stored option slots;
// nullopt when that dialog has no target.
std::optional<DownloadTargets> stored_targets(Model m);
// flash_flag, eeprom_flag and bootloader_flag := the stored target of the selected
// chip; the flash alone for a chip whose dialog has no target (or no chip).
void set_download_targets();
