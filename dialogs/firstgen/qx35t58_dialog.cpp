/*
 * Defines the global QX35T58 dialog pointer, which starts as null.
 */
#include "dialogs/firstgen/qx35t58_dialog.h"

TFrmCfgQX35T58* FrmCfgQX35T58 = nullptr;
