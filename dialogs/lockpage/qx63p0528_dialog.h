#pragma once
// QX63P0528 option dialog: the layout of Form0248 with an oscillator choice, a wider
// LVR list and two port options.
#include "dialogs/lockpage/qx63p0248_dialog.h"

class TFrmCfgQX63P0528 : public optdlg::Form0248 {
public:
    TFrmCfgQX63P0528();
    QComboBox *LVRVS, *FCPUS, *OSCS;
protected:
    void checks(optdlg::Checks& c) override;
};
extern TFrmCfgQX63P0528* FrmCfgQX63P0528;
