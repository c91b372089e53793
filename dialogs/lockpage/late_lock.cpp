/*
 * Builds the choice tables and fields that the later lock and page dialogs attach to their option
 * bytes. Free functions turn item texts and values into Choice vectors, each naming the bits a
 * selection writes. LateLockDialog methods create a widget, then register a ListField or StepField
 * with add, so that show fills the widget from its slot and OK writes both the slot and the option
 * bits. Several StepFields capture widget pointers and slots in lambdas that run on every show or
 * OK.
 */
#include "dialogs/lockpage/late_lock.h"

#include "core/hex_text.h"

#include <QGroupBox>

namespace optdlg::lockpage {

// texts is read with at(), so fewer texts than values throws std::out_of_range and extra texts are
// ignored. For example, valued(4, 4, 3, {"a", "b"}, {0, 3}) yields two choices writing 0 and 3
// into bits 4..3 of byte 4.
std::vector<Choice> valued(int byte, int hi, int lo, const std::vector<std::string>& texts,
                           const std::vector<int>& values) {
    std::vector<Choice> out;
    for (size_t i = 0; i < values.size(); ++i) out.push_back({texts.at(i), {bits(byte, hi, lo, values[i])}});
    return out;
}

std::vector<Choice> split_wdt(const QStringList& items, const std::vector<std::string>& texts) {
    std::vector<Choice> out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // For example, v = 5 (binary 101) writes 1 into bit 7 of byte 2 and 2 into bits 1..0 of
        // byte 3.
        const int v = item_prefix(items[i]);
        const std::string text = texts.empty() ? std::to_string(i + 1) : texts.at(static_cast<size_t>(i));
        out.push_back({text, {bit(2, 7, v & 1), bits(3, 1, 0, v >> 1)}});
    }
    return out;
}

std::vector<Choice> with_blanks(std::vector<Choice> choices, int count) {
    // A copy rather than a reference, because push_back may reallocate and leave a reference
    // dangling.
    const Choice first = choices.front();
    for (int i = 0; i < count; ++i) choices.push_back({first.value, first.bits, {}});
    return choices;
}

ShowPick first_char_or_first(int count) {
    return [count](const std::string& text) {
        // The empty check guards text[0]. With count 3, "2x" selects item 1 (index 1), while "4"
        // and "" select index 0.
        if (!text.empty() && text[0] >= '1' && text[0] < '1' + count) return text[0] - '1';
        return 0;
    };
}

// Item order is the index into oscillatorDrive's drive and filter tables, so inserting or
// reordering items shifts the bits written.
QStringList oscillator_items() {
    return {QStringLiteral("000：内部高频RC振荡器HIRC+内部低频RC振荡器LIRC"),
            QStringLiteral("011：内部高频RC振荡器HIRC+外部32768晶体振荡器LEXT"),
            QStringLiteral("100：外部16M晶体振荡器HEXT+内部低频RC振荡器LIRC"),
            QStringLiteral("101：外部8M晶体振荡器HEXT+内部低频RC振荡器LIRC"),
            QStringLiteral("101：外部4M晶体振荡器HEXT+内部低频RC振荡器LIRC"),
            QStringLiteral("110：外部455K晶体振荡器HEXT+内部低频RC振荡器LIRC"),
            QStringLiteral("111：外部32768Hz晶体振荡器LEXT+内部低频RC振荡器LIRC")};
}

bool not_stored(const std::string& slot_text) { return slot_text == "READ ERROR"; }

QComboBox* LateLockDialog::choiceList(QWidget* parent, const char* name, const QStringList& items,
                                      const QString& caption, SlotRef slot, std::vector<Choice> choices,
                                      int fallback, int ok_default, ShowPick pick) {
    QComboBox* l = list(parent, name, items, caption);
    // An unselected list shows the widget name as its placeholder.
    l->setPlaceholderText(QString::fromLatin1(name));
    add<ListField>(std::move(slot), l, std::move(choices), fallback, ok_default, std::move(pick));
    return l;
}

QComboBox* LateLockDialog::firstItemList(QWidget* parent, const char* name, const QStringList& items,
                                         const QString& caption, SlotRef slot, std::vector<Choice> choices) {
    // Fallback 0 and OK default 0: unlisted slot texts show item 1, and OK with no selection
    // writes item 1's bits.
    return choiceList(parent, name, items, caption, std::move(slot), std::move(choices), 0, 0);
}

std::vector<QRadioButton*> LateLockDialog::bitPair(const QString& title, SlotRef slot, const char* name0,
                                                   const char* name1, const QString& text0, const QString& text1,
                                                   int byte, int bit_no) {
    // numbered over the single bit bit_no gives one choice writing 0 and one writing 1. For
    // example, byte 2 and bit 7 make the radios set bit 7 of byte 2.
    return radios(group(title), std::move(slot), {name0, name1}, {text0, text1}, numbered(byte, bit_no, bit_no, {0, 1}));
}

void LateLockDialog::fixedSlots(std::vector<std::pair<SlotRef, std::string>> texts) {
    // The null show leaves these slots alone on display. texts is captured by copy, so the pairs
    // live as long as the field.
    add<StepField>(nullptr, [texts](EncodeContext&) {
        for (const auto& [s, t] : texts) s() = t;
    });
}

QLineEdit* LateLockDialog::hiddenTrim(QWidget* parent, const char* name, const QString& form_text, SlotRef slot,
                                      HexField::Place place) {
    QLineEdit* e = hexEdit(parent, name);
    // Set before hiding, so the form text is the value OK reads when show finds nothing stored.
    e->setText(form_text);
    hide_but_keep(e);
    add<StepField>(
        [e, slot, form_text] {
            const std::string text = slot();
            e->setText(not_stored(text) ? form_text : QString::fromStdString(text));
        },
        [e, slot, place](EncodeContext& ctx) {
            const std::string text = e->text().toStdString();
            // For example, the text "1F" becomes 0x1F = 31. The slot keeps the text without the
            // "0x" prefix.
            place(ctx.option, static_cast<uint32_t>(strtohex("0x" + text)));
            slot() = text;
        });
    return e;
}

void LateLockDialog::oscillatorDrive(QComboBox* oscs, bool none_as_first) {
    // drive, filter per oscillator item
    static const int drive[] = {3, 3, 1, 3, 0, 0, 3};
    // Indexed by oscillator item. For example, item 2 writes drive 1 into bits 4..3 and filter 0
    // into bits 7..5 of byte 4.
    static const int filter[] = {6, 6, 0, 0, 1, 3, 6};
    add<StepField>(nullptr, [oscs, none_as_first](EncodeContext& ctx) {
        int i = oscs->currentIndex();
        if (i < 0 && none_as_first) i = 0;
        // No selection without none_as_first, or an index past the seven items, writes nothing and
        // leaves these bits as they were.
        if (i < 0 || i > 6) return;
        write_bits(ctx.option, bits(4, 4, 3, drive[i]), ctx.mode);
        write_bits(ctx.option, bits(4, 7, 5, filter[i]), ctx.mode);
    });
}

} // namespace optdlg::lockpage
