#pragma once
// QX65F7185 option dialog, on the shared form FormW553 with four LVR items.
#include "dialogs/flashw553/form_w553.h"

class TfrmCfgQX65F7185 : public optdlg::w553::FormW553 {
public:
    TfrmCfgQX65F7185();
};
extern TfrmCfgQX65F7185* frmCfgQX65F7185;
