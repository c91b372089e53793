#pragma once
// QX69P58 option dialog: the layout of TfrmCfgQX65P548 with moved bits and the fixed 1k page.
#include "dialogs/compat/compat.h"
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

class TfrmCfgQX69P58 : public optdlg::OptionDialog {
public:
    TfrmCfgQX69P58();
    QComboBox *BORSEL, *qx65p58clk, *WDTSelect, *TEMP, *PageSelect;
    QRadioButton *CompactFeeling, *CompactEMC;
protected:
    void show_extra() override;
};
extern TfrmCfgQX69P58* frmCfgQX69P58;
