// The main window's commands that open the programming and rolling-code dialogs.
#include "app/gui/UnitMain.h"
#include "link/gui/UnitDynamicID.h"
#include "link/gui/UnitFrmProgram.h"

void TfrmMain::btnProgramClick() { TfrmProgram::open(this); }

void TfrmMain::openDynamicIDDialog() { TFrmDynamicID::open(this); }
