/*
 * Defines the global TFrmCfgQX63P0278 pointer, which starts out null.
 */
#include "dialogs/mtp/qx63p0278_dialog.h"

TFrmCfgQX63P0278* FrmCfgQX63P0278 = nullptr;
