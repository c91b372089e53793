#pragma once
// QX65P7325 option dialog: the switch form with all three compatibility boxes.
#include "dialogs/compat2/switch.h"

class TfrmCfgQX65P7325 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7325() : SwitchDialog("TfrmCfgQX65P7325", Model::QX65P7325, optdlg::SwitchModel::QX65P7325) {}
};
extern TfrmCfgQX65P7325* frmCfgQX65P7325;
