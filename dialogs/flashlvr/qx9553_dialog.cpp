/*
 * QX9553 dialog: Form4823 unchanged, with this class name and model.
 */
#include "dialogs/flashlvr/qx9553_dialog.h"

TfrmCfgQX9553* frmCfgQX9553 = nullptr;

TfrmCfgQX9553::TfrmCfgQX9553() : Form4823("TfrmCfgQX9553", Model::QX9553) {}
