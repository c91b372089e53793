#pragma once
// QX63P2895 option dialog: OTP ROM mode fixed; LVR levels too low for the chosen
// clock divider are refused.
#include "dialogs/lockpage/lock_page.h"

class TfrmCfgQX63P2895 : public optdlg::lockpage::LockPageDialog {
public:
    TfrmCfgQX63P2895();
    QComboBox *WDT, *VLVRS, *WDTT, *FCPUS, *IRDRV;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX63P2895* frmCfgQX63P2895;
