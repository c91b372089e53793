#pragma once
// QX1198 option dialog; TfrmCfgQX1144 runs the same form, TfrmCfgQX1170 a reduced one whose LVR
// list lacks "LVR关闭". Low LVR levels for fast clock dividers are warned about.
#include "dialogs/lockpage/lock_page.h"

namespace optdlg {
class Form1198 : public lockpage::LockPageDialog {
public:
    Form1198(const char* class_name, Model model, bool lvr_off_item);
    QComboBox *Page, *WDT, *VLVRS, *WDTT, *FCPUS, *IRDRV;
    QLineEdit* LXTCAL;

protected:
    void checks(Checks& c) override;

private:
    bool lvr_off_item_;
};
} // namespace optdlg

class TfrmCfgQX1198 : public optdlg::Form1198 {
public:
    TfrmCfgQX1198();
};
extern TfrmCfgQX1198* frmCfgQX1198;
