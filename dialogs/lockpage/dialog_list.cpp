// MTP option dialogs kept in lock and page slots (QX1124, QX1184/QX1193, QX1198
// set, QX63P0228/0628/4898, QX63P0248/0528, QX1163/QX1127/QX63T0528,
// QX65P7345/7315/4875, QX65P7325B/7345B, QX1122B, W550, QX65P2865).
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/lockpage/qx1124_dialog.h"
#include "dialogs/lockpage/qx1184_dialog.h"
#include "dialogs/lockpage/qx1193_dialog.h"
#include "dialogs/lockpage/qx63p0228_dialog.h"
#include "dialogs/lockpage/qx63p0628_dialog.h"
#include "dialogs/lockpage/qx63p4898_dialog.h"
#include "dialogs/lockpage/qx63p0248_dialog.h"
#include "dialogs/lockpage/qx63p0528_dialog.h"
#include "dialogs/lockpage/qx1163_dialog.h"
#include "dialogs/lockpage/qx1127_dialog.h"
#include "dialogs/lockpage/qx63t0528_dialog.h"
#include "dialogs/lockpage/qx65p7345_dialog.h"
#include "dialogs/lockpage/qx65p7315_dialog.h"
#include "dialogs/lockpage/qx65p4875_dialog.h"
#include "dialogs/lockpage/qx65p7325b_dialog.h"
#include "dialogs/lockpage/qx65p7345b_dialog.h"
#include "dialogs/lockpage/qx1122b_dialog.h"
#include "dialogs/lockpage/w550_dialog.h"
#include "dialogs/lockpage/qx65p2865_dialog.h"
#include "dialogs/lockpage/qx1198_dialog.h"
#include "dialogs/lockpage/qx1144_dialog.h"
#include "dialogs/lockpage/qx1170_dialog.h"
#include "dialogs/lockpage/qx63p2895_dialog.h"

namespace optdlg {

std::vector<DialogClass> lockpage_dialogs() {
    return {
        dialog_class("TfrmCfgQX1184", &frmCfgQX1184),
        dialog_class("TfrmCfgQX1193", &frmCfgQX1193),
        dialog_class("TfrmCfgQX63P4898", &frmCfgQX63P4898),
        dialog_class("TfrmCfgQX63P0228", &frmCfgQX63P0228),
        dialog_class("TfrmCfgQX1124", &frmCfgQX1124),
        dialog_class("TfrmCfgQX63P0628", &frmCfgQX63P0628),
        dialog_class("TFrmCfgQX63P0248", &FrmCfgQX63P0248),
        dialog_class("TFrmCfgQX63P0528", &FrmCfgQX63P0528),
        dialog_class("TfrmCfgQX1163", &frmCfgQX1163),
        dialog_class("TfrmCfgQX1127", &frmCfgQX1127),
        dialog_class("TfrmCfgQX63T0528", &frmCfgQX63T0528),
        dialog_class("TfrmCfgQX65P7345", &frmCfgQX65P7345),
        dialog_class("TfrmCfgQX65P7315", &frmCfgQX65P7315),
        dialog_class("TfrmCfgQX65P4875", &frmCfgQX65P4875),
        dialog_class("TfrmCfgQX65P7325B", &frmCfgQX65P7325B),
        dialog_class("TfrmCfgQX65P7345B", &frmCfgQX65P7345B),
        dialog_class("TfrmCfgQX1122B", &frmCfgQX1122B),
        dialog_class("TfrmCfgW550", &frmCfgW550),
        dialog_class("TfrmCfgQX65P2865", &frmCfgQX65P2865),
        dialog_class("TfrmCfgQX1198", &frmCfgQX1198),
        dialog_class("TfrmCfgQX1144", &frmCfgQX1144),
        dialog_class("TfrmCfgQX1170", &frmCfgQX1170),
        dialog_class("TfrmCfgQX63P2895", &frmCfgQX63P2895),
    };
}

} // namespace optdlg
