#pragma once
// QX3088 option dialog; TfrmCfgQX63P0568 uses the same form with its own clock sources
// and fixed bits. The clock source decides whether the internal oscillator list
// can be changed and whether the undivided CPU clock is offered.
#include "dialogs/mtp/mtp_form.h"

namespace optdlg {
class Form3088 : public mtp::MtpForm {
public:
    struct Variant {
        Model model;
        uint8_t co0_mask, co2_mask, co3_mask;  // fixed bits cleared on every OK
        QStringList fosc_items;
        std::vector<std::string> fosc_slots;
        int height;
    };
    Form3088(const char* class_name, const Variant& v);

    // Enables the internal oscillator list for the first two clock sources and
    // offers "000:Fosc" except with the internal oscillator at 16 MHz.
    void HIRCSelSet();

    QRadioButton *RadbQX65P58wdtOff, *RadbQX65P58wdtOffwhenStop, *RadbQX65P58wdtOn, *rbMCLRE0, *rbMCLRE1,
        *rbENCR0, *rbENCR1;
    QComboBox *FCPUS, *FOSC, *FAS, *FDS, *VLVRS, *VLVDS;

protected:
    void show_extra() override { HIRCSelSet(); }

private:
    void on_user_pick(QComboBox* l);
};
} // namespace optdlg

class TfrmCfgQX3088 : public optdlg::Form3088 {
public:
    TfrmCfgQX3088();
};
extern TfrmCfgQX3088* frmCfgQX3088;
