#pragma once
// QX63P0636 option dialog: memory mode, fixed CO1 bits, and a protection switch
// whose "ON" masks the code protection.
#include "dialogs/mtp/mtp_form.h"

class TfrmCfgQX63P0636 : public optdlg::mtp::MtpForm {
public:
    TfrmCfgQX63P0636();
    QComboBox *WDTSelect, *qx65p58clk, *cbbVLVR;
};
extern TfrmCfgQX63P0636* frmCfgQX63P0636;
