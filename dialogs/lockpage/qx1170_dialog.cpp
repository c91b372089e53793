#include "dialogs/lockpage/UnitCfgQX1170.h"

TfrmCfgQX1170* frmCfgQX1170 = nullptr;

TfrmCfgQX1170::TfrmCfgQX1170() : Form1198("TfrmCfgQX1170", Model::QX1170, false) {}
