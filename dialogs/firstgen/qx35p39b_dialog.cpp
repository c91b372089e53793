/*
 * Builds the QX35P39B option dialog: oscillator radios, an LVR box with two voltage radios, P12
 * reset and pull-up boxes, and a protection box. Each is bound to a WorkingState slot with the
 * text and b0 bits it writes, and the radio order matches the choice order, so checking
 * rtd35P39BIRC4MHZ, at index 2, writes "RC2" and b0(1, 0, 2).
 */
#include "dialogs/firstgen/qx35p39b_dialog.h"

#include <QGroupBox>

TfrmCfgQX35P39B* frmCfgQX35P39B = nullptr;

using namespace optdlg;

TfrmCfgQX35P39B::TfrmCfgQX35P39B() : SingleByteDialog("TfrmCfgQX35P39B", Model::QX35P39B) {
    auto* osc = group(QStringLiteral("振荡器"));
    rtd35P39BXT = radio(osc, "rtd35P39BXT", QStringLiteral("外部晶振XT"));
    rtd35P39BIRC2MHZ = radio(osc, "rtd35P39BIRC2MHZ", QStringLiteral("内部RC1 2MHz"));
    rtd35P39BIRC4MHZ = radio(osc, "rtd35P39BIRC4MHZ", QStringLiteral("内部RC2 4MHz"));
    rtd35P39BIRC8MHZ = radio(osc, "rtd35P39BIRC8MHZ", QStringLiteral("内部RC3 8MHz"));
    auto* lvr = group(QStringLiteral("LVR"));
    cbxLVRCTR = check(lvr, "cbxLVRCTR", QStringLiteral("LVR 开启"));
    LVR21V = radio(lvr, "LVR21V", QStringLiteral("LVR电压 2.1V"));
    LVR36V = radio(lvr, "LVR36V", QStringLiteral("LVR电压 3.6V"));
    cbx35P39BRST = check(this, "cbx35P39BRST", QStringLiteral("P12用作复位脚"));
    cbx35P39BRES = check(this, "cbx35P39BRES", QStringLiteral("P12上拉电阻有效"));
    cbx35P39BPEROTEC = check(this, "cbx35P39BPEROTEC", QStringLiteral("程序加密"));

    add<RadioField>(slot(&WorkingState::xt_message),
                    std::vector<QAbstractButton*>{rtd35P39BXT, rtd35P39BIRC2MHZ, rtd35P39BIRC4MHZ, rtd35P39BIRC8MHZ},
                    std::vector<Choice>{{"XT", b0(1, 0, 0)}, {"RC1", b0(1, 0, 1)}, {"RC2", b0(1, 0, 2)}, {"RC3", b0(1, 0, 3)}},
                    3, 3);
    // The two voltage radios are passed to enables on this box's field, which ties their enabled
    // state to the LVR box.
    onoff(slot(&WorkingState::lvr_message), cbxLVRCTR, b0(2, 1), b0(2, 0)).enables({LVR21V, LVR36V});
    onoff(slot(&WorkingState::p12f_message), cbx35P39BRST, b0(3, 1), b0(3, 0));
    // The pull-up box writes "2" and "1" as its texts instead of the defaults that the other onoff
    // calls use.
    onoff(slot(&WorkingState::freq_message), cbx35P39BRES, b0(4, 1), b0(4, 0), "2", "1");
    pair(slot(&WorkingState::lvrs_message), LVR21V, LVR36V, {"2.1V", b0(5, 0)}, {"3.6V", b0(5, 1)});
    protection(cbx35P39BPEROTEC);
    buttons("btOK", "btCancle");
    // This dialog sets the policy flag; QX35P33 does not.
    policy_.cancel_locked_on_selection = true;
}
