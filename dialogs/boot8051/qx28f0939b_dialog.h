#pragma once
// QX28F0939B option dialog on the QX28F0939 form.
#include "dialogs/boot8051/qx28f0939_dialog.h"

class TFrmCfgQX28F0939B : public optdlg::Form0939 {
public:
    TFrmCfgQX28F0939B();
};
extern TFrmCfgQX28F0939B* FrmCfgQX28F0939B;
