/*
 * Declares a dialog on the OptionDialog frame whose radio buttons, combo boxes and trim line edits
 * are public pointers, plus a global pointer to an instance of it.
 */
#pragma once
// QX63P0268 option dialog: four option groups and the trim fields.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

class TFrmCfgQX63P0268 : public optdlg::OptionDialog {
public:
    TFrmCfgQX63P0268();
    QRadioButton *RbQX63P0268wdtOff, *RbQX63P0268wdtOn, *RbLVR0, *RbLVR1, *RbQX63P0268prtOn, *RbQX63P0268prtOff;
    QComboBox *QX63P0268clk, *LVRCAL, *VOUTS;
    QLineEdit *OSCCAL, *TADJ, *VBGTCAL, *VREF3CAL, *VREF4CAL, *ITRIM1, *ITRIM6, *ITRIM3, *ITRIM4, *ITRIM5;
};
extern TFrmCfgQX63P0268* FrmCfgQX63P0268;
