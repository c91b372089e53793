#pragma once
// QX28F4889 option dialog: option bytes stored as repeated groups of four, a fixed
// protection byte and two combination rules that refuse the OK with a warning.
#include "dialogs/flash8051/form_8051.h"

class TFrmCfgQX28F4889 : public optdlg::Form8051 {
public:
    TFrmCfgQX28F4889();
    QComboBox *MTP_MODE, *BORS, *PWRC, *OSCS, *BOR_FLTS, *POR_FLTS, *IAP_PR[4];

protected:
    void checks(optdlg::Checks& c) override;
};
extern TFrmCfgQX28F4889* FrmCfgQX28F4889;

inline constexpr const char* kQX28F4889ResetDelay =
    "警告！RSTN复用功能关闭时，上电延时选择位必须选择10或11（即64ms及以上），详见用户手册！";
inline constexpr const char* kQX28F4889DebugWdt = "警告！调试模式使能时，WDT使能位必须关闭，详见用户手册！";
