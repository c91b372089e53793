/*
 * Builds the QX63F0578B option dialog on the shared Form0513 layout.
 */
#include "dialogs/flash/qx63f0578b_dialog.h"

TfrmCfgQX63F0578B* frmCfgQX63F0578B = nullptr;

TfrmCfgQX63F0578B::TfrmCfgQX63F0578B() : Form0513("TfrmCfgQX63F0578B", Model::QX63F0578B) {}
