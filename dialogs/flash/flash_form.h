#pragma once
// Building blocks shared by the flash option dialogs of this folder: two-way radio
// groups (…_0 writes 0 and "1", …_1 writes 1 and "2", …_1 the default), the
// three-way watchdog mode group, lists whose slot holds a number per item, bits
// cleared or set on every OK, complement bytes and the programming-target list.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>
#include <array>
#include <string>
#include <vector>

namespace optdlg::flash {

using Step = std::function<void(EncodeContext&)>;

// Choices writing values[i] into bits hi..lo of `byte`, with slot texts "1".."n"
// (or the given texts).
std::vector<Choice> numbered(int byte, int hi, int lo, const std::vector<int>& values,
                             const std::vector<std::string>& texts = {});
// Slot texts that are the field's bit pattern plus one ("3" for 010).
std::vector<std::string> pattern_plus_one(const std::vector<int>& values);

// Item number (0-based) that a list shows, -1 without a selection.
inline int item(const QComboBox* list) { return list->currentIndex(); }
// True when the list shows one of the given items.
bool shows(const QComboBox* list, std::initializer_list<int> items);

class FlashForm : public OptionDialog {
protected:
    using OptionDialog::OptionDialog;

    // Two-way group: first radio writes 0 and "1", second writes 1 and "2"; the
    // second is shown for every slot text but "1" and taken unless the first is checked.
    std::array<QRadioButton*, 2> pair(const QString& title, SlotRef slot, const char* name0, const char* name1,
                                      const QString& text0, const QString& text1, int byte, int bit);
    // Watchdog mode WDTM_00 / WDTM_01 / WDTM_11 writing 00 / 01 / 11 into bits
    // lo+1..lo ("1", "2", "3"); WDTM_11 is the default.
    std::array<QRadioButton*, 3> wdtm(const QString& title, SlotRef slot, const QStringList& texts, int byte, int lo);
    // List whose item i is choices[i]; show_default / ok_default as ListField.
    QComboBox* choiceList(const char* name, const QStringList& items, const QString& caption, SlotRef slot,
                          std::vector<Choice> choices, int show_default, int ok_default, ShowPick pick = {});
    // The programming-target list MTP_MODE with its target slot.
    QComboBox* targetList(const QStringList& items, const QString& caption, SlotRef slot);

    // Steps run in the field order.
    void clear_bits(int byte, uint8_t mask);   // byte &= ~mask
    void set_byte(int byte, uint8_t value);    // byte := value
    void complement(int byte);                 // byte + 1 := 0xFF - byte

    // Where lists go: one group without a title, made on first use.
    QWidget* lists();
    // Lists made after this go into a new group of their own.
    void new_lists_group() { lists_ = nullptr; }

private:
    QWidget* lists_ = nullptr;
};

} // namespace optdlg::flash
