/*
 * Declares the QX1193 dialog as a Form1184 with no members of its own, plus its global pointer.
 */
#pragma once
#include "dialogs/lockpage/qx1184_dialog.h"

class TfrmCfgQX1193 : public optdlg::Form1184 {
public:
    TfrmCfgQX1193();
};
extern TfrmCfgQX1193* frmCfgQX1193;
