#include "dialogs/firstgen/UnitCfgQX35P69.h"

TFrmCfgQX35P69* FrmCfgQX35P69 = nullptr;
