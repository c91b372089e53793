#pragma once
// QX63F0506 option dialog and its form Form0506, also used by TfrmCfgQX1159B: options from CO2 on,
// list slots holding the field's bit pattern plus one, checks on divider, HIRC
// frequency and LVR.
#include "dialogs/flash/flash_form.h"

namespace optdlg {
class Form0506 : public flash::FlashForm {
public:
    Form0506(const char* class_name, Model model);
    QComboBox *VLVRS, *WDTT, *FCPUS, *MTP_MODE;
    QRadioButton *HIRCFS_0, *HIRCFS_1;

protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX63F0506 : public optdlg::Form0506 {
public:
    TfrmCfgQX63F0506();
};
extern TfrmCfgQX63F0506* frmCfgQX63F0506;
