#include "dialogs/flash/UnitCfgQX1171.h"

TfrmCfgQX1171* frmCfgQX1171 = nullptr;

TfrmCfgQX1171::TfrmCfgQX1171() : Form0513("TfrmCfgQX1171", Model::QX1171) {}
