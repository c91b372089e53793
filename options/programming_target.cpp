#include "options/programming_target.h"

#include "chip/chip.h"
#include "core/option_slots.h"
#include "core/working_state.h"

int target_list_item(std::string_view text, bool first_character) {
    if (first_character) {
        const char c = text.empty() ? '\0' : text.front();
        return c == '2' ? 1 : c == '3' ? 2 : 0;
    }
    return text == "3" ? 2 : text == "2" ? 1 : 0;
}

DownloadTargets targets_of_list_item(int item) {
    if (item < 0 || item > 2) item = 0;
    return {.flash = item != 1, .eeprom = item != 0, .bootloader = false};
}

bool target_box_ticked(std::string_view text) { return text == "1"; }

std::optional<DownloadTargets> stored_targets(Model m) {
    switch (chip(m).options.target) {
    case TargetSlot::None: return std::nullopt;
    case TargetSlot::Freq: return targets_of_list_item(target_list_item(slot_text(Slot::freq)));
    case TargetSlot::FreqFirstCharacter: return targets_of_list_item(target_list_item(slot_text(Slot::freq), true));
    case TargetSlot::Lock7: return targets_of_list_item(target_list_item(slot_text(Slot::lock7)));
    case TargetSlot::Lock0: return targets_of_list_item(target_list_item(slot_text(Slot::lock0)));
    case TargetSlot::Page0: return targets_of_list_item(target_list_item(slot_text(Slot::page0)));
    case TargetSlot::Boxes:
        return DownloadTargets{.flash = target_box_ticked(slot_text(Slot::info1)),
                               .eeprom = target_box_ticked(slot_text(Slot::info2)),
                               .bootloader = target_box_ticked(slot_text(Slot::info3))};
    }
    return std::nullopt;
}

void set_download_targets() {
    const std::optional<Model> m = current_model();
    const DownloadTargets t = m ? stored_targets(*m).value_or(DownloadTargets{}) : DownloadTargets{};
    WorkingState& s = ws();
    s.flash_flag = t.flash;
    s.eeprom_flag = t.eeprom;
    s.bootloader_flag = t.bootloader;
}
