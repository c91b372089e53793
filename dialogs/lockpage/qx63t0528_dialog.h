#pragma once
// QX63T0528 option dialog: lists only, each shown from the first character of its
// slot, every field set in place (cleared, then its value put in).
#include "dialogs/lockpage/late_lock.h"

class TfrmCfgQX63T0528 : public optdlg::lockpage::LateLockDialog {
public:
    TfrmCfgQX63T0528();
    QComboBox *WDTM, *RSTEN, *LVRMD, *LVRVS, *WDTT, *FCPUS, *ENCR, *OSCS, *SMTVS, *DRVS;
protected:
    void encode_extra(optdlg::EncodeContext& ctx) override;
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX63T0528* frmCfgQX63T0528;
