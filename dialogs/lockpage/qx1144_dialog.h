#pragma once
// QX1144 option dialog: the QX1198 form.
#include "dialogs/lockpage/qx1198_dialog.h"

class TfrmCfgQX1144 : public optdlg::Form1198 {
public:
    TfrmCfgQX1144();
};
extern TfrmCfgQX1144* frmCfgQX1144;
