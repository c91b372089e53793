/*
 * Builds the W553 option dialog as a FormW553 for Model::W553 with Variant::EightLvr.
 */
#include "dialogs/flashw553/w553_dialog.h"

TfrmCfgW553* frmCfgW553 = nullptr;

TfrmCfgW553::TfrmCfgW553() : FormW553("TfrmCfgW553", Model::W553, Variant::EightLvr) {}
