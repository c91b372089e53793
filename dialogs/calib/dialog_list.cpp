// Option dialogs with the IRC calibration group and its engineering boxes.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/calib/qx35p53b_dialog.h"
#include "dialogs/calib/qx85p58_dialog.h"
#include "dialogs/calib/qx85p88_dialog.h"

namespace optdlg {

std::vector<DialogClass> calib_dialogs() {
    return {
        dialog_class("TfrmCfgQX85P58", &frmCfgQX85P58),
        dialog_class("TFrmCfgQX85P88", &FrmCfgQX85P88),
        dialog_class("TFrmCfgQX35P53B", &FrmCfgQX35P53B),
        dialog_class("TFrmCfgQX35P59", &FrmCfgQX35P59),
        dialog_class("TFrmCfgQX85P04", &FrmCfgQX85P04),
    };
}

} // namespace optdlg
