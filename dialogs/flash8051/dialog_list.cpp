// 8051-type option dialogs of the QX28F4839 group and its relatives: complement
// pairs, protection bytes and repeated option groups.
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/flash8051/UnitCfgQX28F4839.h"
#include "dialogs/flash8051/UnitCfgQX28F4869.h"
#include "dialogs/flash8051/UnitCfgQX28F0559.h"
#include "dialogs/flash8051/UnitCfgQX28F0519.h"
#include "dialogs/flash8051/UnitCfgQR28F4356.h"
#include "dialogs/flash8051/UnitCfgQX28F4889.h"
#include "dialogs/flash8051/UnitCfgQX28F4899.h"
#include "dialogs/flash8051/UnitCfgQX28F0542.h"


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
