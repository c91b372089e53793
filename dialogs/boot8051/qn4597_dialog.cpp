/*
 * Gives QN4597 its Form0939 dialog of Kind::Clone and its pointer.
 */
#include "dialogs/boot8051/qn4597_dialog.h"

TFrmCfgQN4597* FrmCfgQN4597 = nullptr;

TFrmCfgQN4597::TFrmCfgQN4597() : Form0939("TFrmCfgQN4597", Model::QN4597, Kind::Clone) {}
