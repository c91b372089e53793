#pragma once
// QX63F0678B option dialog, on the QX63F0678 form.
#include "dialogs/flash/qx63f0678_dialog.h"

class TfrmCfgQX63F0678B : public optdlg::Form0678 {
public:
    TfrmCfgQX63F0678B();
};
extern TfrmCfgQX63F0678B* frmCfgQX63F0678B;
