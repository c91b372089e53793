#pragma once
// QX65P7325 option dialog: compatibility boxes for QX65P7575, QX65P7505 and QX65P7545.
#include "dialogs/compat2/switch.h"

class TfrmCfgQX65P7325 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7325() : SwitchDialog("TfrmCfgQX65P7325", Model::QX65P7325, optdlg::SwitchModel::QX65P7325) {}
};
extern TfrmCfgQX65P7325* frmCfgQX65P7325;
