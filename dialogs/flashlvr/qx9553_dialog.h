#pragma once
// QX9553 option dialog, on the QX63F4823 form.
#include "dialogs/flashlvr/qx63f4823_dialog.h"

class TfrmCfgQX9553 : public optdlg::Form4823 {
public:
    TfrmCfgQX9553();
};
extern TfrmCfgQX9553* frmCfgQX9553;
