#include "dialogs/flash/UnitCfgQX63F7138.h"

TfrmCfgQX63F7138* frmCfgQX63F7138 = nullptr;

TfrmCfgQX63F7138::TfrmCfgQX63F7138() : Form0678("TfrmCfgQX63F7138", {Model::QX63F7138}) {}
