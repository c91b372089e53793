/*
 * Builds the QX28F0559 option dialog on the shared Form4839 layout.
 */
#include "dialogs/flash8051/qx28f0559_dialog.h"

TFrmCfgQX28F0559* FrmCfgQX28F0559 = nullptr;

TFrmCfgQX28F0559::TFrmCfgQX28F0559() : Form4839("TFrmCfgQX28F0559", Model::QX28F0559, Kind::QX28F0559) {}
