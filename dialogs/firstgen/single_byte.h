#pragma once
// What the first-generation single-byte dialogs share: only option byte 0 is
// built, and bit 7 is the code-protection bit, which the option area always gets
// as 1 and the option copy as 0 when protection is chosen.
#include "dialogs/frame/option_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

namespace optdlg {

class SingleByteDialog : public OptionDialog {
public:
    using OptionDialog::OptionDialog;

protected:
    // Option byte 0, bit n (a field of one bit).
    static BitsList b0(int n, int v) { return {bit(0, n, v)}; }
    static BitsList b0(int hi, int lo, int v) { return {bits(0, hi, lo, v)}; }

    // Check box: ticked writes ticked_bits and slot on, cleared writes cleared_bits and off.
    CheckField& onoff(SlotRef s, QCheckBox* box, BitsList ticked_bits, BitsList cleared_bits,
                      const char* on = "ON", const char* off = "OFF") {
        return add<CheckField>(std::move(s), box, Choice{on, std::move(ticked_bits)}, Choice{off, std::move(cleared_bits)});
    }
    // Radio pair: the first radio when the slot equals first_value, else the second.
    RadioField& pair(SlotRef s, QAbstractButton* first, QAbstractButton* second, Choice a, Choice b) {
        return add<RadioField>(std::move(s), std::vector<QAbstractButton*>{first, second},
                               std::vector<Choice>{std::move(a), std::move(b)}, 1, 1);
    }
    // The protection control as a box; it writes pw_message only.
    void protection(QCheckBox* box) { onoff(slot(&WorkingState::pw_message), box, {}, {}); }
    void protection(QAbstractButton* on, QAbstractButton* off) {
        pair(slot(&WorkingState::pw_message), on, off, {"ON", {}}, {"OFF", {}});
    }

    void encode_extra(EncodeContext& ctx) override { ctx.option[0] |= 0x80; }
    void protection_step() override {
        if (ws().pw_message == "ON") ws().config_option[0] &= 0x7F;
    }

    // The eight oldest dialogs: larger ROM row offset, Cancel locked by chip selection.
    void oldest(bool top_row = false) {
        policy_.row_offset = 0x160;
        policy_.cancel_locked_on_selection = true;
        policy_.set_top_row = top_row;
    }
};

} // namespace optdlg
