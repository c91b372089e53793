/*
 * Defines the global VZ33P54 dialog pointer, which starts as null.
 */
#include "dialogs/firstgen/vz33p53_dialog.h"

TfrmCfgVZ33P54* frmCfgVZ33P54 = nullptr;
