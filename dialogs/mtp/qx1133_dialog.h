#pragma once
// QX1133 option dialog: warns when the reset voltage is low for the clock divider.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

class TfrmCfgQX1133 : public optdlg::OptionDialog {
public:
    TfrmCfgQX1133();
    QComboBox *VLVRS, *FCPUS;
    QRadioButton *WDTM_00, *WDTM_01, *WDTM_11, *RSTEN_0, *RSTEN_1, *ENCR_0, *ENCR_1, *LVRSLP_0, *LVRSLP_1,
        *P00RDS_0, *P00RDS_1, *P01RDS_0, *P01RDS_1, *P02RDS_0, *P02RDS_1;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX1133* frmCfgQX1133;
