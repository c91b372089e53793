#pragma once
// QX4526 option dialog, on the protected-area form.
#include "dialogs/flashw553/form_0336.h"

class TfrmCfgQX4526 : public optdlg::w553::Form0336 {
public:
    TfrmCfgQX4526();
};
extern TfrmCfgQX4526* frmCfgQX4526;
