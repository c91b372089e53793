#pragma once
// QX63P0628 option dialog, opened for QX63P0628 and QX63P0628C.
#include "dialogs/lockpage/lock_page.h"

class TfrmCfgQX63P0628 : public optdlg::lockpage::LockPageDialog {
public:
    TfrmCfgQX63P0628();
    QComboBox *VLVRS, *WDTT, *FCPUS;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX63P0628* frmCfgQX63P0628;
