// The flash dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/flash/UnitCfgQX63F0508.h"
#include "dialogs/flash/UnitCfgQX63F0543.h"
#include "dialogs/flash/UnitCfgQX63F0573.h"
#include "dialogs/flash/UnitCfgQX63F0696.h"
#include "dialogs/flash/UnitCfgQX63F0833.h"
#include "dialogs/flash/UnitCfgQX63F0863.h"

namespace optdlg {

// Returns six flash dialogs. Each name string is paired with the address of its global instance
// pointer, and each name matches its class name, including the TFrm or Tfrm case.
std::vector<DialogClass> flash_dialogs() {
    return {
        dialog_class("TFrmCfgQX63F0508", &FrmCfgQX63F0508),
        dialog_class("TFrmCfgQX63F0696", &FrmCfgQX63F0696),
        dialog_class("TFrmCfgQX63F0833", &FrmCfgQX63F0833),
        dialog_class("TFrmCfgQX63F0863", &FrmCfgQX63F0863),
        dialog_class("TfrmCfgQX63F0543", &frmCfgQX63F0543),
        dialog_class("TfrmCfgQX63F0573", &frmCfgQX63F0573),
    };
}

} // namespace optdlg
