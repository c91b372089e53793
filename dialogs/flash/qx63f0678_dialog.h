#pragma once
// QX63F0678 option dialog (also QX1141) and its form Form0678, also used by
// TfrmCfgQX63F0678B and TfrmCfgQX63F7138: options in CO0..CO3, two LVR checks against the CPU divider.
#include "dialogs/flash/flash_form.h"

namespace optdlg {
class Form0678 : public flash::FlashForm {
public:
    Form0678(const char* class_name, Model owner);
    QComboBox *VLVRS, *WDTT, *FCPUS, *MTP_MODE;

protected:
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX63F0678 : public optdlg::Form0678 {
public:
    TfrmCfgQX63F0678();
};
extern TfrmCfgQX63F0678* frmCfgQX63F0678;
