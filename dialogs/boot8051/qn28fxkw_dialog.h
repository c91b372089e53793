#pragma once
// QN28FXKW option dialog on the QX28F0939 form.
#include "dialogs/boot8051/UnitCfgQX28F0939.h"

class TFrmCfgQN28FXKW : public optdlg::Form0939 {
public:
    TFrmCfgQN28FXKW();
};
extern TFrmCfgQN28FXKW* FrmCfgQN28FXKW;
