/*
 * Declares the QX63P0228 dialog as a Form4898 with no members of its own, plus its global pointer.
 */
#pragma once
#include "dialogs/lockpage/qx63p4898_dialog.h"

class TfrmCfgQX63P0228 : public optdlg::Form4898 {
public:
    TfrmCfgQX63P0228();
};
extern TfrmCfgQX63P0228* frmCfgQX63P0228;
