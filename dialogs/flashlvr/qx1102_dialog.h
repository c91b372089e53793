#pragma once
// QX1102 option dialog: options in CO4..CO6 on lock8..lock15, page1 and page2, fixed
// bytes over CO0..CO21, and a note when the LVR voltage is low for the clock divider.
#include "dialogs/flashlvr/lvr_form.h"

class TfrmCfgQX1102 : public optdlg::flashlvr::LvrForm {
public:
    TfrmCfgQX1102();
    QComboBox *WDTT, *FCPUS, *LVRVS, *MTP_MODE;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX1102* frmCfgQX1102;
