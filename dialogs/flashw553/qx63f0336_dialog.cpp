/*
 * QX63F0336 dialog: Form0336 unchanged, with this class name and model.
 */
#include "dialogs/flashw553/qx63f0336_dialog.h"

TfrmCfgQX63F0336* frmCfgQX63F0336 = nullptr;

TfrmCfgQX63F0336::TfrmCfgQX63F0336() : Form0336("TfrmCfgQX63F0336", Model::QX63F0336) {}
