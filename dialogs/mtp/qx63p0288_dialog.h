#pragma once
// QX63P0288 option dialog: memory mode, reset voltage codes from 0000 and 0110 up,
// and the oscillator calibration window of the parameter page.
#include "dialogs/mtp/mtp_form.h"

class TFrmCfgQX63P0288 : public optdlg::mtp::MtpForm {
public:
    TFrmCfgQX63P0288();
    QComboBox *WDTSelect, *qx65p58clk, *BORSEL, *FAS;
};
extern TFrmCfgQX63P0288* FrmCfgQX63P0288;
