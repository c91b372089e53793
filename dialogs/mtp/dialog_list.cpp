// MTP option dialogs with page counters, OTP/MTP modes, clock sources, erase
// modes and CPU-clock notes.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/mtp/qx63p0688_dialog.h"
#include "dialogs/mtp/qx63p0268_dialog.h"
#include "dialogs/mtp/qx63p0298_dialog.h"
#include "dialogs/mtp/qx63p0668_dialog.h"
#include "dialogs/mtp/qx1192_dialog.h"
#include "dialogs/mtp/qx1133_dialog.h"
#include "dialogs/mtp/qx3088_dialog.h"
#include "dialogs/mtp/qx63p0568_dialog.h"
#include "dialogs/mtp/qx63p0533_dialog.h"
#include "dialogs/mtp/qx63p0383_dialog.h"
#include "dialogs/mtp/qx63p0288_dialog.h"
#include "dialogs/mtp/qx63p0636_dialog.h"
#include "dialogs/mtp/qx63p2383_dialog.h"
#include "dialogs/mtp/qx63p2363_dialog.h"
#include "dialogs/mtp/qx63t4863_dialog.h"
#include "dialogs/mtp/qx63p2683_dialog.h"
#include "dialogs/mtp/qx62p0598_dialog.h"
#include "dialogs/mtp/qx62p0595_dialog.h"

// Form0595 with the internal oscillator fixed and
// a port mapping switch.
class TfrmCfgQX62P0525 : public optdlg::Form0595 {
public:
    // Passes false as Form0595's third argument and adds nothing else.
    TfrmCfgQX62P0525();
};
// Stays nullptr here; mtp_dialogs hands its address to the registry.
TfrmCfgQX62P0525* frmCfgQX62P0525 = nullptr;

TfrmCfgQX62P0525::TfrmCfgQX62P0525() : Form0595("TfrmCfgQX62P0525", Model::QX62P0525, false) {}

// Form0688 at its designed position and with title-bar buttons.
class TFrmCfgQX63P0278 : public optdlg::Form0688 {
public:
    // Adds to the Form0688 layout only its placement, title-bar buttons and size.
    TFrmCfgQX63P0278() : Form0688("TFrmCfgQX63P0278", Model::QX63P0278) {
        policy_.placement = optdlg::Placement::Designed;
        policy_.title_buttons = true;
        // Runs after Form0688's constructor has built the controls, then sets 659 by 455.
        resize(659, 455);
    }
};
TFrmCfgQX63P0278* FrmCfgQX63P0278 = nullptr;

// Form0688 as built, with no policy or size changes.
class TFrmCfgQX63P0638 : public optdlg::Form0688 {
public:
    TFrmCfgQX63P0638() : Form0688("TFrmCfgQX63P0638", Model::QX63P0638) {}
};
TFrmCfgQX63P0638* FrmCfgQX63P0638 = nullptr;

namespace optdlg {

// Each entry pairs a class name string with the address of that class's global pointer. The
// strings keep each class's own capitalisation, such as TFrmCfgQX63P0278 and TfrmCfgQX62P0525, as
// passed to their constructors.
std::vector<DialogClass> mtp_dialogs() {
    // A new dialog needs its header included above and one entry in this list.
    return {
        dialog_class("TFrmCfgQX63P0688", &FrmCfgQX63P0688),
        dialog_class("TFrmCfgQX63P0638", &FrmCfgQX63P0638),
        dialog_class("TFrmCfgQX63P0278", &FrmCfgQX63P0278),
        dialog_class("TFrmCfgQX63P0268", &FrmCfgQX63P0268),
        dialog_class("TFrmCfgQX63P0298", &FrmCfgQX63P0298),
        dialog_class("TFrmCfgQX63P0668", &FrmCfgQX63P0668),
        dialog_class("TfrmCfgQX1192", &frmCfgQX1192),
        dialog_class("TfrmCfgQX1133", &frmCfgQX1133),
        dialog_class("TfrmCfgQX3088", &frmCfgQX3088),
        dialog_class("TfrmCfgQX63P0568", &frmCfgQX63P0568),
        dialog_class("TFrmCfgQX63P0533", &FrmCfgQX63P0533),
        dialog_class("TFrmCfgQX63P0383", &FrmCfgQX63P0383),
        dialog_class("TFrmCfgQX63P0288", &FrmCfgQX63P0288),
        dialog_class("TfrmCfgQX63P0636", &frmCfgQX63P0636),
        dialog_class("TFrmCfgQX63P2383", &FrmCfgQX63P2383),
        dialog_class("TFrmCfgQX63P2363", &FrmCfgQX63P2363),
        dialog_class("TFrmCfgQX63T4863", &FrmCfgQX63T4863),
        dialog_class("TfrmCfgQX63P2683", &frmCfgQX63P2683),
        dialog_class("TfrmCfgQX62P0598", &frmCfgQX62P0598),
        dialog_class("TfrmCfgQX62P0595", &frmCfgQX62P0595),
        dialog_class("TfrmCfgQX62P0525", &frmCfgQX62P0525),
    };
}

} // namespace optdlg
