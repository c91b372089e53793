#include "dialogs/compat2/UnitCfgQX65P7305.h"

TfrmCfgQX65P7305* frmCfgQX65P7305 = nullptr;
