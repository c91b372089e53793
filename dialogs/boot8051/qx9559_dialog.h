#pragma once
// QX9559 option dialog on the QX28F0549 form.
#include "dialogs/boot8051/qx28f0549_dialog.h"

class TFrmCfgQX9559 : public optdlg::Form0549 {
public:
    TFrmCfgQX9559();
};
extern TFrmCfgQX9559* FrmCfgQX9559;
