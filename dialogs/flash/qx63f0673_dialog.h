#pragma once
// QX63F0673 option dialog and its form Form0673, also used by TfrmCfgQX63F0673B: options from CO2
// on, list slots holding the field's bit pattern plus one, op-amp enable in CO5.
#include "dialogs/flash/flash_form.h"

namespace optdlg {
class Form0673 : public flash::FlashForm {
public:
    Form0673(const char* class_name, Model model);
    QComboBox *VLVRS, *WDTT, *FCPUS, *MTP_MODE;

protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX63F0673 : public optdlg::Form0673 {
public:
    TfrmCfgQX63F0673();
};
extern TfrmCfgQX63F0673* frmCfgQX63F0673;
