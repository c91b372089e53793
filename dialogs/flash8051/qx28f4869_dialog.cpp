/*
 * Builds the QX28F4869 dialog from the shared Form4839, using its own class name and model.
 */
#include "dialogs/flash8051/qx28f4869_dialog.h"

TFrmCfgQX28F4869* FrmCfgQX28F4869 = nullptr;

TFrmCfgQX28F4869::TFrmCfgQX28F4869() : Form4839("TFrmCfgQX28F4869", Model::QX28F4869, Kind::QX28F4869) {}
