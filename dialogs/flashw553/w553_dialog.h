#pragma once
// W553 option dialog, on the W553 form with its trim edits.
#include "dialogs/flashw553/form_w553.h"

class TfrmCfgW553 : public optdlg::w553::FormW553 {
public:
    TfrmCfgW553();
};
extern TfrmCfgW553* frmCfgW553;
