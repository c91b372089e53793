// The compatibility and calibration dialogs that are built.
#include "dialogs/compat/UnitCfgQX65P548.h"
#include "dialogs/frame/DialogRegistry.h"


namespace optdlg {

std::vector<DialogClass> compat_dialogs() {
    return {
        dialog_class("TfrmCfgQX65P548", &frmCfgQX65P548),
    };
}

} // namespace optdlg
