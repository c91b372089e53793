/*
 * Builds the QX1124 dialog entirely from Form4898, with its own class name and model.
 */
#include "dialogs/lockpage/qx1124_dialog.h"

TfrmCfgQX1124* frmCfgQX1124 = nullptr;

TfrmCfgQX1124::TfrmCfgQX1124() : Form4898("TfrmCfgQX1124", Model::QX1124) {}
