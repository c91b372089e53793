#pragma once
// QX63P738 option dialog: the QX63P438 dialog with an empty last clock item.
#include "dialogs/combo/qx63p438_dialog.h"

class TFrmCfgQX63P738 : public optdlg::combo::Qx63p438Dialog {
public:
    TFrmCfgQX63P738();
};
extern TFrmCfgQX63P738* FrmCfgQX63P738;
