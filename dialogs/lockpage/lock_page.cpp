/*
 * Builds the helpers that the lock and page dialogs share: choice tables that map a 1-based item
 * number to a bit-field write, binary-prefix parsing of list texts, and AND masks for the option
 * bytes. LockPageDialog wraps OptionDialog's control makers so that one call both lays out a
 * control and registers its field. Radio groups and numbered lists are read from their slot and
 * written back to it, while the hidden variants are only filled. encode_extra ANDs fixed_ into the
 * option bytes, so each subclass sets fixed_ in its constructor.
 */
#include "dialogs/lockpage/lock_page.h"

#include <QGroupBox>

namespace optdlg::lockpage {

// Example: numbered(0, 2, 0, {5, 3, 2}) gives "1" writing 5, "2" writing 3 and "3" writing 2 into
// bits 2..0 of byte 0; an empty values vector gives no choices.
std::vector<Choice> numbered(int byte, int hi, int lo, const std::vector<int>& values) {
    std::vector<Choice> out;
    for (size_t i = 0; i < values.size(); ++i) out.push_back({std::to_string(i + 1), {bits(byte, hi, lo, values[i])}});
    return out;
}

// Reading stops at the first character that is not 0 or 1, so "111：1.7V" gives 7, while an empty
// text or one with no leading binary digit gives 0.
int item_prefix(const QString& item) {
    int v = 0;
    for (QChar c : item) {
        if (c != u'0' && c != u'1') break;
        v = v * 2 + (c == u'1');
    }
    return v;
}

// Numbering follows list order, not the prefix value: a list whose prefixes skip a value simply
// has no item for it, and its later items keep consecutive numbers.
std::vector<Choice> from_prefixes(int byte, int hi, int lo, const QStringList& items) {
    std::vector<int> values;
    for (const QString& s : items) values.push_back(item_prefix(s));
    return numbered(byte, hi, lo, values);
}

// currentIndex is -1 with nothing selected, so that case maps to 0 and the first item maps to 1.
int item(const QComboBox* list) { return list->currentIndex() + 1; }

// Each byte must lie in 0..63; the masks only clear bits, so several entries for one byte combine
// and their order doesn't matter.
void clear_fixed(std::array<uint8_t, 64>& option, const std::vector<Fixed>& fixed) {
    for (const Fixed& f : fixed) option[static_cast<size_t>(f.byte)] &= f.mask;
}

std::vector<Fixed> common_fixed() {
    return {{1, 0xA5}, {3, 0xBF}, {5, 0x7F}, {7, 0x7F}, {9, 0xBF}, {11, 0x7F}, {13, 0xBF},
            {15, 0x7F}, {17, 0xBF}, {19, 0x7F}, {21, 0xBF}};
}

std::vector<QRadioButton*> LockPageDialog::radios(QWidget* box, SlotRef slot, const std::vector<const char*>& names,
                                                  const QStringList& texts, std::vector<Choice> choices) {
    // The same last index goes into both trailing radioGroup arguments; with three names both are
    // 2.
    const int last = static_cast<int>(names.size()) - 1;
    RadioField& f = radioGroup(box, std::move(slot), names, texts, std::move(choices), last, last);
    std::vector<QRadioButton*> out;
    // The cast relies on radioGroup having created every button as a QRadioButton.
    for (QAbstractButton* b : f.buttons()) out.push_back(static_cast<QRadioButton*>(b));
    return out;
}

QComboBox* LockPageDialog::numberedList(QWidget* parent, const char* name, const QStringList& items,
                                        const QString& caption, SlotRef slot, std::vector<Choice> choices,
                                        int fallback) {
    QComboBox* l = list(parent, name, items, caption);
    // The control name doubles as placeholder text, which QComboBox shows while no item is
    // selected, for example with fallback -1.
    l->setPlaceholderText(QString::fromLatin1(name));
    add<ListField>(std::move(slot), l, std::move(choices), fallback, -1);
    return l;
}

QLineEdit* LockPageDialog::hiddenEdit(QWidget* parent, const char* name, SlotRef slot) {
    QLineEdit* e = hexEdit(parent, name);
    hide_but_keep(e);
    // The slot is copied into the lambda, which puts the slot text into the edit unchanged.
    add<StepField>([e, slot] { e->setText(QString::fromStdString(slot())); }, nullptr);
    return e;
}

QComboBox* LockPageDialog::hiddenList(QWidget* parent, const char* name, int count, SlotRef slot) {
    QStringList items;
    for (int i = 1; i <= count; ++i) items << QString::number(i);
    QComboBox* l = list(parent, name, items);
    hide_but_keep(l);
    add<StepField>(
        [l, slot, count] {
            bool ok = false;
            const int n = QString::fromStdString(slot()).toInt(&ok);
            // Only whole numbers 1..count select an item: with count 4, "3" selects index 2, while
            // "0", "5" or any non-number leaves the list empty.
            l->setCurrentIndex(ok && n >= 1 && n <= count ? n - 1 : -1);
        },
        nullptr);
    return l;
}

QWidget* LockPageDialog::hiddenRadios(const char* title, const char* first, const char* second, SlotRef slot) {
    QGroupBox* box = group(QString::fromLatin1(title), title);
    QRadioButton* a = radio(box, first, QString::fromLatin1(first));
    QRadioButton* b = radio(box, second, QString::fromLatin1(second));
    hide_but_keep(box);
    // Only the exact text "1" checks the first radio; any other slot text, the empty one included,
    // checks the second.
    add<StepField>([a, b, slot] { (slot() == "1" ? a : b)->setChecked(true); }, nullptr);
    return box;
}

void LockPageDialog::hiddenControls(const std::vector<const char*>& edits, const std::vector<const char*>& lists,
                                    const std::vector<const char*>& radio_names) {
    // No field is registered for these controls, so they exist only by name inside one hidden,
    // untitled group.
    QGroupBox* box = group(QString(), "engineering");
    for (const char* n : edits) hexEdit(box, n);
    for (const char* n : lists) list(box, n, {});
    for (const char* n : radio_names) radio(box, n, QString::fromLatin1(n));
    hide_but_keep(box);
}

} // namespace optdlg::lockpage
