// Placeholder bodies: the unit that implements these commands defines them in its own
// gui folder and deletes this file.
#include "app/gui/UnitMain.h"
void TfrmMain::btnProgramClick() {}
void TfrmMain::Num_LimitClick() {}
void TfrmMain::openDynamicIDDialog() {}
