/*
 * Builds the QX63P0228 dialog entirely from Form4898, with its own class name and model.
 */
#include "dialogs/lockpage/qx63p0228_dialog.h"

TfrmCfgQX63P0228* frmCfgQX63P0228 = nullptr;

TfrmCfgQX63P0228::TfrmCfgQX63P0228() : Form4898("TfrmCfgQX63P0228", Model::QX63P0228) {}
