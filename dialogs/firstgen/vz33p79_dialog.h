#pragma once
#include "dialogs/firstgen/single_byte.h"

class TfrmCfgVZ33P79 : public optdlg::SingleByteDialog {
public:
    TfrmCfgVZ33P79();
    QRadioButton *rbtXT, *rbtRC1, *rbtRC2, *rbtRC3;
    QCheckBox *cbxLVR_ON, *cbxP12F, *cbxEncr, *CheckBox_RC;
protected:
    // The deviation byte at 0x7D4F/0x7D51 and, when it is not burnt, 0x7F01.
    void fixed_bytes() override;
};
extern TfrmCfgVZ33P79* frmCfgVZ33P79;
