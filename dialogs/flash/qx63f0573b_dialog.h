#pragma once
// QX63F0573B option dialog, on the QX63F0513 form.
#include "dialogs/flash/qx63f0513_dialog.h"

class TfrmCfgQX63F0573B : public optdlg::Form0513 {
public:
    TfrmCfgQX63F0573B();
};
extern TfrmCfgQX63F0573B* frmCfgQX63F0573B;
