#pragma once
// QX62P0598 option dialog, also opened for QX1152, QX62P7538 and QX3033: the LVR
// and LVD lists are editable and must name one of their items; combinations of
// oscillator, divider and LVR level the chips do not support are refused.
#include "dialogs/mtp/mtp_form.h"

class TfrmCfgQX62P0598 : public optdlg::mtp::MtpForm {
public:
    TfrmCfgQX62P0598();
    QComboBox *OPTW, *VLVRS, *FCPUS, *FOSC, *VLVDS;
    QRadioButton *FMODE0, *FMODE1;

protected:
    void show_extra() override;
    void checks(optdlg::Checks& c) override;

private:
    // An editable list whose text must be one of its items: show puts a slot text
    // it does not list into the edit line; OK without an item reports `missing`.
    QComboBox* typedList(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                         optdlg::SlotRef slot, std::vector<std::string> values, int byte, const char* missing);
};
extern TfrmCfgQX62P0598* frmCfgQX62P0598;
