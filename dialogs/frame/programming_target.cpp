#include "dialogs/frame/programming_target.h"

#include "core/option_slots.h"
#include "core/special_area.h"
#include "options/programming_target.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

namespace optdlg {
namespace {

uint8_t& target_byte() { return ws().file_buf[static_cast<size_t>(target_byte_address() & 0xFFFF)]; }

} // namespace

int target_byte_address() { return static_cast<int>(special_area::address(special_area::kTargetByte)); }

TargetList::TargetList(SlotRef slot, QComboBox* list, Rule rule) : slot_(std::move(slot)), list_(list), rule_(rule) {}

// Shown by the rule that start-up and chip selection set the download targets by.
void TargetList::show() { list_->setCurrentIndex(target_list_item(slot_(), rule_ == Rule::FirstCharacter)); }

// The byte clears the bit of the memory left alone; for TfrmCfgQX63F0526 that is
// its two-bit field in bits 1..0 (1 flash, 2 EEPROM, 3 both) as well.
void TargetList::encode(EncodeContext& ctx) {
    int item = list_->currentIndex();
    if (item < 0 && slot_() == kNoListItem) {
        // No item shown (a project that named no memory) and none chosen: the
        // byte names no memory either and the download stays refused.
        const DownloadTargets none{.flash = false};
        target_byte() = target_byte_of(none, false);
        if (ctx.sets_targets) set_download_targets(none);
        return;
    }
    if (item < 0 || item > 2) item = 0;
    const DownloadTargets t = targets_of_list_item(item);
    target_byte() = target_byte_of(t, false);
    slot_() = std::to_string(item + 1);
    if (ctx.sets_targets) set_download_targets(t);
}

PdoField::PdoField(SlotRef slot, QComboBox* list) : slot_(std::move(slot)), list_(list) {}

void PdoField::show() { list_->setCurrentIndex(slot_() == "2" ? 1 : 0); }

void PdoField::encode(EncodeContext&) {
    if (list_->currentIndex() == 1) {
        target_byte() &= static_cast<uint8_t>(~kTargetBytePdoBit);
        slot_() = "2";
    } else {
        slot_() = "1";
    }
}

TargetBoxes::TargetBoxes(QCheckBox* flash, QCheckBox* eeprom, QCheckBox* boot, QAbstractButton* blsize0)
    : boxes_{flash, eeprom, boot}, blsize0_(blsize0) {}

void TargetBoxes::show() {
    for (int i = 0; i < 3; ++i) boxes_[i]->setChecked(target_box_ticked(ws().info_message[static_cast<size_t>(i + 1)]));
}

void TargetBoxes::encode(EncodeContext& ctx) {
    const DownloadTargets t = ticked();
    target_byte() = target_byte_of(t, true);
    for (int i = 0; i < 3; ++i) ws().info_message[static_cast<size_t>(i + 1)] = box_text(boxes_[i]->isChecked());
    if (ctx.sets_targets) set_download_targets(t);
}

void TargetBoxes::after_encode(EncodeContext& ctx) {
    if (blsize0_ && blsize0_->isChecked() && boxes_[2]->isChecked()) {
        DownloadTargets t = ticked();
        t.bootloader = false;
        target_byte() = target_byte_of(t, true, target_byte());
        ws().info_message[3] = box_text(false);
        if (ctx.sets_targets) set_download_targets(t);
        ctx.checks.warning(kBootSizeNote);
    }
}

DownloadTargets TargetBoxes::ticked() const {
    return {.flash = boxes_[0]->isChecked(), .eeprom = boxes_[1]->isChecked(), .bootloader = boxes_[2]->isChecked()};
}

} // namespace optdlg
