#pragma once
// QX63F0863 option dialog (also QX63F0503): three option bytes with their
// complements, more fields than Form0696, and the HIRC frequency.
#include "dialogs/flash/flash_form.h"

class TFrmCfgQX63F0863 : public optdlg::flash::FlashForm {
public:
    TFrmCfgQX63F0863();
    QComboBox *FCPUS, *WDTT, *VLVRS, *MTP_MODE;
    QRadioButton *HIRCFS_0, *HIRCFS_1;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TFrmCfgQX63F0863* FrmCfgQX63F0863;
