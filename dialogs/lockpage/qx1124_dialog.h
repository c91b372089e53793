#pragma once
#include "dialogs/lockpage/UnitCfgQX63P4898.h"

class TfrmCfgQX1124 : public optdlg::Form4898 {
public:
    TfrmCfgQX1124();
};
extern TfrmCfgQX1124* frmCfgQX1124;
