#pragma once
// QX1122B option dialog: the QX65P7345B body with its own WDT and LIRC items; CO4
// bit 6 stays 1.
#include "dialogs/lockpage/qx65p7345b_dialog.h"

class TfrmCfgQX1122B : public optdlg::Form7345B {
public:
    TfrmCfgQX1122B();
};
extern TfrmCfgQX1122B* frmCfgQX1122B;
