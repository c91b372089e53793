/*
 * Holds the global pointer for the QX65P7395 dialog, which starts as null.
 */
#include "dialogs/compat2/qx65p7395_dialog.h"

TfrmCfgQX65P7395* frmCfgQX65P7395 = nullptr;
