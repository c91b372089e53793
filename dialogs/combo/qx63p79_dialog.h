#pragma once
// QX63P79 option dialog: the shared field set, the LDO voltage and the ROM block locks.
#include "dialogs/combo/combo_dialog.h"

class TFrmCfgQX63P79 : public optdlg::combo::ComboDialog {
public:
    TFrmCfgQX63P79();
    QComboBox *VLDO = nullptr, *OEDL = nullptr;
};
extern TFrmCfgQX63P79* FrmCfgQX63P79;
