#pragma once
// QX63P0533 option dialog: programming count and pass counter, watchdog time over
// two bytes, drive strength and the OTP low-power switch.
#include "dialogs/mtp/mtp_form.h"

class TFrmCfgQX63P0533 : public optdlg::mtp::MtpForm {
public:
    TFrmCfgQX63P0533();
    QComboBox *Page, *Pages, *WDTSelect, *qx65p58clk, *BORSEL, *FAS;
};
extern TFrmCfgQX63P0533* FrmCfgQX63P0533;
