#pragma once
// VK62P83 option dialog; TFrmCfgQX35P69 and TFrmCfgQX35T58 use the same form and mapping.
#include "dialogs/firstgen/single_byte.h"

namespace optdlg {
// The form shared by TfrmCfgVK62P83, TFrmCfgQX35P69 and TFrmCfgQX35T58.
class Form358 : public SingleByteDialog {
public:
    struct Texts {
        const char* rc[4];
        const char* p12rst;
        bool lvr_click;  // CheckBox358LVRClick follows the box
    };
    Form358(const char* class_name, Model model, const Texts& texts);

    QRadioButton *RadioButton358RC2, *RadioButton358RC4, *RadioButton358RC8, *RadioButton358XT;
    QRadioButton *rbtLVR21, *rbtLVR36;
    QCheckBox *CheckBox358WDT, *CheckBox358P12rst, *CheckBox358LVR, *CheckBox358P12push, *cbx358prt;
};
} // namespace optdlg

class TfrmCfgVK62P83 : public optdlg::Form358 {
public:
    TfrmCfgVK62P83();
};
extern TfrmCfgVK62P83* frmCfgVK62P83;
