/*
 * QX63F4828 dialog: Form4823 unchanged, with this class name and model.
 */
#include "dialogs/flashlvr/qx63f4828_dialog.h"

TfrmCfgQX63F4828* frmCfgQX63F4828 = nullptr;

TfrmCfgQX63F4828::TfrmCfgQX63F4828() : Form4823("TfrmCfgQX63F4828", Model::QX63F4828) {}
