#pragma once
// QX66P09 option dialog: the dialog of Qx66p04Dialog with its own watchdog-time list.
#include "dialogs/combo/qx66p04_dialog.h"

class TfrmCfgQX66P09 : public optdlg::combo::Qx66p04Dialog {
public:
    TfrmCfgQX66P09();
};
extern TfrmCfgQX66P09* frmCfgQX66P09;
