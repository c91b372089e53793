/*
 * Declares the VZ33P89 single-byte dialog, its Fsys and Fs radios, its option boxes and a global
 * pointer.
 */
#pragma once
#include "dialogs/firstgen/single_byte.h"

class TfrmCfgVZ33P89 : public optdlg::SingleByteDialog {
public:
    TfrmCfgVZ33P89();
    QRadioButton *rbtSys_Rc, *rbtSys_Rtc, *rbtSys_Osc, *rbtFs_Rtc, *rbtFs_Wdt, *rbtFs_Sys;
    QCheckBox *cbxLVR_ON, *cbxLcdClose, *cbxEncr;
};
extern TfrmCfgVZ33P89* frmCfgVZ33P89;
