#pragma once
// Helpers of the later lock and page slot dialogs: lists with an OK default,
// lists that fall back on their first item, a WDT time field split over two
// bytes, slots written with fixed texts, hidden trim edits that OK still reads,
// and the oscillator-dependent drive and filter bits.
#include "dialogs/lockpage/lock_page.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace optdlg::lockpage {

// Choices with their own slot texts: texts[i] writes values[i] into bits hi..lo.
std::vector<Choice> valued(int byte, int hi, int lo, const std::vector<std::string>& texts,
                           const std::vector<int>& values);
// Choices "1".."n" whose values are the leading digits of the items, written as one
// three-bit WDT time: low bit in CO2 bit 7, high two bits in CO3 bits 1..0. `texts`
// gives the slot texts when they are not "1".."n".
std::vector<Choice> split_wdt(const QStringList& items, const std::vector<std::string>& texts = {});
// Appends `count` empty items' choices that write what the first choice writes.
std::vector<Choice> with_blanks(std::vector<Choice> choices, int count);
// Show by the first character of the slot: '1' selects item 1 and so on up to
// `count`; any other text selects item 1.
ShowPick first_char_or_first(int count);

// The seven system oscillator items ("000：内部高频RC振荡器HIRC+..." to "111：...").
QStringList oscillator_items();

// True when x is one of the set.
inline bool in(int x, std::initializer_list<int> set) {
    for (int v : set)
        if (v == x) return true;
    return false;
}

// The settings reader's placeholder for a key that is not stored.
bool not_stored(const std::string& slot_text);

class LateLockDialog : public LockPageDialog {
protected:
    using LockPageDialog::LockPageDialog;

    // A list with a fallback shown for unlisted slot texts (-1: none) and the item
    // OK takes without a selection (-1: nothing written).
    QComboBox* choiceList(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                          SlotRef slot, std::vector<Choice> choices, int fallback, int ok_default,
                          ShowPick pick = {});
    // A list of the all-list dialogs: any unlisted slot text shows item 1, and OK
    // without a selection writes what item 1 writes.
    QComboBox* firstItemList(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                             SlotRef slot, std::vector<Choice> choices);
    // A two-radio group named name_0 / name_1 writing 0 / 1 into one bit; the
    // second radio is the default.
    std::vector<QRadioButton*> bitPair(const QString& title, SlotRef slot, const char* name0, const char* name1,
                                       const QString& text0, const QString& text1, int byte, int bit);
    // Slots that every OK sets to a fixed text.
    void fixedSlots(std::vector<std::pair<SlotRef, std::string>> texts);
    // A hidden trim edit that show fills from its slot (its form text when nothing
    // is stored) and OK reads as strtohex("0x" + text) with no message, placing the
    // value with `place` and keeping the text in the slot.
    QLineEdit* hiddenTrim(QWidget* parent, const char* name, const QString& form_text, SlotRef slot,
                          HexField::Place place);
    // Drive (CO4 bits 4..3) and filter (CO4 bits 7..5) bits that follow the seven
    // oscillator items; nothing without a selection unless `none_as_first`.
    void oscillatorDrive(QComboBox* oscs, bool none_as_first);
};

} // namespace optdlg::lockpage
