#include "dialogs/compat2/UnitCfgQX65P7395.h"

TfrmCfgQX65P7395* frmCfgQX65P7395 = nullptr;
