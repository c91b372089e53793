#pragma once
// QX65P7575 option dialog, shared by QX4589 (reached through its password lock).
#include "dialogs/compat2/compat_2.h"

class TfrmCfgQX65P7575 : public optdlg::Compat2Dialog {
public:
    TfrmCfgQX65P7575();
    QComboBox *cbbVLVR, *WDTSelect, *OSCM, *FAS;
    QRadioButton *rbMCU0, *rbMCU1;
protected:
    void show_extra() override;
};
extern TfrmCfgQX65P7575* frmCfgQX65P7575;
