// Multi-byte combo option dialogs: lists and radios over several option bytes on one
// family base, ComboDialog.
#include "dialogs/combo/qx63e33_dialog.h"
#include "dialogs/combo/qx63p0285_dialog.h"
#include "dialogs/combo/qx63p38_dialog.h"
#include "dialogs/combo/qx63p438_dialog.h"
#include "dialogs/combo/qx63p79_dialog.h"
#include "dialogs/combo/qx65p58_dialog.h"
#include "dialogs/combo/qx66p04_dialog.h"
#include "dialogs/combo/qx66p087_dialog.h"
#include "dialogs/combo/qx66p09_dialog.h"
#include "dialogs/combo/qx66p19_dialog.h"
#include "dialogs/combo/qx68p88_dialog.h"
#include "dialogs/frame/dialog_registry.h"

// The dialog of Qx63p438Dialog with an empty last clock item.
class TFrmCfgQX63P738 : public optdlg::combo::Qx63p438Dialog {
public:
    // Builds the QX63P438 field set with the clock list ending in an empty item.
    TFrmCfgQX63P738();
};
// Set to the created form through the registry entry below; null until then.
TFrmCfgQX63P738* FrmCfgQX63P738 = nullptr;

// The third argument true appends the empty item to the clock-division list.
TFrmCfgQX63P738::TFrmCfgQX63P738() : Qx63p438Dialog("TFrmCfgQX63P738", Model::QX63P738, true) {}

namespace optdlg {

std::vector<DialogClass> combo_dialogs() {
    // Each entry pairs a form class name with the address of its global pointer. The two names
    // spelled "TfrmCfg" are paired with the pointers of the same spelling.
    return {
        dialog_class("TFrmCfgQX65P58", &FrmCfgQX65P58),
        dialog_class("TFrmCfgQX63P38", &FrmCfgQX63P38),
        dialog_class("TFrmCfgQX63P79", &FrmCfgQX63P79),
        dialog_class("TFrmCfgQX63P438", &FrmCfgQX63P438),
        dialog_class("TFrmCfgQX63P738", &FrmCfgQX63P738),
        dialog_class("TFrmCfgQX63P0285", &FrmCfgQX63P0285),
        dialog_class("TFrmCfgQX63E33", &FrmCfgQX63E33),
        dialog_class("TFrmCfgQX66P087", &FrmCfgQX66P087),
        dialog_class("TFrmCfgQX66P19", &FrmCfgQX66P19),
        dialog_class("TFrmCfgQX66P04", &FrmCfgQX66P04),
        dialog_class("TfrmCfgQX66P09", &frmCfgQX66P09),
        dialog_class("TfrmCfgQX68P88", &frmCfgQX68P88),
    };
}

} // namespace optdlg
