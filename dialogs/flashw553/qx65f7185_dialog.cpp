#include "dialogs/flashw553/UnitCfgQX65F7185.h"

TfrmCfgQX65F7185* frmCfgQX65F7185 = nullptr;

TfrmCfgQX65F7185::TfrmCfgQX65F7185() : FormW553("TfrmCfgQX65F7185", Model::QX65F7185, Variant::QX1489) {}
