#pragma once
// QX63P0298 option dialog, shared by QX63E0298, QX1137, QX1130 and QX4536.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

class TFrmCfgQX63P0298 : public optdlg::OptionDialog {
public:
    TFrmCfgQX63P0298();
    QRadioButton *RbQX63P0268wdtOff, *RbQX63P0268wdtOn, *RB_SMTVS0, *RB_SMTVS1, *RbQX63P0268prtOn, *RbQX63P0268prtOff;
    QComboBox *QX63P0268clk, *Com_Vlvrs;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TFrmCfgQX63P0298* FrmCfgQX63P0298;
