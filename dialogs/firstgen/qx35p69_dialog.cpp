/*
 * Defines the global QX35P69 dialog pointer, which starts as null.
 */
#include "dialogs/firstgen/qx35p69_dialog.h"

TFrmCfgQX35P69* FrmCfgQX35P69 = nullptr;
