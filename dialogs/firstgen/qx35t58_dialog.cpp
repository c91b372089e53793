#include "dialogs/firstgen/UnitCfgQX35T58.h"

TFrmCfgQX35T58* FrmCfgQX35T58 = nullptr;
