#include "dialogs/frame/programming_target.h"

#include "options/programming_target.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

namespace optdlg {
namespace {

uint8_t& target_byte() { return ws().file_buf[static_cast<size_t>(target_byte_address() & 0xFFFF)]; }

bool* flag(int i) {
    WorkingState& s = ws();
    return i == 0 ? &s.flash_flag : i == 1 ? &s.eeprom_flag : &s.bootloader_flag;
}

} // namespace

int target_byte_address() { return ws().spec_cfg_start + 6; }

TargetList::TargetList(SlotRef slot, QComboBox* list, Rule rule) : slot_(std::move(slot)), list_(list), rule_(rule) {}

// Shown by the rule that start-up and chip selection set the download switches by.
void TargetList::show() {
    const int item = target_list_item(slot_(), rule_ == Rule::FirstCharacter);
    list_->setCurrentIndex(item);
    const DownloadTargets t = targets_of_list_item(item);
    ws().flash_flag = t.flash;
    ws().eeprom_flag = t.eeprom;
}

void TargetList::encode(EncodeContext&) {
    int item = list_->currentIndex();
    if (item < 0 || item > 2) item = 0;
    uint8_t& byte = target_byte();
    byte = 0xFF;
    if (two_bit_)
        SetByteBitValue(byte, 0, 2, static_cast<uint8_t>(item + 1));
    else if (item == 1)
        byte &= 0xFE;
    else if (item == 0)
        byte &= 0xFD;
    slot_() = std::to_string(item + 1);
    const DownloadTargets t = targets_of_list_item(item);
    ws().flash_flag = t.flash;
    ws().eeprom_flag = t.eeprom;
}

PdoField::PdoField(SlotRef slot, QComboBox* list) : slot_(std::move(slot)), list_(list) {}

void PdoField::show() { list_->setCurrentIndex(slot_() == "2" ? 1 : 0); }

void PdoField::encode(EncodeContext&) {
    if (list_->currentIndex() == 1) {
        target_byte() &= 0xFB;
        slot_() = "2";
    } else {
        slot_() = "1";
    }
}

TargetBoxes::TargetBoxes(QCheckBox* flash, QCheckBox* eeprom, QCheckBox* boot, QAbstractButton* blsize0)
    : boxes_{flash, eeprom, boot}, blsize0_(blsize0) {}

void TargetBoxes::show() {
    for (int i = 0; i < 3; ++i) {
        boxes_[i]->setChecked(target_box_ticked(ws().info_message[static_cast<size_t>(i + 1)]));
        *flag(i) = boxes_[i]->isChecked();
    }
}

void TargetBoxes::encode(EncodeContext&) {
    uint8_t& byte = target_byte();
    byte = 0xFF;
    for (int i = 0; i < 3; ++i) {
        const bool on = boxes_[i]->isChecked();
        if (!on) byte &= static_cast<uint8_t>(~(1u << i));
        ws().info_message[static_cast<size_t>(i + 1)] = on ? "1" : "2";
        *flag(i) = on;
    }
}

void TargetBoxes::after_encode(EncodeContext& ctx) {
    if (blsize0_ && blsize0_->isChecked() && boxes_[2]->isChecked()) {
        target_byte() &= 0xFB;
        ws().info_message[3] = "2";
        ws().bootloader_flag = false;
        ctx.checks.warning(kBootSizeNote);
    }
}

} // namespace optdlg
