/*
 * Declares the QX35P33 dialog's widget pointers, which its constructor fills, and the global
 * pointer that the firstgen dialog list registers.
 */
#pragma once
#include "dialogs/firstgen/single_byte.h"

class TFrmCfgQX35P33 : public optdlg::SingleByteDialog {
public:
    TFrmCfgQX35P33();
    QRadioButton *RbQX35P33RC2M, *RbQX35P33RC4M, *RbQX35P33RC8M, *RbQX35P33XT, *RbQX35P33P17Input,
        *RbQX35P33P17Reset, *LVRS00, *LVRS01, *LVRS10, *LVRS11;
    QCheckBox *CheckBoxQX35P33WDTON, *CheckBoxQX35P33ProtectOn;
};
extern TFrmCfgQX35P33* FrmCfgQX35P33;
