// MTP option dialogs kept in lock and page slots (QX1124, QX1184/QX1193, QX1198
// set, QX63P0228/0628/4898, QX63P0248/0528, QX1163/QX1127/QX63T0528,
// QX65P7345/7315/4875, QX65P7325B/7345B, QX1122B, W550, QX65P2865).
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/lockpage/UnitCfgQX1124.h"
#include "dialogs/lockpage/UnitCfgQX1184.h"
#include "dialogs/lockpage/UnitCfgQX1193.h"
#include "dialogs/lockpage/UnitCfgQX63P0228.h"
#include "dialogs/lockpage/UnitCfgQX63P0628.h"
#include "dialogs/lockpage/UnitCfgQX63P4898.h"
#include "dialogs/lockpage/UnitCfgQX63P0248.h"
#include "dialogs/lockpage/UnitCfgQX63P0528.h"
#include "dialogs/lockpage/UnitCfgQX1163.h"
#include "dialogs/lockpage/UnitCfgQX1127.h"
#include "dialogs/lockpage/UnitCfgQX63T0528.h"
#include "dialogs/lockpage/UnitCfgQX65P7345.h"
#include "dialogs/lockpage/UnitCfgQX65P7315.h"
#include "dialogs/lockpage/UnitCfgQX65P4875.h"
#include "dialogs/lockpage/UnitCfgQX65P7325B.h"
#include "dialogs/lockpage/UnitCfgQX65P7345B.h"
#include "dialogs/lockpage/UnitCfgQX1122B.h"
#include "dialogs/lockpage/UnitCfgW550.h"
#include "dialogs/lockpage/UnitCfgQX65P2865.h"
#include "dialogs/lockpage/UnitCfgQX1198.h"
#include "dialogs/lockpage/UnitCfgQX1144.h"
#include "dialogs/lockpage/UnitCfgQX1170.h"
#include "dialogs/lockpage/UnitCfgQX63P2895.h"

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
