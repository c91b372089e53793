#pragma once
// QX63P2683 option dialog: a reset voltage too low for the CPU clock (oscillator
// frequency over the divider) gets a note, on the user's list changes and at OK,
// where it also refuses the OK.
#include "dialogs/mtp/mtp_form.h"

class TfrmCfgQX63P2683 : public optdlg::mtp::MtpForm {
public:
    TfrmCfgQX63P2683();
    // The note for the current lists, or nullptr when the combination is fine.
    const char* note_text() const;

    QComboBox *qx65p58clk, *VLVRS, *FAS, *DSEL;

protected:
    bool note_before_prefill() override;

private:
    void checkError();
};
extern TfrmCfgQX63P2683* frmCfgQX63P2683;
