#pragma once
// QX1153 option dialog, shared by QX4538.
#include "dialogs/compat2/compat_2.h"

class TfrmCfgQX1153 : public optdlg::Compat2Dialog {
public:
    TfrmCfgQX1153();
    QComboBox *WDTSelect, *qx65p58clk, *BORSEL;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX1153* frmCfgQX1153;
