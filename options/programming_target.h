#pragma once
// The programming target: the memories a download writes (flash, EEPROM, boot
// loader). A chip's option dialog keeps it in one of the option slots (the chip
// row's options.target says which); the dialog shows it by the rules below, and
// start-up and chip selection set the download targets by the same rules from
// the stored slots, so a download writes what the dialog shows.
//
// The working state keeps the targets as one value, WorkingState::targets, and
// set_download_targets is its only writer: from the stored slots, from a
// project's program-target byte (targets_of_byte) and from a dialog's choice;
// restore_working_state only puts back a saved state whole, targets included.
#include "chip/model.h"
#include "core/download_targets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WorkingState;

// kNoListItem (core/option_slots.h) is the slot text of a target list with no item
// chosen: a project whose program-target byte names neither memory of the list
// opens so. The list shows no item and a download writes nothing until one is
// chosen; an OK without an item keeps the text, so the list still shows none,
// also after a restart or a chip selection (the settings read it back as it is).

// The item a target list shows for its slot's text: 0 flash only, 1 EEPROM only,
// 2 flash and EEPROM, -1 no item (kNoListItem). Chosen by the whole text ("2",
// "3", anything else flash only) or, with first_character, by the first
// character alone.
int target_list_item(std::string_view text, bool first_character = false);
// The memories of a target list's item; an item out of range counts as item 0.
DownloadTargets targets_of_list_item(int item);
// A target box is ticked for the slot text "1" alone.
bool target_box_ticked(std::string_view text);

// What the option dialog of m shows as its target from the stored option slots;
// nullopt when that dialog has no target.
std::optional<DownloadTargets> stored_targets(Model m);
// True for a chip whose downloads follow a programming target: its dialog keeps
// one, or a project's program-target byte sets it.
bool has_download_target(Model m);
// True for a chip whose option dialog lets the user choose the target. A chip
// without one writes its flash alone, whatever a project's byte says.
bool has_target_control(Model m);

// ---- the program-target byte (special configuration area +6)
// 1 = write that memory, 0 = leave it alone. Bit 0 flash, bit 1 EEPROM; bit 2
// the boot loader of a chip with a boot-loader page (boot_loader; on the other
// chips bit 2 is no memory: TFrmCfgQX63F0696 keeps its PDO choice there); bits
// 7..3 stay 1. Bits 1..0 read as the two-bit field of TfrmCfgQX63F0526 (1 flash,
// 2 EEPROM, 3 both) are the same byte.
//
// The byte that a dialog writes for t: 0xFF with the bit of every memory left
// alone cleared; the bits that are no memory are taken from rest.
uint8_t target_byte_of(const DownloadTargets& t, bool boot_loader, uint8_t rest = 0xFF);
// The memories that byte selects; the boot loader, where bit 2 is none, is taken
// from rest.
DownloadTargets targets_of_byte(uint8_t byte, bool boot_loader, const DownloadTargets& rest = {});
// Bit 2 of the byte on a chip without a boot-loader page: TFrmCfgQX63F0696's PDO
// choice (cleared for "NO").
inline constexpr uint8_t kTargetBytePdoBit = 0x04;

// A target list's slot text (whole-text rule) applied to the byte as the encoders
// do: the bit of each memory that item leaves alone is cleared, no bit is set.
uint8_t target_byte_of_list_text(std::string_view text, uint8_t rest);
// The slot text ("1" flash, "2" EEPROM, "3" both) of the list item that byte's two
// memory bits select; nullopt for a byte that selects neither.
std::optional<std::string> list_text_of_target_byte(uint8_t byte);
// The memories of the three target boxes' slot texts (flash, EEPROM, boot loader),
// and the slot text of a box ("1" ticked, "2" not).
DownloadTargets targets_of_boxes(std::string_view flash, std::string_view eeprom, std::string_view boot);
inline const char* box_text(bool ticked) { return ticked ? "1" : "2"; }

// The program-target byte of the image (special configuration area +6); nullptr
// where the selected chip's map puts it outside the image.
uint8_t* image_target_byte();
// The image's program-target byte made the one the download targets give, on a
// chip whose downloads follow a target (the bits that are no memory stay); no
// change on the other chips. True when the byte changed.
bool place_target_byte();

// After a project's options are decoded: on a chip whose dialog keeps a target
// list, a program-target byte whose memory bits name neither memory (bits 1..0 =
// 00) leaves the list with no item chosen, whatever it held before the open; a
// byte that names a memory gives a list left so by an earlier project its item.
void list_target_of_project_byte();

// ---- the one writer of WorkingState::targets
void set_download_targets(const DownloadTargets& t);
// The whole working state put back as it was saved (a refused open or chip
// selection), its download targets with it.
void restore_working_state(const WorkingState& saved);
// The stored target of the selected chip, as its dialog shows it; the flash
// alone for a chip whose dialog has no target (or no chip).
void set_download_targets();
