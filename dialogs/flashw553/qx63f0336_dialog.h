#pragma once
// QX63F0336 option dialog, on the protected-area form.
#include "dialogs/flashw553/form_0336.h"

class TfrmCfgQX63F0336 : public optdlg::w553::Form0336 {
public:
    TfrmCfgQX63F0336();
};
extern TfrmCfgQX63F0336* frmCfgQX63F0336;
