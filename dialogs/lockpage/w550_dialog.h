#pragma once
// W550 option dialog: the QX65P7345B body with its trims and bad-point words shown
// and written, and no checks.
#include "dialogs/lockpage/qx65p7345b_dialog.h"

class TfrmCfgW550 : public optdlg::Form7345B {
public:
    TfrmCfgW550();
protected:
    void checks(optdlg::Checks&) override {}
};
extern TfrmCfgW550* frmCfgW550;
