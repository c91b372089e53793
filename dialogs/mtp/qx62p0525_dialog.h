#pragma once
// QX62P0525 option dialog: the QX62P0595 form with the internal oscillator fixed and
// a port mapping switch.
#include "dialogs/mtp/qx62p0595_dialog.h"

class TfrmCfgQX62P0525 : public optdlg::Form0595 {
public:
    TfrmCfgQX62P0525();
};
extern TfrmCfgQX62P0525* frmCfgQX62P0525;
