/*
 * Converts the programming target between a target list's slot text, three box texts and the
 * image's program-target byte, and keeps WorkingState::targets in step with them. stored_targets
 * reads the slot that the chip row's options.target names. place_target_byte writes the working
 * targets into the image byte. list_target_of_project_byte runs after a project's options are
 * decoded and carries the byte back into the list's slot. The one-argument set_download_targets
 * assigns ws().targets, while restore_working_state replaces the whole working state in one
 * assignment.
 */
#include "options/programming_target.h"

#include "chip/chip.h"
#include "core/option_slots.h"
#include "core/special_area.h"
#include "core/working_state.h"

namespace {

// Masks of the program-target byte, where a set bit means write that memory; kBootBit counts only
// on a chip with a boot-loader page.
constexpr uint8_t kFlashBit = 0x01, kEepromBit = 0x02, kBootBit = 0x04;

} // namespace

int target_list_item(std::string_view text, bool first_character) {
    // The no-item text is tested first so it never falls through to item 0 under either rule.
    if (text == kNoListItem) return -1;
    if (first_character) {
        const char c = text.empty() ? '\0' : text.front();
        // First-character rule: "23" gives '2' and so item 1, and an empty text gives '\0' and so
        // item 0.
        return c == '2' ? 1 : c == '3' ? 2 : 0;
    }
    return text == "3" ? 2 : text == "2" ? 1 : 0;
}

DownloadTargets targets_of_list_item(int item) {
    if (item < 0 || item > 2) item = 0;
    // Item 0 sets flash only, item 1 EEPROM only and item 2 both; a list never selects the boot
    // loader.
    return {.flash = item != 1, .eeprom = item != 0, .bootloader = false};
}

bool target_box_ticked(std::string_view text) { return text == "1"; }

namespace {

// The memories a list shows: none where it shows no item.
DownloadTargets list_targets(int item) { return item < 0 ? DownloadTargets{false, false, false} : targets_of_list_item(item); }

// The slot of the chip's target list; nullopt for a chip without one.
std::optional<Slot> list_slot(Model m) {
    // Freq and FreqFirstCharacter share the freq slot and differ only in how stored_targets reads
    // its text.
    switch (chip(m).options.target) {
    case TargetSlot::Freq:
    case TargetSlot::FreqFirstCharacter: return Slot::freq;
    case TargetSlot::Lock7: return Slot::lock7;
    case TargetSlot::Lock0: return Slot::lock0;
    case TargetSlot::Page0: return Slot::page0;
    case TargetSlot::None:
    case TargetSlot::Boxes: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<DownloadTargets> stored_targets(Model m) {
    switch (chip(m).options.target) {
    case TargetSlot::None: return std::nullopt;
    case TargetSlot::Freq: return list_targets(target_list_item(slot_text(Slot::freq)));
    case TargetSlot::FreqFirstCharacter: return list_targets(target_list_item(slot_text(Slot::freq), true));
    case TargetSlot::Lock7: return list_targets(target_list_item(slot_text(Slot::lock7)));
    case TargetSlot::Lock0: return list_targets(target_list_item(slot_text(Slot::lock0)));
    case TargetSlot::Page0: return list_targets(target_list_item(slot_text(Slot::page0)));
    case TargetSlot::Boxes:
        // The boxes live in info1, info2 and info3, in the order flash, EEPROM, boot loader.
        return targets_of_boxes(slot_text(Slot::info1), slot_text(Slot::info2), slot_text(Slot::info3));
    }
    return std::nullopt;
}

bool has_download_target(Model m) {
    return chip(m).options.target != TargetSlot::None || chip(m).files.target_byte || has_bootloader_page(m);
}

bool has_target_control(Model m) { return chip(m).options.target != TargetSlot::None; }

uint8_t target_byte_of(const DownloadTargets& t, bool boot_loader, uint8_t rest) {
    // Only the memory bits are replaced. Without a boot-loader page, bit 2 keeps its value from
    // rest. Example: flash only, no boot loader, rest 0xFF gives 0xFF & ~0x03 = 0xFC, then | 0x01
    // = 0xFD.
    const auto memories = static_cast<uint8_t>(kFlashBit | kEepromBit | (boot_loader ? kBootBit : 0));
    auto byte = static_cast<uint8_t>(rest & ~memories);
    if (t.flash) byte |= kFlashBit;
    if (t.eeprom) byte |= kEepromBit;
    if (boot_loader && t.bootloader) byte |= kBootBit;
    return byte;
}

DownloadTargets targets_of_byte(uint8_t byte, bool boot_loader, const DownloadTargets& rest) {
    return {.flash = (byte & kFlashBit) != 0,
            .eeprom = (byte & kEepromBit) != 0,
            .bootloader = boot_loader ? (byte & kBootBit) != 0 : rest.bootloader};
}

uint8_t target_byte_of_list_text(std::string_view text, uint8_t rest) {
    // The AND can only clear bits. Example: "2" gives item 1, which is EEPROM only, so the
    // computed byte is 0xFE; with rest 0xFF the result is 0xFE.
    return static_cast<uint8_t>(rest & target_byte_of(targets_of_list_item(target_list_item(text)), false));
}

std::optional<std::string> list_text_of_target_byte(uint8_t byte) {
    // Bits 1..0 map as 11 to "3", 10 to "2", 01 to "1" and 00 to nullopt.
    const DownloadTargets t = targets_of_byte(byte, false);
    if (t.flash && t.eeprom) return "3";
    if (t.eeprom) return "2";
    if (t.flash) return "1";
    return std::nullopt;
}

DownloadTargets targets_of_boxes(std::string_view flash, std::string_view eeprom, std::string_view boot) {
    return {.flash = target_box_ticked(flash), .eeprom = target_box_ticked(eeprom), .bootloader = target_box_ticked(boot)};
}

uint8_t* image_target_byte() {
    const int64_t addr = special_area::address(special_area::kTargetByte);
    // An address outside the image gives nullptr, which both callers test before use.
    if (addr < 0 || addr >= static_cast<int64_t>(kImageSize)) return nullptr;
    return &ws().file_buf[static_cast<size_t>(addr)];
}

bool place_target_byte() {
    const std::optional<Model> m = current_model();
    uint8_t* byte = image_target_byte();
    if (!m || !byte || !has_download_target(*m)) return false;
    const uint8_t placed = target_byte_of(ws().targets, has_bootloader_page(*m), *byte);
    // An unchanged byte reports false, so a caller sees true only for a real change.
    if (placed == *byte) return false;
    *byte = placed;
    return true;
}

void list_target_of_project_byte() {
    const std::optional<Model> m = current_model();
    const std::optional<Slot> slot = m ? list_slot(*m) : std::nullopt;
    const uint8_t* byte = image_target_byte();
    if (!slot || !byte) return;
    std::string& text = slot_text(*slot);
    if (std::optional<std::string> item = list_text_of_target_byte(*byte)) {
        // A list left with no item by an earlier project takes this one's item
        // (a chip whose decoder does not read the byte would keep no item).
        if (text == kNoListItem) text = *item;
    } else {
        // A byte naming neither memory forces the no-item text, whatever the slot held.
        text = std::string(kNoListItem);
    }
}

void set_download_targets(const DownloadTargets& t) { ws().targets = t; }

void restore_working_state(const WorkingState& saved) {
    // One assignment: the targets come back with the rest, once.
    ws() = saved;
}

void set_download_targets() {
    const std::optional<Model> m = current_model();
    // With no selected chip, or a chip whose dialog keeps no target, the default-constructed
    // DownloadTargets is used.
    set_download_targets(m ? stored_targets(*m).value_or(DownloadTargets{}) : DownloadTargets{});
}
