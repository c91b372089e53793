#include "dialogs/flash/UnitCfgQX63F0508.h"

TFrmCfgQX63F0508* FrmCfgQX63F0508 = nullptr;

TFrmCfgQX63F0508::TFrmCfgQX63F0508() : Form0696("TFrmCfgQX63F0508", {Model::QX63F0508}, Kind::QX63F0508) {}
