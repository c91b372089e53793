// Flash option dialogs on the W553 form and the QX63F0336 set.
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/flashw553/UnitCfgQX1489.h"
#include "dialogs/flashw553/UnitCfgQX4526.h"
#include "dialogs/flashw553/UnitCfgQX63F0336.h"
#include "dialogs/flashw553/UnitCfgQX63F0356.h"
#include "dialogs/flashw553/UnitCfgQX65F7135.h"
#include "dialogs/flashw553/UnitCfgQX65F7185.h"
#include "dialogs/flashw553/UnitCfgW553.h"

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
