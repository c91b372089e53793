#pragma once
// QX1489 option dialog, on the shared form FormW553 with four LVR items.
#include "dialogs/flashw553/form_w553.h"

class TfrmCfgQX1489 : public optdlg::w553::FormW553 {
public:
    TfrmCfgQX1489();
};
extern TfrmCfgQX1489* frmCfgQX1489;
