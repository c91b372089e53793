#pragma once
// QX65P548 option dialog: compatibility choice and the RC calibration window.
#include "dialogs/frame/OptionDialog.h"

#include <QComboBox>
#include <QRadioButton>

namespace optdlg {
// The clock choice writes option bytes 4 to 7 whole and the calibration window.
void put_calibration_window(uint32_t addr, uint16_t upper, uint16_t lower, uint16_t target);
// Relabels the two compatibility radios from the CHIP_MODE settings.
void relabel_compat(QAbstractButton* yl, QAbstractButton* fl);
} // namespace optdlg

class TfrmCfgQX65P548 : public optdlg::OptionDialog {
public:
    TfrmCfgQX65P548();
    QComboBox *BORSEL, *qx65p58clk, *WDTSelect, *TEMP;
    QRadioButton *CompactFeeling, *CompactEMC;
protected:
    void show_extra() override;
};
extern TfrmCfgQX65P548* frmCfgQX65P548;
