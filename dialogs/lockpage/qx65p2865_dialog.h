#pragma once
// QX65P2865 option dialog: page slots, three calibration edits and two bad-point
// address/data pairs stored as 16-bit words.
#include "dialogs/lockpage/late_lock.h"

class TfrmCfgQX65P2865 : public optdlg::lockpage::LateLockDialog {
public:
    TfrmCfgQX65P2865();
};
extern TfrmCfgQX65P2865* frmCfgQX65P2865;
