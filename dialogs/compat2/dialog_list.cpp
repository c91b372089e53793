// Named-option, mode-switch and oscillator-mode compatibility dialogs (QX1153,
// QX65P7305/7325/7358/7395/7685, QX65P7365/7375, QX65P7505/7515/7545/7575).
#include "dialogs/compat2/qx1153_dialog.h"
#include "dialogs/compat2/qx65p7365_dialog.h"
#include "dialogs/compat2/qx65p7505_dialog.h"
#include "dialogs/compat2/qx65p7305_dialog.h"
#include "dialogs/compat2/qx65p7325_dialog.h"
#include "dialogs/compat2/qx65p7358_dialog.h"
#include "dialogs/compat2/qx65p7395_dialog.h"
#include "dialogs/compat2/qx65p7685_dialog.h"
#include "dialogs/compat2/qx65p7545_dialog.h"
#include "dialogs/compat2/qx65p7575_dialog.h"
#include "dialogs/frame/dialog_registry.h"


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
