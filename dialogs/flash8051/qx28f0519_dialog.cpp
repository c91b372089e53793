#include "dialogs/flash8051/UnitCfgQX28F0519.h"

TFrmCfgQX28F0519* FrmCfgQX28F0519 = nullptr;

TFrmCfgQX28F0519::TFrmCfgQX28F0519() : Form4839("TFrmCfgQX28F0519", Model::QX28F0519, Kind::QX28F0519) {}
