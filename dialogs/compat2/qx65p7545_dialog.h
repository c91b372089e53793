#pragma once
// QX65P7545 option dialog, with the lock to the choices of the older QX65P7565.
#include "dialogs/compat2/compat_2.h"

#include <QCheckBox>

class TfrmCfgQX65P7545 : public optdlg::Compat2Dialog {
public:
    TfrmCfgQX65P7545();
    QComboBox *WDTSelect, *cbbVLVR, *OSCM, *FAS, *FINTOSC;
    QRadioButton *rbMCU0, *rbMCU1;
    QCheckBox* cp7565CheckBox;
    // Applies (ticked) or lifts the compatibility lock.
    void cp7565CheckBoxClick();
protected:
    void show_extra() override;
private:
    std::vector<QWidget*> locked_;
    std::vector<QAbstractButton*> fixed_;
};
extern TfrmCfgQX65P7545* frmCfgQX65P7545;
