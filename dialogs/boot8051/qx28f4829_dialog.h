#pragma once
// QX28F4829 option dialog on the QX28F0549 form.
#include "dialogs/boot8051/qx28f0549_dialog.h"

class TFrmCfgQX28F4829 : public optdlg::Form0549 {
public:
    TFrmCfgQX28F4829();
};
extern TFrmCfgQX28F4829* FrmCfgQX28F4829;
