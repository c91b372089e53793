#pragma once
// QX35P53B and QX35P59: oscillator, WDT, P17, LVR and protection on option byte 0,
// with the engineering group (no calibration window).
#include "dialogs/calib/calib_group.h"

namespace optdlg {
class Qx35p53bForm : public CalibDialog {
public:
    Qx35p53bForm(const char* class_name, Model model, const std::string& m, const QString& crystal);
    QRadioButton *RC2M, *XT, *RC4M, *RC8M, *P17Input, *P17Reset, *LVR2V1, *LVR3V6, *P17RegOn, *P17RegOff;
    QCheckBox *WDTON, *LVREN, *ProtectOn;
};
} // namespace optdlg

class TFrmCfgQX35P53B : public optdlg::Qx35p53bForm {
public:
    TFrmCfgQX35P53B();
};
extern TFrmCfgQX35P53B* FrmCfgQX35P53B;

class TFrmCfgQX35P59 : public optdlg::Qx35p53bForm {
public:
    TFrmCfgQX35P59();
};
extern TFrmCfgQX35P59* FrmCfgQX35P59;
