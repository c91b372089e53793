#pragma once
// J655 option dialog: fifteen 16-bit option words (CO0..CO29) with option checks,
// memory, port, clock, watchdog, LVR and analog options and twelve hexadecimal
// calibration trims; no check refuses its OK.
#include "dialogs/flashlvr/lvr_form.h"

class TfrmCfgJ655 : public optdlg::flashlvr::LvrForm {
public:
    TfrmCfgJ655();
    QComboBox *WDTT, *HIRCFS, *FCPUS, *LVRVS, *DLVRVS, *LDOVS, *VOUTS, *TSCHPCKS, *SCCIBNS, *MTP_MODE;

private:
    // A two-way group whose radios read "0：<text0>" and "1：<text1>".
    void bitPair(const QString& title, optdlg::SlotRef slot, const char* name0, const char* name1,
                 const QString& text0, const QString& text1, int byte, int bit);
};
extern TfrmCfgJ655* frmCfgJ655;

namespace optdlg::flashlvr {
// HIRCCAL's nine bits from its text: the last two characters give the low byte, bit 0
// of the character before them (of the first when the text is shorter) gives bit 8.
uint32_t hirccal_value(const std::string& text);
} // namespace optdlg::flashlvr
