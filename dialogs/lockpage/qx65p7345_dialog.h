#pragma once
// QX65P7345 option dialog and its form Form7345, also used by TfrmCfgQX65P7315 and
// TfrmCfgQX65P4875:
// system clock, HIRC post-divider, WDT and port options in CO4 and CO6.
#include "dialogs/lockpage/late_lock.h"

namespace optdlg {
class Form7345 : public lockpage::LateLockDialog {
public:
    // List items led by their bits; items without them (and the designed position); the
    // SPDS drive bits.
    enum Variant { BitPrefixed, PlainItems, SpdsDrive };
    QRadioButton *OSCM_0, *OSCM_1;
    QComboBox *HIRCDS, *WDTT, *VLVRS = nullptr;
protected:
    Form7345(const char* class_name, Model model, Variant variant);
    // The ROM mode list of the BitPrefixed and PlainItems layouts (lock0_message).
    void pageList();
    bool high_clock() const;  // OSCM_1: the HIRC post-divider drives the system
    QWidget* lists_ = nullptr;
};
} // namespace optdlg

class TfrmCfgQX65P7345 : public optdlg::Form7345 {
public:
    TfrmCfgQX65P7345();
protected:
    void checks(optdlg::Checks& c) override;
};
extern TfrmCfgQX65P7345* frmCfgQX65P7345;
