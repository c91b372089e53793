#pragma once
// QX63P2363 option dialog: the memory switch OTP/MTP hides the option groups in
// MTP mode; they are encoded either way.
#include "dialogs/mtp/mtp_form.h"

class TFrmCfgQX63P2363 : public optdlg::mtp::MtpForm {
public:
    TFrmCfgQX63P2363();
    void DialogSet();
    QRadioButton *OTP, *MTP;

private:
    std::vector<QWidget*> otp_only_;
};
extern TFrmCfgQX63P2363* FrmCfgQX63P2363;
