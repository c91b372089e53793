#pragma once
// QX63F0513 option dialog and its four-byte form Form0513, also used by the classes
// declared in this folder's dialog list: options in CO0..CO3 on lock14, lock15 and page0..page7,
// with two LVR checks against the CPU divider.
#include "dialogs/flash/flash_form.h"

namespace optdlg {
class Form0513 : public flash::FlashForm {
public:
    Form0513(const char* class_name, Model model);
    QComboBox *WDTT, *FCPUS, *LVRVS, *MTP_MODE;

protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX63F0513 : public optdlg::Form0513 {
public:
    TfrmCfgQX63F0513();
};
extern TfrmCfgQX63F0513* frmCfgQX63F0513;
