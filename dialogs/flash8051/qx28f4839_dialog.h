#pragma once
// QX28F4839 option dialog and its form Form4839, which the classes declared in this
// folder's dialog list use too.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace optdlg {
class Form4839 : public OptionDialog {
public:
    // The layouts: IIC pin group kept but hidden, or shown; OCD groups instead of the IIC
    // group, beside it, or with the shorter clock and LVR lists and no checks.
    enum class Kind { HiddenIic, Iic, Ocd, IicOcd, OcdNarrow };
    Form4839(const char* class_name, Model model, Kind kind);
    QComboBox *MTP_MODE, *FHS, *BORS, *IAP_PR[4];
    QRadioButton *LEXTEN_0, *LEXTEN_1, *FMOD_0, *FMOD_1, *IICPINS_00, *IICPINS_01, *IICPINS_10, *WDTM_00, *WDTM_01,
        *WDTM_10, *CLREN_0, *CLREN_1, *LVRSLP_0, *LVRSLP_1, *OCDEN_0, *OCDEN_1, *OCDSEL_0, *OCDSEL_1, *OP_0, *OP_1;

protected:
    void checks(Checks& c) override;

private:
    Kind kind_;
};
} // namespace optdlg

class TFrmCfgQX28F4839 : public optdlg::Form4839 {
public:
    TFrmCfgQX28F4839();
};
extern TFrmCfgQX28F4839* FrmCfgQX28F4839;
