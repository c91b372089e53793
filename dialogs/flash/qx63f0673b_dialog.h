#pragma once
// QX63F0673B option dialog, on the QX63F0673 form.
#include "dialogs/flash/qx63f0673_dialog.h"

class TfrmCfgQX63F0673B : public optdlg::Form0673 {
public:
    TfrmCfgQX63F0673B();
};
extern TfrmCfgQX63F0673B* frmCfgQX63F0673B;
