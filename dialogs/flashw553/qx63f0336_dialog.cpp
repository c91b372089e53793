#include "dialogs/flashw553/UnitCfgQX63F0336.h"

TfrmCfgQX63F0336* frmCfgQX63F0336 = nullptr;

TfrmCfgQX63F0336::TfrmCfgQX63F0336() : Form0336("TfrmCfgQX63F0336", Model::QX63F0336) {}
