#pragma once
// QN28FXKW option dialog on the QX28F0939 form.
#include "dialogs/boot8051/qx28f0939_dialog.h"

class TFrmCfgQN28FXKW : public optdlg::Form0939 {
public:
    TFrmCfgQN28FXKW();
};
extern TFrmCfgQN28FXKW* FrmCfgQN28FXKW;
