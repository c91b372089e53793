#pragma once
// QX65P7365 and QX65P7375 option dialogs: one form. Both write the pin-map block of
// the page and the IRC calibration window straight into the parameter page;
// QX65P7375 always programs the page of the first MTP pass.
#include "dialogs/compat2/compat_2.h"

namespace optdlg {
class Named7365Dialog : public Compat2Dialog {
public:
    Named7365Dialog(const char* class_name, Model model, bool fixed_page);
    QComboBox *Page, *VLVRS, *WDTSelect, *FAS;
    QRadioButton *rbMCU0, *rbMCU1, *rbMCU2;
protected:
    void checks(Checks& c) override;
    void show_extra() override;
};
} // namespace optdlg

class TfrmCfgQX65P7365 : public optdlg::Named7365Dialog {
public:
    TfrmCfgQX65P7365();
};
class TfrmCfgQX65P7375 : public optdlg::Named7365Dialog {
public:
    TfrmCfgQX65P7375();
};
extern TfrmCfgQX65P7365* frmCfgQX65P7365;
extern TfrmCfgQX65P7375* frmCfgQX65P7375;
