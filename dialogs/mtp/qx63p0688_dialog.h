#pragma once
// QX63P0688 option dialog; TFrmCfgQX63P0638 and TFrmCfgQX63P0278 use the same form and handlers.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

namespace optdlg {
class Form0688 : public OptionDialog {
public:
    Form0688(const char* class_name, Model model);
    QComboBox *BORSEL, *qx65p58clk, *WDTSelect;
    QRadioButton *RadbQX65P58wdtOff, *RadbQX65P58wdtOffwhenStop, *RadbQX65P58wdtOn, *RadbQX65P58rstOn,
        *RadbQX65P58rstOff, *RadbQX65P58prtOn, *RadbQX65P58prtOff;
};
} // namespace optdlg

class TFrmCfgQX63P0688 : public optdlg::Form0688 {
public:
    TFrmCfgQX63P0688();
};
extern TFrmCfgQX63P0688* FrmCfgQX63P0688;
