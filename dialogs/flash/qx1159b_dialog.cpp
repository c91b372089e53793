/*
 * Gives the QX1159B model the shared Form0506 option layout unchanged.
 */
#include "dialogs/flash/qx1159b_dialog.h"

TfrmCfgQX1159B* frmCfgQX1159B = nullptr;

TfrmCfgQX1159B::TfrmCfgQX1159B() : Form0506("TfrmCfgQX1159B", Model::QX1159B) {}
