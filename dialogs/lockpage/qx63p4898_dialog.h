#pragma once
// QX63P4898 option dialog; TfrmCfgQX63P0228 and TfrmCfgQX1124 run the same code.
#include "dialogs/lockpage/lock_page.h"

namespace optdlg {
class Form4898 : public lockpage::LockPageDialog {
public:
    Form4898(const char* class_name, Model model);
    QComboBox *VLVRS, *WDTT, *FCPUS;
protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX63P4898 : public optdlg::Form4898 {
public:
    TfrmCfgQX63P4898();
};
extern TfrmCfgQX63P4898* frmCfgQX63P4898;
