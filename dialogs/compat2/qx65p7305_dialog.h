#pragma once
// QX65P7305 option dialog: the QX65P7325 dialog under its own name.
#include "dialogs/compat2/switch.h"

class TfrmCfgQX65P7305 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7305() : SwitchDialog("TfrmCfgQX65P7305", Model::QX65P7305, optdlg::SwitchModel::QX65P7325) {}
};
extern TfrmCfgQX65P7305* frmCfgQX65P7305;
