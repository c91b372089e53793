#pragma once
// QX1176 option dialog: options in CO0..CO3, a one-bit watchdog mode, the HIRC
// frequency list and no checks.
#include "dialogs/flash/flash_form.h"

class TfrmCfgQX1176 : public optdlg::flash::FlashForm {
public:
    TfrmCfgQX1176();
    QComboBox *LVRVS, *WDTT, *HIRC_FQS, *MTP_MODE;
};
extern TfrmCfgQX1176* frmCfgQX1176;
