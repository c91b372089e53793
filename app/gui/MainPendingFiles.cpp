// Placeholder bodies: the unit that implements these commands defines them in its own
// gui folder and deletes this file.
#include "app/gui/UnitMain.h"
void TfrmMain::Open1Click() {}
void TfrmMain::SaveAs1Click() {}
void TfrmMain::Open_EEPROMClick() {}
void TfrmMain::Save_EEPROMClick() {}
void TfrmMain::ToolButton7Click() {}
void TfrmMain::ToolButton8Click() {}
