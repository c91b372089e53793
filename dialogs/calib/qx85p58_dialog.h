#pragma once
// QX85P58: oscillator, carrier divider, IROUT logic, pull-up and protection on
// option byte 0, with the engineering group.
#include "dialogs/calib/calib_group.h"

class TfrmCfgQX85P58 : public optdlg::CalibDialog {
public:
    TfrmCfgQX85P58();
    QRadioButton *RadioButtonQX85P58xt, *RadioButtonQX85P58rc, *RadioButtonQX85P58nirout, *RadioButtonQX85P58pirout,
        *RadioButtonQX85P58pOff, *RadioButtonQX85P58pOn, *RadioButtonQX85P58prtOn, *RadioButtonQX85P58prtOff;
    std::vector<QAbstractButton*> carriers;
};
extern TfrmCfgQX85P58* frmCfgQX85P58;
