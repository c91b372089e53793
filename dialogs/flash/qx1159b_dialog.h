#pragma once
// QX1159B option dialog, on the QX63F0506 form.
#include "dialogs/flash/qx63f0506_dialog.h"

class TfrmCfgQX1159B : public optdlg::Form0506 {
public:
    TfrmCfgQX1159B();
};
extern TfrmCfgQX1159B* frmCfgQX1159B;
