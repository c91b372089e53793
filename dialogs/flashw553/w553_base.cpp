/*
 * Supplies the shared helpers the W553 forms build their fields with and read them back by: item
 * lists whose last choice is passed as default and, on request, as fallback, hex edits followed by
 * a unit label, and a three-bit value spread over two option bytes.
 */
#include "dialogs/flashw553/w553_base.h"

#include "core/hex_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace optdlg::w553 {

// texts.at throws std::out_of_range when texts is shorter than values.
std::vector<Choice> split_field(int low_byte, const std::vector<int>& values, const std::vector<std::string>& texts) {
    std::vector<Choice> out;
    for (size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        out.push_back({texts.at(i), {bit(low_byte, 7, v & 1), bits(low_byte + 1, 1, 0, v >> 1)}});
    }
    return out;
}

int taken(const TextListField& list) { return list.chosen_from_text(); }

TextListField& W553Base::itemList(const char* name, const QStringList& items, const QString& caption, SlotRef slot,
                                  std::vector<Choice> choices, bool fallback) {
    QComboBox* l = textList(lists(), name, items, caption);
    // An empty choices vector gives -1 here.
    const int last = static_cast<int>(choices.size()) - 1;
    // Without fallback, -1 is passed, so a list left without an item has no fallback choice.
    return add<TextListField>(std::move(slot), l, std::move(choices), last, fallback ? last : -1, TextMatch::ItemText);
}

QLineEdit* W553Base::hexTrim(QWidget* box, const char* name, const QString& caption, const QString& unit,
                             const QString& form_text, SlotRef slot, HexField::Place place) {
    QLineEdit* e = trimEdit(box, name, caption, form_text, std::move(slot), std::move(place));
    suffix(box, unit, e);
    return e;
}

void W553Base::two_columns(std::initializer_list<const char*> controls) {
    // Names with no matching child are skipped without notice.
    for (const char* name : controls)
        if (auto* w = findChild<QWidget*>(name)) w->parentWidget()->setProperty("gridColumns", 2);
}

} // namespace optdlg::w553
