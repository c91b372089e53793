/*
 * Gives the QX1121B model the shared Form0513 option layout unchanged.
 */
#include "dialogs/flash/qx1121b_dialog.h"

TfrmCfgQX1121B* frmCfgQX1121B = nullptr;

TfrmCfgQX1121B::TfrmCfgQX1121B() : Form0513("TfrmCfgQX1121B", Model::QX1121B) {}
