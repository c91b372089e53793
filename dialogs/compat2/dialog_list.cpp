// Named-option, mode-switch and oscillator-mode compatibility dialogs.
#include "dialogs/compat2/qx1153_dialog.h"
#include "dialogs/compat2/qx65p7365_dialog.h"
#include "dialogs/compat2/qx65p7505_dialog.h"
#include "dialogs/compat2/qx65p7545_dialog.h"
#include "dialogs/compat2/qx65p7575_dialog.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/compat2/switch.h"


// The dialog of TfrmCfgQX65P7325 under its own name.
class TfrmCfgQX65P7305 : public optdlg::SwitchDialog {
public:
    // These wrappers fix only the class name, model and SwitchLayout passed to SwitchDialog. This
    // one and TfrmCfgQX65P7325 both use ThreeBoxes.
    TfrmCfgQX65P7305() : SwitchDialog("TfrmCfgQX65P7305", Model::QX65P7305, optdlg::SwitchLayout::ThreeBoxes) {}
};
// The pointer starts null; the registration list below passes its address, not its value, to
// dialog_class.
TfrmCfgQX65P7305* frmCfgQX65P7305 = nullptr;

class TfrmCfgQX65P7325 : public optdlg::SwitchDialog {
public:
    TfrmCfgQX65P7325() : SwitchDialog("TfrmCfgQX65P7325", Model::QX65P7325, optdlg::SwitchLayout::ThreeBoxes) {}
};
TfrmCfgQX65P7325* frmCfgQX65P7325 = nullptr;

class TfrmCfgQX65P7358 : public optdlg::SwitchDialog {
public:
    // QX65P7358 takes the NoBoxes layout, unlike the ThreeBoxes pair above.
    TfrmCfgQX65P7358() : SwitchDialog("TfrmCfgQX65P7358", Model::QX65P7358, optdlg::SwitchLayout::NoBoxes) {}
};
TfrmCfgQX65P7358* frmCfgQX65P7358 = nullptr;

class TfrmCfgQX65P7395 : public optdlg::SwitchDialog {
public:
    // QX65P7395 takes the TwoBoxes layout.
    TfrmCfgQX65P7395() : SwitchDialog("TfrmCfgQX65P7395", Model::QX65P7395, optdlg::SwitchLayout::TwoBoxes) {}
};
TfrmCfgQX65P7395* frmCfgQX65P7395 = nullptr;

class TfrmCfgQX65P7685 : public optdlg::SwitchDialog {
public:
    // QX65P7685 takes the DriveModes layout.
    TfrmCfgQX65P7685() : SwitchDialog("TfrmCfgQX65P7685", Model::QX65P7685, optdlg::SwitchLayout::DriveModes) {}
};
TfrmCfgQX65P7685* frmCfgQX65P7685 = nullptr;

namespace optdlg {

// Returns twelve entries, each pairing a class-name string with the address of its instance
// pointer. Every string equals the name that the matching constructor passes to its base.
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
