#pragma once
// QX1184 option dialog; TfrmCfgQX1193 runs the same code with its own LVR mode captions.
#include "dialogs/lockpage/lock_page.h"

namespace optdlg {
class Form1184 : public lockpage::LockPageDialog {
public:
    Form1184(const char* class_name, Model model, const QString& lvrslp0, const QString& lvrslp1);
    QComboBox *VLVRS, *WDTT, *FCPUS, *OSCM;
protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX1184 : public optdlg::Form1184 {
public:
    TfrmCfgQX1184();
};
extern TfrmCfgQX1184* frmCfgQX1184;
