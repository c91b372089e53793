// Named-option, mode-switch and oscillator-mode compatibility dialogs (QX1153,
// QX65P7305/7325/7358/7395/7685, QX65P7365/7375, QX65P7505/7515/7545/7575).
#include "dialogs/compat2/qx1153_dialog.h"
#include "dialogs/compat2/qx65p7365_dialog.h"
#include "dialogs/compat2/qx65p7505_dialog.h"
#include "dialogs/compat2/qx65p7545_dialog.h"
#include "dialogs/compat2/qx65p7575_dialog.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/compat2/switch.h"


// QX65P7305 option dialog: the QX65P7325 dialog under its own name.
class TfrmCfgQX65P7305 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7305() : SwitchDialog("TfrmCfgQX65P7305", Model::QX65P7305, optdlg::SwitchModel::QX65P7325) {}
};
TfrmCfgQX65P7305* frmCfgQX65P7305 = nullptr;

// QX65P7325 option dialog: the switch form with all three compatibility boxes.
class TfrmCfgQX65P7325 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7325() : SwitchDialog("TfrmCfgQX65P7325", Model::QX65P7325, optdlg::SwitchModel::QX65P7325) {}
};
TfrmCfgQX65P7325* frmCfgQX65P7325 = nullptr;

// QX65P7358 option dialog: page, oscillator and CPU clock settings without compatibility modes.
class TfrmCfgQX65P7358 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7358() : SwitchDialog("TfrmCfgQX65P7358", Model::QX65P7358, optdlg::SwitchModel::QX65P7358) {}
};
TfrmCfgQX65P7358* frmCfgQX65P7358 = nullptr;

// QX65P7395 option dialog: the switch form with the first and third compatibility boxes.
class TfrmCfgQX65P7395 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7395() : SwitchDialog("TfrmCfgQX65P7395", Model::QX65P7395, optdlg::SwitchModel::QX65P7395) {}
};
TfrmCfgQX65P7395* frmCfgQX65P7395 = nullptr;

// QX65P7685 option dialog: drive strengths and internal clock modes; its compatibility boxes stay hidden.
class TfrmCfgQX65P7685 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7685() : SwitchDialog("TfrmCfgQX65P7685", Model::QX65P7685, optdlg::SwitchModel::QX65P7685) {}
};
TfrmCfgQX65P7685* frmCfgQX65P7685 = nullptr;

namespace optdlg {

std::vector<DialogClass> compat2_dialogs() {
    return {
        dialog_class("TfrmCfgQX65P7575", &frmCfgQX65P7575),
        dialog_class("TfrmCfgQX65P7505", &frmCfgQX65P7505),
        dialog_class("TfrmCfgQX65P7515", &frmCfgQX65P7515),
        dialog_class("TfrmCfgQX65P7545", &frmCfgQX65P7545),
        dialog_class("TfrmCfgQX65P7365", &frmCfgQX65P7365),
        dialog_class("TfrmCfgQX65P7375", &frmCfgQX65P7375),
        dialog_class("TfrmCfgQX1153", &frmCfgQX1153),
        dialog_class("TfrmCfgQX65P7395", &frmCfgQX65P7395),
        dialog_class("TfrmCfgQX65P7325", &frmCfgQX65P7325),
        dialog_class("TfrmCfgQX65P7305", &frmCfgQX65P7305),
        dialog_class("TfrmCfgQX65P7358", &frmCfgQX65P7358),
        dialog_class("TfrmCfgQX65P7685", &frmCfgQX65P7685),
    };
}

} // namespace optdlg
