/*
 * Gives the QX1171 model the shared Form0513 option layout unchanged.
 */
#include "dialogs/flash/qx1171_dialog.h"

TfrmCfgQX1171* frmCfgQX1171 = nullptr;

TfrmCfgQX1171::TfrmCfgQX1171() : Form0513("TfrmCfgQX1171", Model::QX1171) {}
