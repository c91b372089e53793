#pragma once
// QX28F0549 option dialog and its form Form0549, also used by TFrmCfgQX9559 (another LVR
// list) and TFrmCfgQX28F4829 (its own slots, written field by field, shown from first
// characters).
#include "dialogs/boot8051/boot_form.h"

namespace optdlg {

class Form0549 : public BootForm {
public:
    // FieldCaptions: own slots, written field by field, captions led by the field name,
    // shown from first characters.
    enum class Kind { Standard, OtherLvrList, FieldCaptions };
    Form0549(const char* class_name, Model model, Kind kind);
    QComboBox *LVROPT, *OSPEEDS, *LVRDFSEL, *LVRAFEN, *SC[4], *SCBL0;
    Buttons CLREN, WDTM, LVRSLP, BOOTS, OCDSEL, OCDEN, BLSIZE;

private:
    void hidden_controls();
};

} // namespace optdlg

class TFrmCfgQX28F0549 : public optdlg::Form0549 {
public:
    TFrmCfgQX28F0549();
};
extern TFrmCfgQX28F0549* FrmCfgQX28F0549;
