/*
 * Gives the QX63F0508 model the Form0696 option layout under its own Kind.
 */
#include "dialogs/flash/qx63f0508_dialog.h"

TFrmCfgQX63F0508* FrmCfgQX63F0508 = nullptr;

TFrmCfgQX63F0508::TFrmCfgQX63F0508() : Form0696("TFrmCfgQX63F0508", {Model::QX63F0508}, Kind::QX63F0508) {}
