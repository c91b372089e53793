/*
 * Defines the global TFrmCfgQX63P0638 pointer, which starts out null.
 */
#include "dialogs/mtp/qx63p0638_dialog.h"

TFrmCfgQX63P0638* FrmCfgQX63P0638 = nullptr;
