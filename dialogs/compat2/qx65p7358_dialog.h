#pragma once
// QX65P7358 option dialog: page, oscillator and CPU clock settings without compatibility modes.
#include "dialogs/compat2/switch.h"

class TfrmCfgQX65P7358 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7358() : SwitchDialog("TfrmCfgQX65P7358", Model::QX65P7358, optdlg::SwitchModel::QX65P7358) {}
};
extern TfrmCfgQX65P7358* frmCfgQX65P7358;
