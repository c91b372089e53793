#pragma once
// QX1170 option dialog: the QX1198 form without the "LVR关闭" item.
#include "dialogs/lockpage/qx1198_dialog.h"

class TfrmCfgQX1170 : public optdlg::Form1198 {
public:
    TfrmCfgQX1170();
};
extern TfrmCfgQX1170* frmCfgQX1170;
