#pragma once
// QX63F4828 option dialog, on the QX63F4823 form.
#include "dialogs/flashlvr/qx63f4823_dialog.h"

class TfrmCfgQX63F4828 : public optdlg::Form4823 {
public:
    TfrmCfgQX63F4828();
};
extern TfrmCfgQX63F4828* frmCfgQX63F4828;
