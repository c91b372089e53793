#pragma once
// QX28F0542 option dialog: crystal drive, warm-up and filter options, five program
// block protection bytes and three fixed ones; 34 option bytes go into the image.
#include "dialogs/flash8051/form_8051.h"

class TFrmCfgQX28F0542 : public optdlg::Form8051 {
public:
    TFrmCfgQX28F0542();
    QComboBox *MTP_MODE, *HXT_GAINS, *HXT_S_15V, *HXT_WPT, *LXT_GAINS, *LVROPT, *HXT_FILS, *OSPEEDS_15V, *LVRDFSEL,
        *LVRAFEN, *SCP[5];
};
extern TFrmCfgQX28F0542* FrmCfgQX28F0542;
