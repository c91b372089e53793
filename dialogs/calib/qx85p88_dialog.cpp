/*
 * Builds two copy-only calibration dialogs: protection is carried in option byte 0, and the option
 * area is restored after encoding. QX85P88 has three windows for three frequencies and only a
 * protection box. QX85P04 has two windows and adds an oscillator pair.
 */
#include "dialogs/calib/qx85p88_dialog.h"

TFrmCfgQX85P88* FrmCfgQX85P88 = nullptr;
TFrmCfgQX85P04* FrmCfgQX85P04 = nullptr;

using namespace optdlg;

TFrmCfgQX85P88::TFrmCfgQX85P88()
    : CalibDialog("TFrmCfgQX85P88", Model::QX85P88, "QX35P53B", {"4MHz", "4.03MHZ", "4.09MHZ"},
                  {{0x0FC8, 0x0F78, 0x0FA5}, {0x0FDC, 0x0FA0, 0x0FC3}, {0x1027, 0x0FD7, 0x0FFF}}) {
    CheckBoxQX85P88prtOn = check(this, "CheckBoxQX85P88prtOn", QStringLiteral("芯片加密"));
    onoff(slot(&WorkingState::pw_message), CheckBoxQX85P88prtOn, b0(7, 0), {});
    buttons("ButtonQX85P88OK", "Button2");
    // Only sets a flag that is read at encode time, so it can come after the field setup.
    copy_only();
}

TFrmCfgQX85P04::TFrmCfgQX85P04()
    : CalibDialog("TFrmCfgQX85P04", Model::QX85P04, "QX35P53B", {"4MHz", "4.03MHZ"},
                  {{0x0FD2, 0x0F82, 0x0FAA}, {0x0FE6, 0x0FAA, 0x0FC8}}) {
    auto* osc = group(QStringLiteral("振荡器"));
    QX85P04XT = radio(osc, "QX85P04XT", QStringLiteral("外部晶振"));
    QX85P04IRC = radio(osc, "QX85P04IRC", QStringLiteral("内部RC 4MHz"));
    CheckBoxQX85P04prtOn = check(this, "CheckBoxQX85P04prtOn", QStringLiteral("芯片加密"));
    pair(slot(&WorkingState::xt_message), QX85P04XT, QX85P04IRC, {"XT", b0(6, 0)}, {"RC4", b0(6, 1)});
    onoff(slot(&WorkingState::pw_message), CheckBoxQX85P04prtOn, b0(7, 0), {});
    buttons("ButtonQX85P04OK", "Button2");
    policy_.row_offset = 0x160;
    copy_only();
}
