// Flash option dialogs on the W553 form and the QX63F0336 set.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flashw553/qx1489_dialog.h"
#include "dialogs/flashw553/qx4526_dialog.h"
#include "dialogs/flashw553/qx63f0336_dialog.h"
#include "dialogs/flashw553/qx63f0356_dialog.h"
#include "dialogs/flashw553/qx65f7135_dialog.h"
#include "dialogs/flashw553/qx65f7185_dialog.h"
#include "dialogs/flashw553/w553_dialog.h"

namespace optdlg {

std::vector<DialogClass> flashw553_dialogs() {
    return {
        dialog_class("TfrmCfgW553", &frmCfgW553),
        dialog_class("TfrmCfgQX1489", &frmCfgQX1489),
        dialog_class("TfrmCfgQX65F7185", &frmCfgQX65F7185),
        dialog_class("TfrmCfgQX65F7135", &frmCfgQX65F7135),
        dialog_class("TfrmCfgQX63F0336", &frmCfgQX63F0336),
        dialog_class("TfrmCfgQX63F0356", &frmCfgQX63F0356),
        dialog_class("TfrmCfgQX4526", &frmCfgQX4526),
    };
}

} // namespace optdlg
