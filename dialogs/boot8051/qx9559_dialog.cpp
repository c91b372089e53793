/*
 * Builds the QX9559 option dialog on the shared QX28F0549 form.
 */
#include "dialogs/boot8051/qx9559_dialog.h"

TFrmCfgQX9559* FrmCfgQX9559 = nullptr;

TFrmCfgQX9559::TFrmCfgQX9559() : Form0549("TFrmCfgQX9559", Model::QX9559, Kind::QX9559) {}
