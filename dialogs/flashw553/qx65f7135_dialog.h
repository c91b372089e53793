#pragma once
// QX65F7135 option dialog, on the shared form FormW553 with its PWM1 pin group.
#include "dialogs/flashw553/form_w553.h"

class TfrmCfgQX65F7135 : public optdlg::w553::FormW553 {
public:
    TfrmCfgQX65F7135();
};
extern TfrmCfgQX65F7135* frmCfgQX65F7135;
