#pragma once
// Shared part of the two dialogs whose options lie at 0x8100: the page controls, watchdog,
// clock, reset, low-frequency clock, reset voltage and protection rows, and the
// page and clock tables that write the 0x8D00 parameter page.
#include "dialogs/compat/compat.h"
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>

namespace optdlg {

class Page8100Dialog : public OptionDialog {
public:
    using OptionDialog::OptionDialog;
    QComboBox *Page = nullptr, *Pages = nullptr, *WDTSelect = nullptr, *qx65p58clk = nullptr, *VLVRS = nullptr,
              *FAS = nullptr;

protected:
    // The rows from Page to the protection radios, with their controls.
    void add_front_rows(const char* page_label_name);
    // The FAS box (controls only; its field is the dialog's own).
    void make_fas(QWidget* parent);
    // The page table and the clock table; byte 11 of the 455K row is given.
    void add_page_and_clock_tables(uint8_t byte11_455k);
    // Index of a box for the tables: its item, or `none` when it shows no item.
    static int index_or(const QComboBox* box, int none, int count);
};

} // namespace optdlg
