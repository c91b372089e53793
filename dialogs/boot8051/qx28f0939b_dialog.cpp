/*
 * Builds the QX28F0939B dialog on the shared QX28F0939 form with Kind::B.
 */
#include "dialogs/boot8051/qx28f0939b_dialog.h"

TFrmCfgQX28F0939B* FrmCfgQX28F0939B = nullptr;

TFrmCfgQX28F0939B::TFrmCfgQX28F0939B() : Form0939("TFrmCfgQX28F0939B", Model::QX28F0939B, Kind::B) {}
