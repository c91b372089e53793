/*
 * Builds the QX63P438 field set with an empty last clock item.
 */
#include "dialogs/combo/qx63p738_dialog.h"

TFrmCfgQX63P738* FrmCfgQX63P738 = nullptr;

TFrmCfgQX63P738::TFrmCfgQX63P738() : Qx63p438Dialog("TFrmCfgQX63P738", Model::QX63P738, true) {}
