// MTP option dialogs kept in lock and page slots.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/lockpage/qx1184_dialog.h"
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
#include "dialogs/lockpage/qx65p2865_dialog.h"
#include "dialogs/lockpage/qx1198_dialog.h"
#include "dialogs/lockpage/qx63p2895_dialog.h"

// The body of Form7345B with its own WDT and LIRC items; CO4 bit 6 stays 1.
class TfrmCfgQX1122B : public optdlg::Form7345B {
public:
    // The class adds only a constructor; all fields, show and OK behaviour come from Form7345B.
    TfrmCfgQX1122B();
};
// Starts null; the registry list below takes this variable's address, not its value.
TfrmCfgQX1122B* frmCfgQX1122B = nullptr;

// Form7345B's third argument picks its variant: Lirc40K here, where TfrmCfgW550 passes Trims.
TfrmCfgQX1122B::TfrmCfgQX1122B() : Form7345B("TfrmCfgQX1122B", Model::QX1122B, Lirc40K) {}

// Form4898 unchanged under its own name and model, the same base as TfrmCfgQX63P0228.
class TfrmCfgQX1124 : public optdlg::Form4898 {
public:
    TfrmCfgQX1124();
};
TfrmCfgQX1124* frmCfgQX1124 = nullptr;

TfrmCfgQX1124::TfrmCfgQX1124() : Form4898("TfrmCfgQX1124", Model::QX1124) {}

// Passes true to Form1198's third parameter; TfrmCfgQX1170 passes false to drop the "LVR关闭" item.
class TfrmCfgQX1144 : public optdlg::Form1198 {
public:
    TfrmCfgQX1144();
};
TfrmCfgQX1144* frmCfgQX1144 = nullptr;

TfrmCfgQX1144::TfrmCfgQX1144() : Form1198("TfrmCfgQX1144", Model::QX1144, true) {}

// Form1198 without the "LVR关闭" item.
class TfrmCfgQX1170 : public optdlg::Form1198 {
public:
    TfrmCfgQX1170();
};
TfrmCfgQX1170* frmCfgQX1170 = nullptr;

TfrmCfgQX1170::TfrmCfgQX1170() : Form1198("TfrmCfgQX1170", Model::QX1170, false) {}

class TfrmCfgQX63P0228 : public optdlg::Form4898 {
public:
    TfrmCfgQX63P0228();
};
TfrmCfgQX63P0228* frmCfgQX63P0228 = nullptr;

TfrmCfgQX63P0228::TfrmCfgQX63P0228() : Form4898("TfrmCfgQX63P0228", Model::QX63P0228) {}

// The body of Form7345B with its trims and bad-point words shown and written, and no
// checks.
class TfrmCfgW550 : public optdlg::Form7345B {
public:
    TfrmCfgW550();
protected:
    // An empty override, so OK runs none of Form7345B's checks for this model and raises no
    // message from them.
    void checks(optdlg::Checks&) override {}
};
TfrmCfgW550* frmCfgW550 = nullptr;

TfrmCfgW550::TfrmCfgW550() : Form7345B("TfrmCfgW550", Model::W550, Trims) {}

class TfrmCfgQX1193 : public optdlg::Form1184 {
public:
    TfrmCfgQX1193();
};
TfrmCfgQX1193* frmCfgQX1193 = nullptr;

// Form1184 gets the two item texts of its LVR list from here instead of its own.
TfrmCfgQX1193::TfrmCfgQX1193()
    : Form1184("TfrmCfgQX1193", Model::QX1193, QStringLiteral("LVR始终开启"), QStringLiteral("LVR低功耗模式下关闭")) {}

namespace optdlg {

// Twenty-three entries; each name text must be spelled exactly as its class is, including the two
// "TFrmCfg" classes whose pointers begin with a capital F.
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
