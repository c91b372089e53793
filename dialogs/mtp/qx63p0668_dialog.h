#pragma once
// QX63P0668 option dialog, also opened for QX1180; OK refuses a clock divider too
// fast for the chosen reset voltage.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

class TFrmCfgQX63P0668 : public optdlg::OptionDialog {
public:
    TFrmCfgQX63P0668();
    QRadioButton *WDT_OFF, *WDT_STOPOFF, *WDT_ON, *RadbQX65P58rstOn, *RadbQX65P58rstOff, *RadbQX65P58prtOn,
        *RadbQX65P58prtOff, *Rb_Rc0, *Rb_Rc1;
    QComboBox *WDTSelect, *BORSEL, *qx65p58clk;

protected:
    void checks(optdlg::Checks& c) override;
};
extern TFrmCfgQX63P0668* FrmCfgQX63P0668;
