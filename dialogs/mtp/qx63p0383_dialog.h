#pragma once
// QX63P0383 option dialog: OTP or MTP memory mode, watchdog time over two bytes and
// the oscillator calibration window of the parameter page.
#include "dialogs/mtp/mtp_form.h"

class TFrmCfgQX63P0383 : public optdlg::mtp::MtpForm {
public:
    TFrmCfgQX63P0383();
    QComboBox *WDTSelect, *qx65p58clk, *BORSEL, *FAS;
};
extern TFrmCfgQX63P0383* FrmCfgQX63P0383;
