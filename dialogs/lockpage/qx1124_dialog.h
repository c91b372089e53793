/*
 * Declares the QX1124 dialog as a Form4898 with no members of its own, plus its global pointer.
 */
#pragma once
#include "dialogs/lockpage/qx63p4898_dialog.h"

class TfrmCfgQX1124 : public optdlg::Form4898 {
public:
    TfrmCfgQX1124();
};
extern TfrmCfgQX1124* frmCfgQX1124;
