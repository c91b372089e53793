#pragma once
// QX62P0595 option dialog, also opened for QX1120, and TfrmCfgQX62P0525 of the
// same build without the clock-source choice. State in the numbered lock slots;
// LVR levels and dividers the clock source does not support are refused.
#include "dialogs/lockpage/lock_page.h"

namespace optdlg {
class Form0595 : public lockpage::LockPageDialog {
public:
    Form0595(const char* class_name, Model owner, bool clock_source);
    QComboBox *VLVRS, *FCPUS, *HOSCS = nullptr;

protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX62P0595 : public optdlg::Form0595 {
public:
    TfrmCfgQX62P0595();

protected:
    void show_extra() override;
};
extern TfrmCfgQX62P0595* frmCfgQX62P0595;
