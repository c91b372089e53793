#pragma once
// QX65P4875 option dialog on Form7345: fixed ROM mode, a reset pin
// option, and three trims carried through hidden edits.
#include "dialogs/lockpage/qx65p7345_dialog.h"

class TfrmCfgQX65P4875 : public optdlg::Form7345 {
public:
    TfrmCfgQX65P4875();
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX65P4875* frmCfgQX65P4875;
