#pragma once
// QX65P7395 option dialog: compatibility boxes for QX65P7575 and QX65P7545.
#include "dialogs/compat2/switch.h"

class TfrmCfgQX65P7395 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7395() : SwitchDialog("TfrmCfgQX65P7395", Model::QX65P7395, optdlg::SwitchModel::QX65P7395) {}
};
extern TfrmCfgQX65P7395* frmCfgQX65P7395;
