#include "dialogs/firstgen/UnitCfgVZ33P53.h"

TfrmCfgVZ33P54* frmCfgVZ33P54 = nullptr;
