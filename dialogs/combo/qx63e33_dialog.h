#pragma once
// QX63E33 option dialog: the shared field set with separate data-area and
// program-area protection, both in both copies.
#include "dialogs/combo/combo_dialog.h"

class TFrmCfgQX63E33 : public optdlg::combo::ComboDialog {
public:
    TFrmCfgQX63E33();
};
extern TFrmCfgQX63E33* FrmCfgQX63E33;
