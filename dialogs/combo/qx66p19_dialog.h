#pragma once
// QX66P19 option dialog: the shared field set with both oscillators, the shown
// temperature trim in byte 3 and the byte 4 boxes.
#include "dialogs/combo/combo_dialog.h"

class TFrmCfgQX66P19 : public optdlg::combo::ComboDialog {
public:
    TFrmCfgQX66P19();
};
extern TFrmCfgQX66P19* FrmCfgQX66P19;
