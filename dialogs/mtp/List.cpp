// The MTP and late OTP dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/mtp/UnitCfgQX63P0278.h"
#include "dialogs/mtp/UnitCfgQX63P0638.h"
#include "dialogs/mtp/UnitCfgQX63P0688.h"

namespace optdlg {

std::vector<DialogClass> mtp_dialogs() {
    return {
        dialog_class("TFrmCfgQX63P0688", &FrmCfgQX63P0688),
        dialog_class("TFrmCfgQX63P0638", &FrmCfgQX63P0638),
        dialog_class("TFrmCfgQX63P0278", &FrmCfgQX63P0278),
    };
}

} // namespace optdlg
