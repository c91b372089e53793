#pragma once
// QX1159B option dialog, on the QX63F0506 form.
#include "dialogs/flash/UnitCfgQX63F0506.h"

class TfrmCfgQX1159B : public optdlg::Form0506 {
public:
    TfrmCfgQX1159B();
};
extern TfrmCfgQX1159B* frmCfgQX1159B;
