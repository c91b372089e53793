/*
 * Builds the VZ33P79 dialog. Four oscillator radios are coded into bits 1..0 of option byte 0, and
 * the LVR and P12 reset boxes use bits 2 and 3. A protection box follows, then a box whose state
 * picks the fixed bytes written into the file image.
 */
#include "dialogs/firstgen/vz33p79_dialog.h"

#include <QGroupBox>

TfrmCfgVZ33P79* frmCfgVZ33P79 = nullptr;

using namespace optdlg;

TfrmCfgVZ33P79::TfrmCfgVZ33P79() : SingleByteDialog("TfrmCfgVZ33P79", Model::VZ33P79) {
    auto* osc = group(QStringLiteral("振荡器"));
    rbtXT = radio(osc, "rbtXT", QStringLiteral("XT"));
    rbtRC1 = radio(osc, "rbtRC1", QStringLiteral("RC1 （外部）"));
    rbtRC2 = radio(osc, "rbtRC2", QStringLiteral("RC2 （5.2MHz）"));
    rbtRC3 = radio(osc, "rbtRC3", QStringLiteral("RC3 （2.6MHz）"));
    cbxLVR_ON = check(this, "cbxLVR_ON", QStringLiteral("LVR ON"));
    cbxP12F = check(this, "cbxP12F", QStringLiteral("P12用作RESET"));
    cbxEncr = check(this, "cbxEncr", QStringLiteral("加密"));
    CheckBox_RC = check(this, "CheckBox_RC", QStringLiteral("将偏差值烧到$1000地址"));

    // XT is index 0 and writes 00. It is the default for unknown slot text and when nothing is
    // checked.
    add<RadioField>(slot(&WorkingState::xt_message), std::vector<QAbstractButton*>{rbtXT, rbtRC1, rbtRC2, rbtRC3},
                    std::vector<Choice>{{"XT", b0(1, 0, 0)}, {"RC1", b0(1, 0, 1)}, {"RC2", b0(1, 0, 2)}, {"RC3", b0(1, 0, 3)}},
                    0, 0);
    // Ticking the box sets bit 2.
    onoff(slot(&WorkingState::lvr_message), cbxLVR_ON, b0(2, 1), b0(2, 0));
    // Ticking the box sets bit 3.
    onoff(slot(&WorkingState::p12f_message), cbxP12F, b0(3, 1), b0(3, 0));
    protection(cbxEncr);
    // RC_message only records the box; its effect on the image is in fixed_bytes.
    onoff(slot(&WorkingState::RC_message), CheckBox_RC, {}, {});
    buttons("btnOK", "btnCancel");
    // Uses the 0x160 row offset and the Cancel lock, without the top-row policy.
    oldest();
}

// Reads the box itself, not RC_message, and writes straight into ws().file_buf.
void TfrmCfgVZ33P79::fixed_bytes() {
    Image& buf = ws().file_buf;
    // When checked, 0x7D4F gets 4 and 0x7D51 gets 1, and 0x7F01 keeps whatever it held.
    if (CheckBox_RC->isChecked()) {
        buf[0x7D4F] = 0x04;
        buf[0x7D51] = 0x01;
    } else {
        buf[0x7D4F] = 0x02;
        buf[0x7D51] = 0x00;
        // When unchecked, 0x7F01 is also cleared.
        buf[0x7F01] = 0x00;
    }
}
