/*
 * QX65F7135 dialog: FormW553 with the FourShortLvr variant, this name and model.
 */
#include "dialogs/flashw553/qx65f7135_dialog.h"

TfrmCfgQX65F7135* frmCfgQX65F7135 = nullptr;

TfrmCfgQX65F7135::TfrmCfgQX65F7135() : FormW553("TfrmCfgQX65F7135", Model::QX65F7135, Variant::FourShortLvr) {}
