// Flash option dialogs with a programming-target block (QX63F05xx/06xx/08xx
// sets, QX1121B, QX1159B, QX1171, QX1176, QX63F7138).
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flash/qx63f0508_dialog.h"
#include "dialogs/flash/qx63f0543_dialog.h"
#include "dialogs/flash/qx63f0573_dialog.h"
#include "dialogs/flash/qx63f0696_dialog.h"
#include "dialogs/flash/qx63f0833_dialog.h"
#include "dialogs/flash/qx63f0863_dialog.h"
#include "dialogs/flash/qx1121b_dialog.h"
#include "dialogs/flash/qx1159b_dialog.h"
#include "dialogs/flash/qx1171_dialog.h"
#include "dialogs/flash/qx1176_dialog.h"
#include "dialogs/flash/qx63f0506_dialog.h"
#include "dialogs/flash/qx63f0513_dialog.h"
#include "dialogs/flash/qx63f0526_dialog.h"
#include "dialogs/flash/qx63f0573b_dialog.h"
#include "dialogs/flash/qx63f0578b_dialog.h"
#include "dialogs/flash/qx63f0673_dialog.h"
#include "dialogs/flash/qx63f0673b_dialog.h"
#include "dialogs/flash/qx63f0678_dialog.h"
#include "dialogs/flash/qx63f0678b_dialog.h"
#include "dialogs/flash/qx63f7138_dialog.h"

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
