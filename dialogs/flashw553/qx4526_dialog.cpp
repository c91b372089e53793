/*
 * QX4526 dialog: Form0336 unchanged, with this class name and model.
 */
#include "dialogs/flashw553/qx4526_dialog.h"

TfrmCfgQX4526* frmCfgQX4526 = nullptr;

TfrmCfgQX4526::TfrmCfgQX4526() : Form0336("TfrmCfgQX4526", Model::QX4526) {}
