#include "dialogs/compat2/UnitCfgQX65P7685.h"

TfrmCfgQX65P7685* frmCfgQX65P7685 = nullptr;
