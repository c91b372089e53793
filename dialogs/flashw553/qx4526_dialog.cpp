#include "dialogs/flashw553/UnitCfgQX4526.h"

TfrmCfgQX4526* frmCfgQX4526 = nullptr;

TfrmCfgQX4526::TfrmCfgQX4526() : Form0336("TfrmCfgQX4526", Model::QX4526) {}
