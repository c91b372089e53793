#pragma once
// Helpers shared by the lock and page slot dialogs: radio groups and lists whose
// slot holds the number of the chosen entry ("1", "2", ...), bits cleared on every
// OK, and engineering controls that are laid out but kept hidden.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

namespace optdlg::lockpage {

// Choices "1".."n" writing values[i] into bits hi..lo of `byte`.
std::vector<Choice> numbered(int byte, int hi, int lo, const std::vector<int>& values);
// The value a list item carries in its leading binary digits ("010：..." -> 2).
int item_prefix(const QString& item);
// Choices "1".."n" from the leading digits of the list items.
std::vector<Choice> from_prefixes(int byte, int hi, int lo, const QStringList& items);
// Item number (1-based) of a list, 0 without a selection.
int item(const QComboBox* list);

// A bit of a byte cleared on every OK.
struct Fixed {
    int byte;
    uint8_t mask;  // AND mask
};
void clear_fixed(std::array<uint8_t, 64>& option, const std::vector<Fixed>& fixed);

// The bits that most of these dialogs clear: CO1 &= 0xA5, CO3 bit 6, bit 7 of
// CO5/CO7/CO11/CO15/CO19 and bit 6 of CO9/CO13/CO17/CO21.
std::vector<Fixed> common_fixed();

class LockPageDialog : public OptionDialog {
protected:
    using OptionDialog::OptionDialog;

    // Radio group whose slot holds "1".."n"; the last radio is the default.
    std::vector<QRadioButton*> radios(QWidget* box, SlotRef slot, const std::vector<const char*>& names,
                                      const QStringList& texts, std::vector<Choice> choices);
    // List whose slot holds "1".."n"; fallback is the item (0-based) shown for any
    // other slot text, -1 for none.
    QComboBox* numberedList(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                            SlotRef slot, std::vector<Choice> choices, int fallback = -1);
    // Hidden engineering controls: filled from their slot on show, never read by OK.
    QLineEdit* hiddenEdit(QWidget* parent, const char* name, SlotRef slot);
    QComboBox* hiddenList(QWidget* parent, const char* name, int count, SlotRef slot);
    QWidget* hiddenRadios(const char* title, const char* first, const char* second, SlotRef slot);
    // Hidden engineering controls that are neither filled nor read.
    void hiddenControls(const std::vector<const char*>& edits, const std::vector<const char*>& lists = {},
                        const std::vector<const char*>& radios = {});

    void encode_extra(EncodeContext& ctx) override { clear_fixed(ctx.option, fixed_); }
    std::vector<Fixed> fixed_;
};

} // namespace optdlg::lockpage
