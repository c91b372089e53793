// Multi-byte combo option dialogs: lists and radios over several option bytes,
// one family base (QX63P38, QX63P438/QX63P738, QX63P79, QX65P58, QX63P0285,
// QX63E33, QX66P19, QX66P04/QX66P09, QX66P087, QX68P88).
#include "dialogs/combo/UnitCfgQX63E33.h"
#include "dialogs/combo/UnitCfgQX63P0285.h"
#include "dialogs/combo/UnitCfgQX63P38.h"
#include "dialogs/combo/UnitCfgQX63P438.h"
#include "dialogs/combo/UnitCfgQX63P738.h"
#include "dialogs/combo/UnitCfgQX63P79.h"
#include "dialogs/combo/UnitCfgQX65P58.h"
#include "dialogs/combo/UnitCfgQX66P04.h"
#include "dialogs/combo/UnitCfgQX66P087.h"
#include "dialogs/combo/UnitCfgQX66P09.h"
#include "dialogs/combo/UnitCfgQX66P19.h"
#include "dialogs/combo/UnitCfgQX68P88.h"
#include "dialogs/frame/DialogRegistry.h"

namespace optdlg {

std::vector<DialogClass> combo_dialogs() {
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
