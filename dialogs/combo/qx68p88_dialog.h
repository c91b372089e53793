#pragma once
// QX68P88 option dialog: most fields in option byte 0, fixed switch drive rate,
// VDSEL and trim bits, the IROUT drive current and the IRC calibration window.
#include "dialogs/combo/combo_dialog.h"

class TfrmCfgQX68P88 : public optdlg::combo::ComboDialog {
public:
    TfrmCfgQX68P88();
};
extern TfrmCfgQX68P88* frmCfgQX68P88;
