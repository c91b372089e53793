/*
 * Builds the QX1122B dialog entirely from Form7345B, passing its class name, model and QX1122B.
 */
#include "dialogs/lockpage/qx1122b_dialog.h"

TfrmCfgQX1122B* frmCfgQX1122B = nullptr;

TfrmCfgQX1122B::TfrmCfgQX1122B() : Form7345B("TfrmCfgQX1122B", Model::QX1122B, QX1122B) {}
