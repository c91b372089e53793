#pragma once
#include "dialogs/mtp/qx63p0688_dialog.h"

// Same form as QX63P0688, at its designed position and with title-bar buttons.
class TFrmCfgQX63P0278 : public optdlg::Form0688 {
public:
    TFrmCfgQX63P0278() : Form0688("TFrmCfgQX63P0278", Model::QX63P0278) {
        policy_.placement = optdlg::Placement::Designed;
        policy_.title_buttons = true;
        resize(659, 455);
    }
};
extern TFrmCfgQX63P0278* FrmCfgQX63P0278;
