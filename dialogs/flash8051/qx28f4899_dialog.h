#pragma once
// QX28F4899 option dialog: the programming target only; every option byte stays 0xFF.
#include "dialogs/frame/option_dialog.h"

class QComboBox;

class TFrmCfgQX28F4899 : public optdlg::OptionDialog {
public:
    TFrmCfgQX28F4899();
    QComboBox* MTP_MODE;
};
extern TFrmCfgQX28F4899* FrmCfgQX28F4899;
