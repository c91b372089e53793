#pragma once
// QX63F0578B option dialog, on the QX63F0513 form.
#include "dialogs/flash/qx63f0513_dialog.h"

class TfrmCfgQX63F0578B : public optdlg::Form0513 {
public:
    TfrmCfgQX63F0578B();
};
extern TfrmCfgQX63F0578B* frmCfgQX63F0578B;
