/*
 * Implements the flash-form helpers. Free functions build Choice lists and test a combo box's
 * selection. FlashForm methods create grouped radios and lists, and register each control with its
 * slot as a field on the dialog. The step helpers add fields without a slot, so their encode
 * action runs at the point where they are added.
 */
#include "dialogs/flash/flash_form.h"

#include "dialogs/frame/bytes_8051.h"
#include "dialogs/frame/programming_target.h"

#include <QGroupBox>

namespace optdlg::flash {

std::vector<Choice> numbered(int byte, int hi, int lo, const std::vector<int>& values,
                             const std::vector<std::string>& texts) {
    std::vector<Choice> out;
    for (size_t i = 0; i < values.size(); ++i)
        out.push_back({i < texts.size() ? texts[i] : std::to_string(i + 1), {bits(byte, hi, lo, values[i])}});
    return out;
}

std::vector<std::string> pattern_plus_one(const std::vector<int>& values) {
    std::vector<std::string> out;
    // Gives one text per value, in order, so it lines up with numbered()'s values.
    for (int v : values) out.push_back(std::to_string(v + 1));
    return out;
}

bool shows(const QComboBox* list, std::initializer_list<int> items) {
    const int i = list->currentIndex();
    // With no selection the index is -1, so nothing matches, even if -1 is in items.
    if (i < 0) return false;
    for (int k : items)
        if (k == i) return true;
    return false;
}

std::array<QRadioButton*, 2> FlashForm::pair(const QString& title, SlotRef slot, const char* name0,
                                             const char* name1, const QString& text0, const QString& text1,
                                             int byte, int bit_no) {
    auto* box = group(title);
    std::array<QRadioButton*, 2> r{radio(box, name0, text0), radio(box, name1, text1)};
    // Default index 1 for show and OK makes the second radio win on unknown text or when nothing
    // is checked.
    add<RadioField>(std::move(slot), std::vector<QAbstractButton*>{r[0], r[1]},
                    std::vector<Choice>{{"1", {bit(byte, bit_no, 0)}}, {"2", {bit(byte, bit_no, 1)}}}, 1, 1);
    return r;
}

std::array<QRadioButton*, 3> FlashForm::wdtm(const QString& title, SlotRef slot, const QStringList& texts, int byte,
                                             int lo) {
    auto* box = group(title);
    // texts needs at least three entries.
    std::array<QRadioButton*, 3> r{radio(box, "WDTM_00", texts.at(0)), radio(box, "WDTM_01", texts.at(1)),
                                   radio(box, "WDTM_11", texts.at(2))};
    // Pattern 10 is never written; the three radios give 00, 01 and 11.
    add<RadioField>(std::move(slot), std::vector<QAbstractButton*>{r[0], r[1], r[2]},
                    numbered(byte, lo + 1, lo, {0, 1, 3}), 2, 2);
    return r;
}

QWidget* FlashForm::lists() {
    // An empty title gives the untitled group. After new_lists_group(), the next call makes a
    // fresh one.
    if (!lists_) lists_ = group(QString());
    return lists_;
}

QComboBox* FlashForm::choiceList(const char* name, const QStringList& items, const QString& caption, SlotRef slot,
                                 std::vector<Choice> choices, int show_default, int ok_default, ShowPick pick) {
    // Creates the lists group on first use.
    QComboBox* l = list(lists(), name, items, caption);
    add<ListField>(std::move(slot), l, std::move(choices), show_default, ok_default, std::move(pick));
    return l;
}

QComboBox* FlashForm::targetList(const QStringList& items, const QString& caption, SlotRef slot) {
    // Every target list gets the object name MTP_MODE and is bound as a TargetList field rather
    // than a ListField.
    QComboBox* l = list(lists(), "MTP_MODE", items, caption);
    add<TargetList>(std::move(slot), l);
    return l;
}

// A null slot makes this field encode only, acting at its place in the field order.
void FlashForm::clear_bits(int byte, uint8_t mask) { add<StepField>(nullptr, b8051::clear_of(byte, mask)); }

void FlashForm::set_byte(int byte, uint8_t value) {
    // Overwrites the whole byte, so bits set in it by earlier fields are lost; later fields can
    // still change it.
    add<StepField>(nullptr, [byte, value](EncodeContext& c) { c.option[static_cast<size_t>(byte)] = value; });
}

// Writes into byte + 1, which the option buffer must hold.
void FlashForm::complement(int byte) { add<StepField>(nullptr, b8051::complement_of(byte)); }

} // namespace optdlg::flash
