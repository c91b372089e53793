/*
 * Builds the QX63F7138 option dialog on the shared Form0678 layout.
 */
#include "dialogs/flash/qx63f7138_dialog.h"

TfrmCfgQX63F7138* frmCfgQX63F7138 = nullptr;

TfrmCfgQX63F7138::TfrmCfgQX63F7138() : Form0678("TfrmCfgQX63F7138", {Model::QX63F7138}) {}
