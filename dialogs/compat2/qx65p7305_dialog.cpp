/*
 * Defines the QX65P7305 dialog's global instance pointer, which starts null.
 */
#include "dialogs/compat2/qx65p7305_dialog.h"

TfrmCfgQX65P7305* frmCfgQX65P7305 = nullptr;
