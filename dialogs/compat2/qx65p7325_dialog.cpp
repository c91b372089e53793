#include "dialogs/compat2/UnitCfgQX65P7325.h"

TfrmCfgQX65P7325* frmCfgQX65P7325 = nullptr;
