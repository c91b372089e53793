#pragma once
// QX63F0573 option dialog and its form Form0573, also used by TfrmCfgQX63F0543: the
// oscillator mode decides two derived fields of CO5 and the pair CO6/CO7, and the
// LVR voltage is checked against oscillator, RC frequency and CPU divider.
#include "dialogs/flash/flash_form.h"

namespace optdlg {
class Form0573 : public flash::FlashForm {
public:
    // oscm_show_default: the OSCM item shown for a slot outside "1".."6" (-1: none).
    Form0573(const char* class_name, Model owner, int oscm_show_default);
    QComboBox *WDTT, *VLVRS, *OSCM, *FCPUS, *MTP_MODE;
    QRadioButton *HIRCFS_0, *HIRCFS_1;

protected:
    void encode_extra(EncodeContext& ctx) override;
    void checks(Checks& c) override;
};
} // namespace optdlg

class TfrmCfgQX63F0573 : public optdlg::Form0573 {
public:
    TfrmCfgQX63F0573();
};
extern TfrmCfgQX63F0573* frmCfgQX63F0573;
