#pragma once
// QX63F0833 option dialog (also QX1151 and QX1185), on the QX63F0696 form.
#include "dialogs/flash/qx63f0696_dialog.h"

class TFrmCfgQX63F0833 : public optdlg::Form0696 {
public:
    TFrmCfgQX63F0833();
};
extern TFrmCfgQX63F0833* FrmCfgQX63F0833;
