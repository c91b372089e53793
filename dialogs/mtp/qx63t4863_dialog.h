#pragma once
// QX63T4863 option dialog: erase mode, erase type, page selection and lock boxes,
// with the enabling of the controls that matter to the chosen erase mode.
#include "dialogs/mtp/mtp_form.h"

#include <QCheckBox>
#include <array>

class TFrmCfgQX63T4863 : public optdlg::mtp::MtpForm {
public:
    TFrmCfgQX63T4863();
    // Enables the erase and option controls for the erase mode, then the page boxes
    // for the erase type ("全擦" clears and disables them).
    void ERSModeClick();

    QRadioButton *ERSMode0, *ERSMode1, *ERSMode2, *ERSTypeAll, *ERSTypePie;
    std::array<QCheckBox*, 16> lock{}, PAGESL{};

private:
    std::vector<QWidget*> erase_controls_, option_controls_;
};
extern TFrmCfgQX63T4863* FrmCfgQX63T4863;
