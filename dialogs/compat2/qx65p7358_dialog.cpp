#include "dialogs/compat2/UnitCfgQX65P7358.h"

TfrmCfgQX65P7358* frmCfgQX65P7358 = nullptr;
