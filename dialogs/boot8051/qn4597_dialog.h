#pragma once
// QN4597 option dialog on the QX28F0939 form.
#include "dialogs/boot8051/qx28f0939_dialog.h"

class TFrmCfgQN4597 : public optdlg::Form0939 {
public:
    TFrmCfgQN4597();
};
extern TFrmCfgQN4597* FrmCfgQN4597;
