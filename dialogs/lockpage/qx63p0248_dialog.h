#pragma once
// QX63P0248 option dialog, and its layout Form0248, shared with TFrmCfgQX63P0528.
#include "dialogs/lockpage/late_lock.h"

namespace optdlg {
// ROM mode, WDT, reset pin, LVR mode, WDT time and code protection: the first four
// option bytes of both forms.
class Form0248 : public lockpage::LateLockDialog {
protected:
    Form0248(const char* class_name, Model model, const QString& reset_pin);
    QWidget* lists_ = nullptr;
};
} // namespace optdlg

class TFrmCfgQX63P0248 : public optdlg::Form0248 {
public:
    TFrmCfgQX63P0248();
    QComboBox *LVRVS, *FCPUS;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TFrmCfgQX63P0248* FrmCfgQX63P0248;
