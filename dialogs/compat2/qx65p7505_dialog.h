#pragma once
// QX65P7505 and QX65P7515 option dialogs: one form; the two differ in one cell of the
// oscillator table (byte 8 of the HIRC-with-RTC mode).
#include "dialogs/compat2/compat_2.h"

namespace optdlg {
class Osc7505Dialog : public Compat2Dialog {
public:
    Osc7505Dialog(const char* class_name, Model model, int hirc_rtc_byte8);
    QComboBox *cbbVLVR, *FINTOSC, *WDTSelect, *OSCM;
    QRadioButton *rbMCU0, *rbMCU1;
protected:
    void show_extra() override;
};
} // namespace optdlg

class TfrmCfgQX65P7505 : public optdlg::Osc7505Dialog {
public:
    TfrmCfgQX65P7505();
};
class TfrmCfgQX65P7515 : public optdlg::Osc7505Dialog {
public:
    TfrmCfgQX65P7515();
};
extern TfrmCfgQX65P7505* frmCfgQX65P7505;
extern TfrmCfgQX65P7515* frmCfgQX65P7515;
