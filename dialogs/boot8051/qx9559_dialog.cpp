#include "dialogs/boot8051/UnitCfgQX9559.h"

TFrmCfgQX9559* FrmCfgQX9559 = nullptr;

TFrmCfgQX9559::TFrmCfgQX9559() : Form0549("TFrmCfgQX9559", Model::QX9559, Kind::QX9559) {}
