/*
 * Builds the QX63F0678B option dialog on the shared Form0678 layout.
 */
#include "dialogs/flash/qx63f0678b_dialog.h"

TfrmCfgQX63F0678B* frmCfgQX63F0678B = nullptr;

TfrmCfgQX63F0678B::TfrmCfgQX63F0678B() : Form0678("TfrmCfgQX63F0678B", {Model::QX63F0678B}) {}
