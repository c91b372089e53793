/*
 * QX63F0356 dialog: Form0336 unchanged, with this class name and model.
 */
#include "dialogs/flashw553/qx63f0356_dialog.h"

TfrmCfgQX63F0356* frmCfgQX63F0356 = nullptr;

TfrmCfgQX63F0356::TfrmCfgQX63F0356() : Form0336("TfrmCfgQX63F0356", Model::QX63F0356) {}
