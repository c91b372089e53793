#pragma once
// QX65P7395 option dialog: the switch form with the first and third compatibility boxes.
#include "dialogs/compat2/switch.h"

class TfrmCfgQX65P7395 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7395() : SwitchDialog("TfrmCfgQX65P7395", Model::QX65P7395, optdlg::SwitchModel::QX65P7395) {}
};
extern TfrmCfgQX65P7395* frmCfgQX65P7395;
