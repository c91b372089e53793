/*
 * QX65F7185 dialog: FormW553 with the FourLvr variant, this name and model.
 */
#include "dialogs/flashw553/qx65f7185_dialog.h"

TfrmCfgQX65F7185* frmCfgQX65F7185 = nullptr;

TfrmCfgQX65F7185::TfrmCfgQX65F7185() : FormW553("TfrmCfgQX65F7185", Model::QX65F7185, Variant::FourLvr) {}
