#pragma once
// QX28F0939 option dialog and its form Form0939, also used by TFrmCfgQN28FXKW,
// TFrmCfgQN4597 and, with a clock list of eight modes, warm-up and clock filter lists,
// TFrmCfgQX28F0939B.
#include "dialogs/boot8051/boot_form.h"

namespace optdlg {

class Form0939 : public BootForm {
public:
    enum class Kind { Clone, B };
    Form0939(const char* class_name, Model model, Kind kind);
    QComboBox *MTP_MODE, *HXT_GAINS, *LXT_GAINS, *HXT_FILS = nullptr, *FSYS_FILS = nullptr, *FMOD, *HXT_WPT, *LVROPT,
        *SC[5];
    Buttons CLREN, WDTM, LVRSLP, BOOTS, BLSIZE, OCDSEL, OCDEN;

private:
    void trims();
};

} // namespace optdlg

class TFrmCfgQX28F0939 : public optdlg::Form0939 {
public:
    TFrmCfgQX28F0939();
};
extern TFrmCfgQX28F0939* FrmCfgQX28F0939;
