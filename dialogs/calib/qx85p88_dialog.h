#pragma once
// QX85P88 and QX85P04: protection (and QX85P04's oscillator) on option byte 0,
// placed in the option copy only, with the engineering group.
#include "dialogs/calib/calib_group.h"

class TFrmCfgQX85P88 : public optdlg::CalibDialog {
public:
    TFrmCfgQX85P88();
    QCheckBox* CheckBoxQX85P88prtOn;
};
extern TFrmCfgQX85P88* FrmCfgQX85P88;

class TFrmCfgQX85P04 : public optdlg::CalibDialog {
public:
    TFrmCfgQX85P04();
    QRadioButton *QX85P04XT, *QX85P04IRC;
    QCheckBox* CheckBoxQX85P04prtOn;
};
extern TFrmCfgQX85P04* FrmCfgQX85P04;
