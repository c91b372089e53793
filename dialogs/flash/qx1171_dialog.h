#pragma once
// QX1171 option dialog, on the QX63F0513 form.
#include "dialogs/flash/qx63f0513_dialog.h"

class TfrmCfgQX1171 : public optdlg::Form0513 {
public:
    TfrmCfgQX1171();
};
extern TfrmCfgQX1171* frmCfgQX1171;
