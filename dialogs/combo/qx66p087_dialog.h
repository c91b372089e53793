#pragma once
// QX66P087 option dialog: the shared field set with both oscillators, its own LVR
// codes, RAM retention, the shown temperature trim and the low-voltage detect level.
#include "dialogs/combo/combo_dialog.h"

class TFrmCfgQX66P087 : public optdlg::combo::ComboDialog {
public:
    TFrmCfgQX66P087();
};
extern TFrmCfgQX66P087* FrmCfgQX66P087;

