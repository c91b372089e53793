// Flash option dialogs with LVR rules (QX63F4823 set, QN1118 and QX1102) and J655.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flashlvr/qx63f4823_dialog.h"
#include "dialogs/flashlvr/qx63f4828_dialog.h"
#include "dialogs/flashlvr/qx9553_dialog.h"
#include "dialogs/flashlvr/qx1102_dialog.h"
#include "dialogs/flashlvr/qn1118_dialog.h"
#include "dialogs/flashlvr/j655_dialog.h"

namespace optdlg {

std::vector<DialogClass> flashlvr_dialogs() {
    return {
        dialog_class("TfrmCfgQX63F4823", &frmCfgQX63F4823),
        dialog_class("TfrmCfgQX63F4828", &frmCfgQX63F4828),
        dialog_class("TfrmCfgQX9553", &frmCfgQX9553),
        dialog_class("TfrmCfgQX1102", &frmCfgQX1102),
        dialog_class("TfrmCfgQN1118", &frmCfgQN1118),
        dialog_class("TfrmCfgJ655", &frmCfgJ655),
    };
}

} // namespace optdlg
