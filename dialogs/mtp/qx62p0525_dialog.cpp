/*
 * Opens the QX62P0595 form without the clock-source list, adding the CHGS group.
 */
#include "dialogs/mtp/qx62p0525_dialog.h"

TfrmCfgQX62P0525* frmCfgQX62P0525 = nullptr;

TfrmCfgQX62P0525::TfrmCfgQX62P0525() : Form0595("TfrmCfgQX62P0525", {Model::QX62P0525}, false) {}
