#include "dialogs/boot8051/UnitCfgQX28F0939B.h"

TFrmCfgQX28F0939B* FrmCfgQX28F0939B = nullptr;

TFrmCfgQX28F0939B::TFrmCfgQX28F0939B() : Form0939("TFrmCfgQX28F0939B", Model::QX28F0939B, Kind::B) {}
