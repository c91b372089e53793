#pragma once
// QX63P2383 option dialog: the memory switch OTP/MTP shows the OTP option groups or
// the MTP operation mode; every group is encoded whether shown or not, and the
// oscillator calibration window goes into the parameter page.
#include "dialogs/mtp/mtp_form.h"

#include <QLabel>

class TFrmCfgQX63P2383 : public optdlg::mtp::MtpForm {
public:
    TFrmCfgQX63P2383();
    // Shows the groups of the memory mode that is checked.
    void DialogSet();

    QRadioButton *OTP, *MTP, *MTPMode0, *MTPMode1, *MTPMode2, *MTPMode3;
    QComboBox *WDTSelect, *qx65p58clk, *BORSEL, *DSEL, *FAS;

private:
    std::vector<QWidget*> otp_only_;
    QWidget* mtp_mode_ = nullptr;
};
extern TFrmCfgQX63P2383* FrmCfgQX63P2383;
