/*
 * Defines the QX65P7358 dialog's global instance pointer, which starts null.
 */
#include "dialogs/compat2/qx65p7358_dialog.h"

TfrmCfgQX65P7358* frmCfgQX65P7358 = nullptr;
