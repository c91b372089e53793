#pragma once
// QX63F7138 option dialog, on the QX63F0678 form.
#include "dialogs/flash/qx63f0678_dialog.h"

class TfrmCfgQX63F7138 : public optdlg::Form0678 {
public:
    TfrmCfgQX63F7138();
};
extern TfrmCfgQX63F7138* frmCfgQX63F7138;
