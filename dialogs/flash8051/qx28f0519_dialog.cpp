/*
 * Builds the QX28F0519 option dialog on the shared Form4839 layout.
 */
#include "dialogs/flash8051/qx28f0519_dialog.h"

TFrmCfgQX28F0519* FrmCfgQX28F0519 = nullptr;

TFrmCfgQX28F0519::TFrmCfgQX28F0519() : Form4839("TFrmCfgQX28F0519", Model::QX28F0519, Kind::QX28F0519) {}
