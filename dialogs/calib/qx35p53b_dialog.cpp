/*
 * Builds the dialog shared by QX35P53B and QX35P59. It has oscillator, WDT, P17, LVR, pull-up and
 * protection controls, each bound to a WorkingState message slot and an option byte 0 choice. The
 * engineering group lists two frequencies but gets no windows, so manual calibration writes no
 * window. The two classes differ only in class name, model, object-name prefix and crystal
 * caption.
 */
#include "dialogs/calib/qx35p53b_dialog.h"

TFrmCfgQX35P53B* FrmCfgQX35P53B = nullptr;
TFrmCfgQX35P59* FrmCfgQX35P59 = nullptr;

namespace optdlg {

Qx35p53bForm::Qx35p53bForm(const char* class_name, Model model, const std::string& m, const QString& crystal)
    : CalibDialog(class_name, model, m.c_str(), {"4MHz", "4.03MHZ"}, {}) {
    // Object names are Rb, then the prefix, then the part, for example RbQX35P53BRC2M.
    auto n = [&](const char* part) { return "Rb" + m + part; };
    auto* osc = group(QStringLiteral("振荡器"));
    RC2M = radio(osc, n("RC2M").c_str(), QStringLiteral("内置2M RC振荡"));
    XT = radio(osc, n("XT").c_str(), crystal);
    RC4M = radio(osc, n("RC4M").c_str(), QStringLiteral("内置4M RC振荡"));
    RC8M = radio(osc, n("RC8M").c_str(), QStringLiteral("内置8M RC振荡"));
    WDTON = check(this, ("CheckBox" + m + "WDTON").c_str(), QStringLiteral("开启WDT振荡器"));
    auto* p17 = group(QStringLiteral("P17"));
    P17Input = radio(p17, n("P17Input").c_str(), QStringLiteral("P17为INPUT"));
    P17Reset = radio(p17, n("P17Reset").c_str(), QStringLiteral("P17为Reset"));
    auto* lvr = group(QStringLiteral("LVR"));
    LVR2V1 = radio(lvr, n("LVR2V1").c_str(), QStringLiteral("LVR电压 2.1V"));
    LVR3V6 = radio(lvr, n("LVR3V6").c_str(), QStringLiteral("LVR电压3.6V"));
    LVREN = check(lvr, ("CheckBox" + m + "LVREN").c_str(), QStringLiteral("LVR Enable"));
    auto* reg = group(QStringLiteral("P17上拉"));
    P17RegOn = radio(reg, n("P17RegOn").c_str(), QStringLiteral("P17上拉有电阻有效"));
    P17RegOff = radio(reg, n("P17RegOff").c_str(), QStringLiteral("P17上拉电阻无效"));
    ProtectOn = check(this, ("CheckBox" + m + "ProtectOn").c_str(), QStringLiteral("加密"));

    // The slot text RC2, XT, RC4 or RC8 selects the button at the same position in the button
    // list.
    add<RadioField>(slot(&WorkingState::xt_message), std::vector<QAbstractButton*>{RC2M, XT, RC4M, RC8M},
                    std::vector<Choice>{{"RC2", b0(1, 0, 0)}, {"XT", b0(1, 0, 1)}, {"RC4", b0(1, 0, 2)}, {"RC8", b0(1, 0, 3)}},
                    3, 3);
    onoff(slot(&WorkingState::LCD_message), WDTON, b0(2, 0), b0(2, 1));
    pair(slot(&WorkingState::p12f_message), P17Input, P17Reset, {"ON", b0(3, 0)}, {"OFF", b0(3, 1)});
    pair(slot(&WorkingState::lvrs_message), LVR2V1, LVR3V6, {"2.1v", b0(4, 0)}, {"3.6v", b0(4, 1)});
    // The LVREN box is tied to the two voltage radios through enables.
    onoff(slot(&WorkingState::lvr_message), LVREN, b0(5, 0), b0(5, 1)).enables({LVR2V1, LVR3V6});
    // Slot text "2" selects P17RegOn and "1" selects P17RegOff.
    pair(slot(&WorkingState::freq_message), P17RegOn, P17RegOff, {"2", b0(6, 1)}, {"1", b0(6, 0)});
    protection(ProtectOn);
    buttons("ButtonOK", "ButtonCancle");
}

} // namespace optdlg

// Same form with the 400K-4M crystal caption.
TFrmCfgQX35P53B::TFrmCfgQX35P53B()
    : Qx35p53bForm("TFrmCfgQX35P53B", Model::QX35P53B, "QX35P53B", QStringLiteral("晶振400K-4M")) {}

// Same form with the 400K-8M crystal caption.
TFrmCfgQX35P59::TFrmCfgQX35P59()
    : Qx35p53bForm("TFrmCfgQX35P59", Model::QX35P59, "QX35P59", QStringLiteral("晶振400K-8M")) {}
