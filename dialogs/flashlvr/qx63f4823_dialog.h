#pragma once
// QX63F4823 option dialog and its form Form4823, also used by TfrmCfgQX63F4828 and
// TfrmCfgQX9553: options
// in CO0..CO5 on lock9..lock15 and page0..page5, with the LVR voltages each clock
// divider allows.
#include "dialogs/flashlvr/lvr_form.h"

namespace optdlg {
class Form4823 : public flashlvr::LvrForm {
public:
    Form4823(const char* class_name, Model model);
    QComboBox *WDTT, *FCPUS, *LVRVS, *MTP_MODE;

protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX63F4823 : public optdlg::Form4823 {
public:
    TfrmCfgQX63F4823();
};
extern TfrmCfgQX63F4823* frmCfgQX63F4823;
