/*
 * Gives QN28FXKW its Form0939 dialog of Kind::Clone and its pointer.
 */
#include "dialogs/boot8051/qn28fxkw_dialog.h"

TFrmCfgQN28FXKW* FrmCfgQN28FXKW = nullptr;

TFrmCfgQN28FXKW::TFrmCfgQN28FXKW() : Form0939("TFrmCfgQN28FXKW", Model::QN28FXKW, Kind::Clone) {}
