/*
 * Declares the QX65P7315 dialog, a Form7345 with its own LVR check.
 */
#pragma once
// QX65P7315 option dialog on Form7345.
#include "dialogs/lockpage/qx65p7345_dialog.h"

class TfrmCfgQX65P7315 : public optdlg::Form7345 {
public:
    TfrmCfgQX65P7315();
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX65P7315* frmCfgQX65P7315;
