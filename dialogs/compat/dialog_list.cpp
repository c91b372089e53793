// Compatibility option dialogs with calibration windows and page x clock tables.
#include "dialogs/compat/qx65p548_dialog.h"
#include "dialogs/compat/qx66p887_dialog.h"
#include "dialogs/compat/qx69p58_dialog.h"
#include "dialogs/compat/qxa305_dialog.h"
#include "dialogs/frame/dialog_registry.h"


namespace optdlg {

std::vector<DialogClass> compat_dialogs() {
    return {
        dialog_class("TfrmCfgQX65P548", &frmCfgQX65P548),
        dialog_class("TfrmCfgQX69P58", &frmCfgQX69P58),
        dialog_class("TfrmCfgQX66P887", &frmCfgQX66P887),
        dialog_class("TfrmCfgQXA305", &frmCfgQXA305),
    };
}

} // namespace optdlg
