#pragma once
// QX63P0285 option dialog: the shared field set with the protection bit in both copies.
#include "dialogs/combo/combo_dialog.h"

class TFrmCfgQX63P0285 : public optdlg::combo::ComboDialog {
public:
    TFrmCfgQX63P0285();
};
extern TFrmCfgQX63P0285* FrmCfgQX63P0285;
