#pragma once
// QX66P04 and QX66P09 option dialogs: one dialog in two classes (they differ in the
// watchdog-time list), with the high-frequency oscillator, RAM supply, crystal mode,
// IROUT drive current and the IRC calibration window.
#include "dialogs/combo/combo_dialog.h"

namespace optdlg::combo {
class Qx66p04Dialog : public ComboDialog {
protected:
    Qx66p04Dialog(const char* class_name, Model model, const QStringList& wdt_list);
};
} // namespace optdlg::combo

class TFrmCfgQX66P04 : public optdlg::combo::Qx66p04Dialog {
public:
    TFrmCfgQX66P04();
};
extern TFrmCfgQX66P04* FrmCfgQX66P04;
