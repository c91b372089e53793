#pragma once
// QX1192 option dialog: the allowed reset voltages depend on divider and LDO voltage.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

class TfrmCfgQX1192 : public optdlg::OptionDialog {
public:
    TfrmCfgQX1192();
    QComboBox *VLVRS, *FCPUS;
    QRadioButton *RSTEN_0, *RSTEN_1, *ENCR_0, *ENCR_1, *LVRSLP_0, *LVRSLP_1, *RDPORT_0, *RDPORT_1, *DBGPIN_0,
        *DBGPIN_1, *DBGPIN10, *DBGPIN11, *HOSCS_0, *HOSCS_1, *LDOVS_0, *LDOVS_1;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX1192* frmCfgQX1192;
