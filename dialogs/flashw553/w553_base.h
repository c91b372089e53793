#pragma once
// Shapes shared by the dialogs of this folder (FormW553 and Form0336): lists the
// user may also type into, hexadecimal trim edits and the masks that close a byte
// after its fields.
#include "dialogs/flash/flash_form.h"

class QLineEdit;

namespace optdlg::w553 {

// Choices writing a field that crosses from bit 7 of `low_byte` into bits 1..0 of
// the next byte: value bit 0 goes to low_byte bit 7, value bits 2..1 to the next
// byte's bits 1..0. Slot texts as given.
std::vector<Choice> split_field(int low_byte, const std::vector<int>& values, const std::vector<std::string>& texts);

// The list item OK takes, -1 for none (see W553Base::itemList).
int taken(const TextListField& list);

class W553Base : public flash::FlashForm {
protected:
    using FlashForm::FlashForm;

    // A drop-down list whose item i writes choices[i]. Show selects the item whose
    // slot text matches, else the last item. The user may type into it: OK takes
    // the item whose text the list shows; any other text (no item) takes the last
    // item, or, without a fallback, writes nothing and leaves the slot as it was.
    TextListField& itemList(const char* name, const QStringList& items, const QString& caption, SlotRef slot,
                            std::vector<Choice> choices, bool fallback = true);

    // A hexadecimal edit in `box` between its caption and its unit text, the three
    // on one row. Show puts the slot text in it (the form text when nothing is
    // stored); OK reads strtohex("0x" + text) without any check, hands the value to
    // place and stores the text as typed.
    QLineEdit* hexTrim(QWidget* box, const char* name, const QString& caption, const QString& unit,
                       const QString& form_text, SlotRef slot, HexField::Place place);

    // Lays the groups of these controls out in two columns
    // (short radio pairs side by side), so that a form with many groups stays narrow.
    void two_columns(std::initializer_list<const char*> controls);

    // Closing mask: byte &= keep, clearing every bit that no field of the byte uses.
    void closing_mask(int byte, uint8_t keep) { clear_bits(byte, static_cast<uint8_t>(~keep)); }
};

} // namespace optdlg::w553
