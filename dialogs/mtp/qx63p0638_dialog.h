/*
 * Declares the QX63P0638 dialog as Form0688 with only its own class name and model.
 */
#pragma once
#include "dialogs/mtp/qx63p0688_dialog.h"

class TFrmCfgQX63P0638 : public optdlg::Form0688 {
public:
    TFrmCfgQX63P0638() : Form0688("TFrmCfgQX63P0638", Model::QX63P0638) {}
};
extern TFrmCfgQX63P0638* FrmCfgQX63P0638;
