#pragma once
// QX63F0526 option dialog: the option buffer starts from zeros and every option is
// a bit field of stated start bit and width; lists whose items begin with the bit
// pattern they write, and trim edits whose values reach the option bytes.
#include "dialogs/flash/flash_form.h"

#include <QLineEdit>

class TfrmCfgQX63F0526 : public optdlg::flash::FlashForm {
public:
    TfrmCfgQX63F0526();
    QComboBox* MTP_MODE;

private:
    using Bytes = std::array<uint8_t, 64>;
    using Place = std::function<void(Bytes&, uint32_t)>;
    // A list whose slot holds the item number; show goes by the slot's first character.
    void field(const char* name, const QStringList& items, const QString& caption, optdlg::SlotRef slot,
               std::vector<optdlg::Choice> choices);
    // A trim edit: its text (bare hexadecimal digits) read as "0x" + text, placed by place.
    void trim(const char* name, const QString& caption, optdlg::SlotRef slot, Place place);
    static Place byte_field(int byte, int width);
    static std::vector<int> indexes(int n);
    static std::vector<optdlg::Choice> wdtt_choices();

    QWidget *lists_box_ = nullptr, *trims_box_ = nullptr;
};
extern TfrmCfgQX63F0526* frmCfgQX63F0526;
