/*
 * Holds the global pointer for the QX65P7685 dialog, which starts as null.
 */
#include "dialogs/compat2/qx65p7685_dialog.h"

TfrmCfgQX65P7685* frmCfgQX65P7685 = nullptr;
