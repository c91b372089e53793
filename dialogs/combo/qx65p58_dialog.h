#pragma once
// QX65P58 option dialog: brown-out level, clock and instruction cycle in byte 0,
// the watchdog in byte 1, port, trigger, compatibility, oscillator and protection
// in byte 3.
#include "dialogs/combo/combo_dialog.h"

class TFrmCfgQX65P58 : public optdlg::combo::ComboDialog {
public:
    TFrmCfgQX65P58();
    QRadioButton *CompactFeeling = nullptr, *CompactEMC = nullptr;
    // Select event of BORSEL: the note on the lowest working voltage.
    void BOR();
};
extern TFrmCfgQX65P58* FrmCfgQX65P58;
