#pragma once
// QX63F0543 option dialog (also QX1121), on the QX63F0573 form; its oscillator list
// starts on the first item.
#include "dialogs/flash/qx63f0573_dialog.h"

class TfrmCfgQX63F0543 : public optdlg::Form0573 {
public:
    TfrmCfgQX63F0543();
};
extern TfrmCfgQX63F0543* frmCfgQX63F0543;
