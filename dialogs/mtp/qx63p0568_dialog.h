#pragma once
// QX63P0568 option dialog: Form3088 with an RTC clock source.
#include "dialogs/mtp/qx3088_dialog.h"

class TfrmCfgQX63P0568 : public optdlg::Form3088 {
public:
    TfrmCfgQX63P0568();
};
extern TfrmCfgQX63P0568* frmCfgQX63P0568;
