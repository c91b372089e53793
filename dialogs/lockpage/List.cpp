// The lock and page slot dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/lockpage/UnitCfgQX1124.h"
#include "dialogs/lockpage/UnitCfgQX1184.h"
#include "dialogs/lockpage/UnitCfgQX1193.h"
#include "dialogs/lockpage/UnitCfgQX63P0228.h"
#include "dialogs/lockpage/UnitCfgQX63P0628.h"
#include "dialogs/lockpage/UnitCfgQX63P4898.h"
#include "dialogs/lockpage/UnitCfgQX1198.h"
#include "dialogs/lockpage/UnitCfgQX1144.h"
#include "dialogs/lockpage/UnitCfgQX1170.h"
#include "dialogs/lockpage/UnitCfgQX63P2895.h"

namespace optdlg {

// Each entry pairs a dialog's class-name text with the address of its global pointer rather than
// the pointer's value, so the entry still refers to the variable while that pointer is null.
std::vector<DialogClass> lockpage_dialogs() {
    // Ten lock and page dialogs, in this order; a class missing here gets no entry in the vector
    // this function returns.
    return {
        dialog_class("TfrmCfgQX1184", &frmCfgQX1184),
        dialog_class("TfrmCfgQX1193", &frmCfgQX1193),
        dialog_class("TfrmCfgQX63P4898", &frmCfgQX63P4898),
        dialog_class("TfrmCfgQX63P0228", &frmCfgQX63P0228),
        dialog_class("TfrmCfgQX1124", &frmCfgQX1124),
        dialog_class("TfrmCfgQX63P0628", &frmCfgQX63P0628),
        dialog_class("TfrmCfgQX1198", &frmCfgQX1198),
        dialog_class("TfrmCfgQX1144", &frmCfgQX1144),
        dialog_class("TfrmCfgQX1170", &frmCfgQX1170),
        dialog_class("TfrmCfgQX63P2895", &frmCfgQX63P2895),
    };
}

} // namespace optdlg
