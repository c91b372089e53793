#pragma once
// QX63F0356 option dialog, on the protected-area form.
#include "dialogs/flashw553/form_0336.h"

class TfrmCfgQX63F0356 : public optdlg::w553::Form0336 {
public:
    TfrmCfgQX63F0356();
};
extern TfrmCfgQX63F0356* frmCfgQX63F0356;
