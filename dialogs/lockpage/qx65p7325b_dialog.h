#pragma once
// QX65P7325B option dialog: lists only, with a 32768 Hz crystal oscillator choice.
#include "dialogs/lockpage/late_lock.h"

class TfrmCfgQX65P7325B : public optdlg::lockpage::LateLockDialog {
public:
    TfrmCfgQX65P7325B();
    QComboBox *LVRVS, *HIRCDS, *OSCM;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX65P7325B* frmCfgQX65P7325B;
