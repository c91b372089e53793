/*
 * Two dialog classes share this header, and each has a matching global pointer. Their constructors
 * are defined in separate source files.
 */
#pragma once
// QX35P64 and QX35P74: radio pairs on option byte 0.
#include "dialogs/firstgen/single_byte.h"

class TFrmCfgQX35P64 : public optdlg::SingleByteDialog {
public:
    TFrmCfgQX35P64();
    QRadioButton *RadbQX35P64rstOn, *RadbQX35P64rstOff, *RadbQX35P64lvrOn, *RadbQX35P64lvrOff, *RadbQX35P64wdtOn,
        *RadbQX35P64wdtOff, *RadbQX35P64prtOn, *RadbQX35P64prtOff;
};
extern TFrmCfgQX35P64* FrmCfgQX35P64;

class TFrmCfgQX35P74 : public optdlg::SingleByteDialog {
public:
    TFrmCfgQX35P74();
    // irc16 and irc8 take the place of the QX35P64 reset pair.
    QRadioButton *irc16, *irc8, *RadbQX35P74lvrOn, *RadbQX35P74lvrOff, *RadbQX35P74wdtOn, *RadbQX35P74wdtOff,
        *RadbQX35P74prtOn, *RadbQX35P74prtOff;
};
extern TFrmCfgQX35P74* FrmCfgQX35P74;
