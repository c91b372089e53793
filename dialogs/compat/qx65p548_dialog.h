#pragma once
// QX65P548 option dialog: compatibility choice and the RC calibration window.
#include "dialogs/compat/compat.h"
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

class TfrmCfgQX65P548 : public optdlg::OptionDialog {
public:
    TfrmCfgQX65P548();
    QComboBox *BORSEL, *qx65p58clk, *WDTSelect, *TEMP;
    QRadioButton *CompactFeeling, *CompactEMC;
protected:
    void show_extra() override;
};
extern TfrmCfgQX65P548* frmCfgQX65P548;
