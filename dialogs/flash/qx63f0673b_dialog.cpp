/*
 * Builds the QX63F0673B option dialog on the shared Form0673 layout.
 */
#include "dialogs/flash/qx63f0673b_dialog.h"

TfrmCfgQX63F0673B* frmCfgQX63F0673B = nullptr;

TfrmCfgQX63F0673B::TfrmCfgQX63F0673B() : Form0673("TfrmCfgQX63F0673B", Model::QX63F0673B) {}
