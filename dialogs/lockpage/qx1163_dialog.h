#pragma once
// QX1163 option dialog: radios and lists, two warnings, and the UIDB word in two
// hexadecimal edits.
#include "dialogs/lockpage/late_lock.h"

class TfrmCfgQX1163 : public optdlg::lockpage::LateLockDialog {
public:
    TfrmCfgQX1163();
    QComboBox *Page, *VLVRS, *WDTT, *FCPUS;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX1163* frmCfgQX1163;
