#pragma once
// QX65P7345B option dialog and its list body Form7345B, also used by TfrmCfgQX1122B and
// TfrmCfgW550.
#include "dialogs/lockpage/late_lock.h"

namespace optdlg {
class Form7345B : public lockpage::LateLockDialog {
public:
    // Standard (CO4 held fixed); the 40K/80K LIRC and its WDT times; the trims and
    // bad-point words shown and written.
    enum Variant { Standard, Lirc40K, Trims };
    QComboBox *LVRVS, *OSCM, *HIRCDS;
protected:
    Form7345B(const char* class_name, Model model, Variant variant);
    // The LVR combinations refused with the HIRC post-divider as system clock.
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX65P7345B : public optdlg::Form7345B {
public:
    TfrmCfgQX65P7345B();
};
extern TfrmCfgQX65P7345B* frmCfgQX65P7345B;
