#include "dialogs/mtp/UnitCfgQX63P0278.h"

TFrmCfgQX63P0278* FrmCfgQX63P0278 = nullptr;
