// Flash option dialogs with a programming-target block (QX63F05xx/06xx/08xx
// sets, QX1121B, QX1159B, QX1171, QX1176, QX63F7138).
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/flash/UnitCfgQX63F0508.h"
#include "dialogs/flash/UnitCfgQX63F0543.h"
#include "dialogs/flash/UnitCfgQX63F0573.h"
#include "dialogs/flash/UnitCfgQX63F0696.h"
#include "dialogs/flash/UnitCfgQX63F0833.h"
#include "dialogs/flash/UnitCfgQX63F0863.h"
#include "dialogs/flash/UnitCfgQX1121B.h"
#include "dialogs/flash/UnitCfgQX1159B.h"
#include "dialogs/flash/UnitCfgQX1171.h"
#include "dialogs/flash/UnitCfgQX1176.h"
#include "dialogs/flash/UnitCfgQX63F0506.h"
#include "dialogs/flash/UnitCfgQX63F0513.h"
#include "dialogs/flash/UnitCfgQX63F0526.h"
#include "dialogs/flash/UnitCfgQX63F0573B.h"
#include "dialogs/flash/UnitCfgQX63F0578B.h"
#include "dialogs/flash/UnitCfgQX63F0673.h"
#include "dialogs/flash/UnitCfgQX63F0673B.h"
#include "dialogs/flash/UnitCfgQX63F0678.h"
#include "dialogs/flash/UnitCfgQX63F0678B.h"
#include "dialogs/flash/UnitCfgQX63F7138.h"

namespace optdlg {

std::vector<DialogClass> flash_dialogs() {
    return {
        dialog_class("TFrmCfgQX63F0508", &FrmCfgQX63F0508),
        dialog_class("TFrmCfgQX63F0696", &FrmCfgQX63F0696),
        dialog_class("TFrmCfgQX63F0833", &FrmCfgQX63F0833),
        dialog_class("TFrmCfgQX63F0863", &FrmCfgQX63F0863),
        dialog_class("TfrmCfgQX63F0543", &frmCfgQX63F0543),
        dialog_class("TfrmCfgQX63F0573", &frmCfgQX63F0573),
        dialog_class("TfrmCfgQX1121B", &frmCfgQX1121B),
        dialog_class("TfrmCfgQX1159B", &frmCfgQX1159B),
        dialog_class("TfrmCfgQX1171", &frmCfgQX1171),
        dialog_class("TfrmCfgQX1176", &frmCfgQX1176),
        dialog_class("TfrmCfgQX63F0506", &frmCfgQX63F0506),
        dialog_class("TfrmCfgQX63F0513", &frmCfgQX63F0513),
        dialog_class("TfrmCfgQX63F0526", &frmCfgQX63F0526),
        dialog_class("TfrmCfgQX63F0573B", &frmCfgQX63F0573B),
        dialog_class("TfrmCfgQX63F0578B", &frmCfgQX63F0578B),
        dialog_class("TfrmCfgQX63F0673", &frmCfgQX63F0673),
        dialog_class("TfrmCfgQX63F0673B", &frmCfgQX63F0673B),
        dialog_class("TfrmCfgQX63F0678", &frmCfgQX63F0678),
        dialog_class("TfrmCfgQX63F0678B", &frmCfgQX63F0678B),
        dialog_class("TfrmCfgQX63F7138", &frmCfgQX63F7138),
    };
}

} // namespace optdlg
