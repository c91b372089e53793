// The main window's commands that open the programming and rolling-code dialogs.
#include "gui/main_window.h"
#include "gui/rolling_code_dialog.h"
#include "gui/programming_dialog.h"

void TfrmMain::btnProgramClick() { TfrmProgram::open(this); }

void TfrmMain::openDynamicIDDialog() { TFrmDynamicID::open(this); }
