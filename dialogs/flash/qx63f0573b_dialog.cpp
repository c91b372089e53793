/*
 * Builds the QX63F0573B option dialog on the shared Form0513 layout.
 */
#include "dialogs/flash/qx63f0573b_dialog.h"

TfrmCfgQX63F0573B* frmCfgQX63F0573B = nullptr;

TfrmCfgQX63F0573B::TfrmCfgQX63F0573B() : Form0513("TfrmCfgQX63F0573B", Model::QX63F0573B) {}
