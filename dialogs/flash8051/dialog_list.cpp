// 8051-type option dialogs of the QX28F4839 group and its relatives: complement
// pairs, protection bytes and repeated option groups.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flash8051/qx28f4839_dialog.h"
#include "dialogs/flash8051/qx28f4869_dialog.h"
#include "dialogs/flash8051/qx28f0559_dialog.h"
#include "dialogs/flash8051/qx28f0519_dialog.h"
#include "dialogs/flash8051/qr28f4356_dialog.h"
#include "dialogs/flash8051/qx28f4889_dialog.h"
#include "dialogs/flash8051/qx28f4899_dialog.h"
#include "dialogs/flash8051/qx28f0542_dialog.h"


namespace optdlg {

std::vector<DialogClass> flash8051_dialogs() {
    return {
        dialog_class("TFrmCfgQX28F4839", &FrmCfgQX28F4839),
        dialog_class("TFrmCfgQX28F4869", &FrmCfgQX28F4869),
        dialog_class("TFrmCfgQX28F0559", &FrmCfgQX28F0559),
        dialog_class("TFrmCfgQX28F0519", &FrmCfgQX28F0519),
        dialog_class("TFrmCfgQR28F4356", &FrmCfgQR28F4356),
        dialog_class("TFrmCfgQX28F4889", &FrmCfgQX28F4889),
        dialog_class("TFrmCfgQX28F4899", &FrmCfgQX28F4899),
        dialog_class("TFrmCfgQX28F0542", &FrmCfgQX28F0542),
    };
}

} // namespace optdlg
