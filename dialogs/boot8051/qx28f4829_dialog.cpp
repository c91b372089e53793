/*
 * Builds the QX28F4829 option dialog on the shared QX28F0549 form.
 */
#include "dialogs/boot8051/qx28f4829_dialog.h"

TFrmCfgQX28F4829* FrmCfgQX28F4829 = nullptr;

TFrmCfgQX28F4829::TFrmCfgQX28F4829() : Form0549("TFrmCfgQX28F4829", Model::QX28F4829, Kind::QX28F4829) {}
