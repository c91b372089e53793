// MTP option dialogs with page counters, OTP/MTP modes, clock sources, erase
// modes and CPU-clock notes (QX63P02xx/03xx/05xx/06xx, QX63P23xx, QX63T4863,
// QX63P2683, QX3088, QX1133, QX1192, QX62P05xx).
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/mtp/UnitCfgQX63P0278.h"
#include "dialogs/mtp/UnitCfgQX63P0638.h"
#include "dialogs/mtp/UnitCfgQX63P0688.h"
#include "dialogs/mtp/UnitCfgQX63P0268.h"
#include "dialogs/mtp/UnitCfgQX63P0298.h"
#include "dialogs/mtp/UnitCfgQX63P0668.h"
#include "dialogs/mtp/UnitCfgQX1192.h"
#include "dialogs/mtp/UnitCfgQX1133.h"
#include "dialogs/mtp/UnitCfgQX3088.h"
#include "dialogs/mtp/UnitCfgQX63P0568.h"
#include "dialogs/mtp/UnitCfgQX63P0533.h"
#include "dialogs/mtp/UnitCfgQX63P0383.h"
#include "dialogs/mtp/UnitCfgQX63P0288.h"
#include "dialogs/mtp/UnitCfgQX63P0636.h"
#include "dialogs/mtp/UnitCfgQX63P2383.h"
#include "dialogs/mtp/UnitCfgQX63P2363.h"
#include "dialogs/mtp/UnitCfgQX63T4863.h"
#include "dialogs/mtp/UnitCfgQX63P2683.h"
#include "dialogs/mtp/UnitCfgQX62P0598.h"
#include "dialogs/mtp/UnitCfgQX62P0595.h"
#include "dialogs/mtp/UnitCfgQX62P0525.h"

namespace optdlg {

std::vector<DialogClass> mtp_dialogs() {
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
