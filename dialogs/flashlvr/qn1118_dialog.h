#pragma once
// QN1118 option dialog, shared by RHL54 and RHL57: options in CO6..CO8 on lock8,
// lock12..lock14 and page2..page4, with one LVR voltage refused for the fastest clock.
#include "dialogs/flashlvr/lvr_form.h"

class TfrmCfgQN1118 : public optdlg::flashlvr::LvrForm {
public:
    TfrmCfgQN1118();
    QComboBox *WDTT, *FCPUS, *LVRVS, *MTP_MODE;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQN1118* frmCfgQN1118;
