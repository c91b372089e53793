#pragma once
// QR28F4356 option dialog on the QX28F4839 form.
#include "dialogs/flash8051/qx28f4839_dialog.h"

class TFrmCfgQR28F4356 : public optdlg::Form4839 {
public:
    TFrmCfgQR28F4356();
};
extern TFrmCfgQR28F4356* FrmCfgQR28F4356;
