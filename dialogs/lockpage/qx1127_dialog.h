#pragma once
// QX1127 option dialog: radios and lists with two warnings.
#include "dialogs/lockpage/late_lock.h"

class TfrmCfgQX1127 : public optdlg::lockpage::LateLockDialog {
public:
    TfrmCfgQX1127();
    QComboBox *Page, *WDTT, *FCPUS, *VLVRS;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX1127* frmCfgQX1127;
