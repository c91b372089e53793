/*
 * Builds the VZ33P89 dialog: Fsys and Fs radio groups, plus LVR, LCD-at-stop and protection boxes.
 * Each is tied to a slot and to bits of option byte 0. Fields are added in encode order, with
 * protection first, and show_order then gives a different order for showing.
 */
#include "dialogs/firstgen/vz33p89_dialog.h"

#include <QGroupBox>

TfrmCfgVZ33P89* frmCfgVZ33P89 = nullptr;

using namespace optdlg;

namespace {
// Show reads the slot as a hexadecimal number: 0x01, 0x10, anything else.
int pick_01_10(const std::string& s) {
    // The slot text is parsed as hex.
    const int n = slot_hex_to_int(s);
    // "01" gives index 0 and "10" gives index 1. "11" or any other text gives index 2, the third
    // radio.
    return n == 0x01 ? 0 : n == 0x10 ? 1 : 2;
}
} // namespace

TfrmCfgVZ33P89::TfrmCfgVZ33P89() : SingleByteDialog("TfrmCfgVZ33P89", Model::VZ33P89) {
    auto* sys = group(QStringLiteral("Fsys"));
    rbtSys_Rc = radio(sys, "rbtSys_Rc", QStringLiteral("Fsys = Frc/2"));
    rbtSys_Rtc = radio(sys, "rbtSys_Rtc", QStringLiteral("Fsys = Frtc/2"));
    rbtSys_Osc = radio(sys, "rbtSys_Osc", QStringLiteral("Fsys = Fosc/2"));
    auto* fsbox = group(QStringLiteral("Fs"));
    rbtFs_Rtc = radio(fsbox, "rbtFs_Rtc", QStringLiteral("Fs = Frtc"));
    rbtFs_Wdt = radio(fsbox, "rbtFs_Wdt", QStringLiteral("Fs = Fwdt"));
    rbtFs_Sys = radio(fsbox, "rbtFs_Sys", QStringLiteral("Fs = Fsys"));
    cbxLVR_ON = check(this, "cbxLVR_ON", QStringLiteral("LVR ON"));
    cbxLcdClose = check(this, "cbxLcdClose", QStringLiteral("系统STOP时, LCD关闭"));
    cbxEncr = check(this, "cbxEncr", QStringLiteral("加密"));

    // Encoded protection first, then LVR, LCD, Fs, Fsys.
    Field& prt = add<CheckField>(slot(&WorkingState::pw_message), cbxEncr, Choice{"ON", {}}, Choice{"OFF", {}});
    // LVR on sets bit 4.
    Field& lvr = onoff(slot(&WorkingState::lvr_message), cbxLVR_ON, b0(4, 1), b0(4, 0));
    // This box is inverted: it means "LCD off at stop", so ticking it stores "OFF" and sets bit 5.
    Field& lcd = add<CheckField>(slot(&WorkingState::LCD_message), cbxLcdClose, Choice{"OFF", b0(5, 1)}, Choice{"ON", b0(5, 0)},
                    true);
    // Fs writes 1..3 into bits 3..2. For example, Fs_Wdt stores "10" and writes binary 10. Fs_Sys
    // is the default.
    Field& fs = add<RadioField>(slot(&WorkingState::Fs_message), std::vector<QAbstractButton*>{rbtFs_Rtc, rbtFs_Wdt, rbtFs_Sys},
                    std::vector<Choice>{{"01", b0(3, 2, 1)}, {"10", b0(3, 2, 2)}, {"11", b0(3, 2, 3)}}, 2, 2, pick_01_10);
    // Fsys uses bits 1..0 with the same texts, pick and default.
    Field& fsys = add<RadioField>(slot(&WorkingState::Fsys_message), std::vector<QAbstractButton*>{rbtSys_Rc, rbtSys_Rtc, rbtSys_Osc},
                    std::vector<Choice>{{"01", b0(1, 0, 1)}, {"10", b0(1, 0, 2)}, {"11", b0(1, 0, 3)}}, 2, 2, pick_01_10);
    // Show goes in the table's order: Fsys, Fs, LVR, LCD, protection.
    show_order({&fsys, &fs, &lvr, &lcd, &prt});
    buttons("btnOK", "btnCancel");
    // Applies the 0x160 row offset and the Cancel lock, with the top-row policy set.
    oldest(true);
}
