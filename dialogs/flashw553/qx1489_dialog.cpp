/*
 * QX1489 dialog: FormW553 with the FourLvr variant, this name and model.
 */
#include "dialogs/flashw553/qx1489_dialog.h"

TfrmCfgQX1489* frmCfgQX1489 = nullptr;

TfrmCfgQX1489::TfrmCfgQX1489() : FormW553("TfrmCfgQX1489", Model::QX1489, Variant::FourLvr) {}
