#pragma once
// QX63P438 and QX63P738 option dialogs: one dialog in two classes, the shared field
// set with the input filter and the temperature trim's parity in byte 3.
#include "dialogs/combo/combo_dialog.h"

namespace optdlg::combo {
class Qx63p438Dialog : public ComboDialog {
protected:
    // empty_item: the clock list ends in an empty item.
    Qx63p438Dialog(const char* class_name, Model model, bool empty_item);
};
} // namespace optdlg::combo

class TFrmCfgQX63P438 : public optdlg::combo::Qx63p438Dialog {
public:
    TFrmCfgQX63P438();
};
extern TFrmCfgQX63P438* FrmCfgQX63P438;
