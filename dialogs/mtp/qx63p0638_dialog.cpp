#include "dialogs/mtp/UnitCfgQX63P0638.h"

TFrmCfgQX63P0638* FrmCfgQX63P0638 = nullptr;
