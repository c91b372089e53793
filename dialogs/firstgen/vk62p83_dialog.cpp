/*
 * Builds the 358 form shared by three dialogs: oscillator radios, option check boxes and LVR
 * controls. Each control is bound to a working-state slot and to bits of option byte 0, and each
 * model passes its own labels through Texts. The VK62P83 constructor also applies the
 * oldest-dialog policy.
 */
#include "dialogs/firstgen/vk62p83_dialog.h"

#include <QGroupBox>

TfrmCfgVK62P83* frmCfgVK62P83 = nullptr;

namespace optdlg {

Form358::Form358(const char* class_name, Model model, const Texts& t) : SingleByteDialog(class_name, model) {
    auto* osc = group(QStringLiteral("振荡器"));
    RadioButton358RC2 = radio(osc, "RadioButton358RC2", t.rc[0]);
    RadioButton358RC4 = radio(osc, "RadioButton358RC4", t.rc[1]);
    RadioButton358RC8 = radio(osc, "RadioButton358RC8", t.rc[2]);
    RadioButton358XT = radio(osc, "RadioButton358XT", t.rc[3]);
    auto* opt = group(QStringLiteral("选项"));
    CheckBox358WDT = check(opt, "CheckBox358WDT", QStringLiteral("WDT 开启"));
    CheckBox358P12rst = check(opt, "CheckBox358P12rst", t.p12rst);
    auto* lvr = group(QStringLiteral("LVR"));
    rbtLVR21 = radio(lvr, "rbtLVR21", QStringLiteral("LVR电压 2.1V"));
    rbtLVR36 = radio(lvr, "rbtLVR36", QStringLiteral("LVR电压3.6V"));
    CheckBox358LVR = check(lvr, "CheckBox358LVR", QStringLiteral("LVR功能开启"));
    CheckBox358P12push = check(opt, "CheckBox358P12push", QStringLiteral("P12上拉电阻有效"));
    cbx358prt = check(opt, "cbx358prt", QStringLiteral("加密"));

    // The oscillator index is coded into bits 1..0, so RC2 writes 00 and XT writes 11. Index 2
    // (RC8) is the default both for unknown slot text and when no radio is checked.
    add<RadioField>(slot(&WorkingState::xt_message),
                    std::vector<QAbstractButton*>{RadioButton358RC2, RadioButton358RC4, RadioButton358RC8, RadioButton358XT},
                    std::vector<Choice>{{"RC2", b0(1, 0, 0)}, {"RC4", b0(1, 0, 1)}, {"RC8", b0(1, 0, 2)}, {"XT", b0(1, 0, 3)}},
                    2, 2);
    // WDT lives in LCD_message; ticking the box sets bit 2.
    onoff(slot(&WorkingState::LCD_message), CheckBox358WDT, b0(2, 1), b0(2, 0));
    // This mapping is inverted: a ticked box clears bit 3 and a cleared box sets it.
    onoff(slot(&WorkingState::p12f_message), CheckBox358P12rst, b0(3, 0), b0(3, 1));
    pair(slot(&WorkingState::lvrs_message), rbtLVR21, rbtLVR36, {"2.1V", b0(4, 0)}, {"3.6V", b0(4, 1)});
    // The box enables the voltage radios. With lvr_click false, the radios follow it only when the
    // dialog is shown, not on each click.
    onoff(slot(&WorkingState::lvr_message), CheckBox358LVR, b0(5, 0), b0(5, 1))
        .enables({rbtLVR21, rbtLVR36}, t.lvr_click);
    // The slot stores "2"/"1" in freq_message rather than ON/OFF; ticking the box sets bit 6.
    onoff(slot(&WorkingState::freq_message), CheckBox358P12push, b0(6, 1), b0(6, 0), "2", "1");
    protection(cbx358prt);
    buttons("btnOK", "btnCancel");
}

} // namespace optdlg

TfrmCfgVK62P83::TfrmCfgVK62P83()
    : Form358("TfrmCfgVK62P83", Model::VK62P83,
              {{"内部RC 2MHZ", "内部RC 4MHZ", "内部RC 8MHZ", "外部晶振"}, "P12脚作 输入", true}) {
    // Of the three 358 users, only VK62P83 takes oldest(), which gives the 0x160 row offset and
    // locks Cancel on chip selection.
    oldest();
}
