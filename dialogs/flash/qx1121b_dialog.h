#pragma once
// QX1121B option dialog, on the QX63F0513 form.
#include "dialogs/flash/qx63f0513_dialog.h"

class TfrmCfgQX1121B : public optdlg::Form0513 {
public:
    TfrmCfgQX1121B();
};
extern TfrmCfgQX1121B* frmCfgQX1121B;
