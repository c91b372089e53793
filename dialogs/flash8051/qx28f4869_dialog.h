#pragma once
// QX28F4869 option dialog on the QX28F4839 form.
#include "dialogs/flash8051/qx28f4839_dialog.h"

class TFrmCfgQX28F4869 : public optdlg::Form4839 {
public:
    TFrmCfgQX28F4869();
};
extern TFrmCfgQX28F4869* FrmCfgQX28F4869;
