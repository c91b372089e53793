/*
 * Declares the QX35P39B single-byte option dialog, its radio and check box members, and a global
 * pointer to one instance.
 */
#pragma once
#include "dialogs/firstgen/single_byte.h"

class TfrmCfgQX35P39B : public optdlg::SingleByteDialog {
public:
    TfrmCfgQX35P39B();
    QRadioButton *rtd35P39BXT, *rtd35P39BIRC2MHZ, *rtd35P39BIRC4MHZ, *rtd35P39BIRC8MHZ, *LVR21V, *LVR36V;
    QCheckBox *cbxLVRCTR, *cbx35P39BRST, *cbx35P39BRES, *cbx35P39BPEROTEC;
};
extern TfrmCfgQX35P39B* frmCfgQX35P39B;
