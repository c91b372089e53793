#pragma once
// QX65P7685 option dialog: drive strengths and internal clock modes; its compatibility boxes stay hidden.
#include "dialogs/compat2/switch.h"

class TfrmCfgQX65P7685 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7685() : SwitchDialog("TfrmCfgQX65P7685", Model::QX65P7685, optdlg::SwitchModel::QX65P7685) {}
};
extern TfrmCfgQX65P7685* frmCfgQX65P7685;
