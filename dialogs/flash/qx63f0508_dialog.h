#pragma once
// QX63F0508 option dialog, on the QX63F0696 form.
#include "dialogs/flash/qx63f0696_dialog.h"

class TFrmCfgQX63F0508 : public optdlg::Form0696 {
public:
    TFrmCfgQX63F0508();
};
extern TFrmCfgQX63F0508* FrmCfgQX63F0508;
