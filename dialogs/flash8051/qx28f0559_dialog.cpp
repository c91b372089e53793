#include "dialogs/flash8051/UnitCfgQX28F0559.h"

TFrmCfgQX28F0559* FrmCfgQX28F0559 = nullptr;

TFrmCfgQX28F0559::TFrmCfgQX28F0559() : Form4839("TFrmCfgQX28F0559", Model::QX28F0559, Kind::QX28F0559) {}
