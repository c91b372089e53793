/*
 * Defines the QX65P7325 dialog's global instance pointer, which starts null.
 */
#include "dialogs/compat2/qx65p7325_dialog.h"

TfrmCfgQX65P7325* frmCfgQX65P7325 = nullptr;
