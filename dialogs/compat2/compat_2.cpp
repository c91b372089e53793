/*
 * Implements the helpers that Compat2Dialog subclasses use to build radio pairs, the watchdog
 * group and bit-field choice lists. The group helpers only create widgets. pair_field and
 * wdtTimeField then bind those widgets to option bits and working-state slots through add, and
 * indexed and numbers build the Choice lists those fields take.
 */
#include "dialogs/compat2/compat_2.h"

#include <QGroupBox>

namespace optdlg {

std::pair<QRadioButton*, QRadioButton*> Compat2Dialog::pair(const QString& title, const char* n0, const QString& t0,
                                                            const char* n1, const QString& t1,
                                                            const char* group_name) {
    auto* g = group(title, group_name);
    return {radio(g, n0, t0), radio(g, n1, t1)};
}

std::pair<QRadioButton*, QRadioButton*> Compat2Dialog::wdtGroup(QComboBox*& list_out, const QStringList& items,
                                                                const QString& label) {
    // The list is made inside the group before the radios. It is handed back through list_out
    // because the return value carries the radios.
    auto* g = group(QStringLiteral("WDT 设置"));
    list_out = list(g, "WDTSelect", items, label);
    return {radio(g, "rbwdtOff", QStringLiteral("WDT 关闭")), radio(g, "rbwdtOn", QStringLiteral("WDT 开启"))};
}

ListField& Compat2Dialog::wdtTimeField(QComboBox* box, int byte, int hi, int lo) {
    // Item 0 shows "8" and writes 7, item 7 shows "1" and writes 0, so text and bits both count
    // down. The field's defaults are item 7.
    return add<ListField>(slot(&WorkingState::Fs_message), box,
                          indexed({"8", "7", "6", "5", "4", "3", "2", "1"}, byte, hi, lo, [](int i) { return 7 - i; }),
                          7, 7);
}

RadioField& Compat2Dialog::pair_field(SlotRef slot, std::pair<QRadioButton*, QRadioButton*> radios, const char* a,
                                      int va, const char* b, int vb, int byte, int bit_no, int show_default) {
    // show_default is used for both default arguments of the field.
    return add<RadioField>(std::move(slot), std::vector<QAbstractButton*>{radios.first, radios.second},
                           two(a, va, b, vb, byte, bit_no), show_default, show_default);
}

std::vector<Choice> Compat2Dialog::indexed(const std::vector<std::string>& texts, int byte, int hi, int lo,
                                           int (*value)(int)) {
    std::vector<Choice> c;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Without a mapping the index is the value: texts {"a","b"} on byte 3, bits 1..0 give 0
        // and 1.
        const int v = value ? value(static_cast<int>(i)) : static_cast<int>(i);
        c.push_back({texts[i], {bits(byte, hi, lo, v)}});
    }
    return c;
}

std::vector<std::string> Compat2Dialog::numbers(int n, int first) {
    std::vector<std::string> v;
    // numbers(3) gives "1","2","3"; numbers(2, 0) gives "0","1".
    for (int i = 0; i < n; ++i) v.push_back(std::to_string(first + i));
    return v;
}

int Compat2Dialog::index_or(const QComboBox* box, int none, int count) {
    const int i = box->currentIndex();
    // currentIndex is -1 for an empty or unselected box. Indexes at or past count are handled the
    // same way, so both cases yield none.
    return (i >= 0 && i < count) ? i : none;
}

} // namespace optdlg
