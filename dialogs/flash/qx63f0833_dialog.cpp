/*
 * Builds the QX63F0833 dialog on Form0696, which also covers QX1151 and QX1185.
 */
#include "dialogs/flash/qx63f0833_dialog.h"

TFrmCfgQX63F0833* FrmCfgQX63F0833 = nullptr;

TFrmCfgQX63F0833::TFrmCfgQX63F0833()
    : Form0696("TFrmCfgQX63F0833", {Model::QX63F0833, Model::QX1151, Model::QX1185}, Kind::QX63F0833) {}
