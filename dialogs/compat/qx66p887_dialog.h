#pragma once
// QX66P887 option dialog: page modes and the 0x8D00 parameter page.
#include "dialogs/compat/page_8100.h"

class TfrmCfgQX66P887 : public optdlg::Page8100Dialog {
public:
    TfrmCfgQX66P887();
    QComboBox* ISEL;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX66P887* frmCfgQX66P887;
