#pragma once
// QX63P38 option dialog: the shared field set with the oscillator group.
#include "dialogs/combo/combo_dialog.h"

class TFrmCfgQX63P38 : public optdlg::combo::ComboDialog {
public:
    TFrmCfgQX63P38();
protected:
    // OK and Cancel both close the form as a plain close does: the modal result is Cancel.
    void done(int result) override;
};
extern TFrmCfgQX63P38* FrmCfgQX63P38;
