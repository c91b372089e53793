/*
 * Builds the W550 dialog on the Form7345B body, with no constructor logic of its own.
 */
#include "dialogs/lockpage/w550_dialog.h"

TfrmCfgW550* frmCfgW550 = nullptr;

TfrmCfgW550::TfrmCfgW550() : Form7345B("TfrmCfgW550", Model::W550, W550) {}
