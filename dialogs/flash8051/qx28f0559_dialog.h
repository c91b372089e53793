#pragma once
// QX28F0559 option dialog on the QX28F4839 form.
#include "dialogs/flash8051/qx28f4839_dialog.h"

class TFrmCfgQX28F0559 : public optdlg::Form4839 {
public:
    TFrmCfgQX28F0559();
};
extern TFrmCfgQX28F0559* FrmCfgQX28F0559;
