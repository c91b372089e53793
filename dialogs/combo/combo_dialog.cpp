/*
 * Builds the shared fields of the multi-byte combo dialogs. Each helper creates its widgets in a
 * group, then adds a field that ties one WorkingState slot to a set of option bits. Fields run in
 * the order they are added, so each dialog's constructor sets its OK order by the order in which
 * it calls these helpers. All lists go into one untitled group that lists() creates on first use.
 * Protection either writes its bit from its own field, or is deferred to protection_step, which
 * writes protected_bits_ or open_bits_ into the option copy only.
 */
#include "dialogs/combo/combo_dialog.h"

#include "dialogs/compat/qx65p548_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace optdlg::combo {

QStringList wdt_times() {
    return {"PWRT=TWDT=4ms",       "PWRT=TWDT=16ms",        "PWRT=TWDT=64ms",        "PWRT=TWDT=256ms",
            "PWRT=4ms TWDT=512ms", "PWRT=16ms TWDT=1024ms", "PWRT=64ms TWDT=2048ms", "PWRT=256ms TWDT=4096ms"};
}

QStringList lvr_160() {
    return {"000:1.60V", "001:1.85V", "010:2.05V", "011:2.18V", "100:2.32V", "101:2.45V", "110:3.05V", "111:3.60V"};
}

// Each item is n in binary, padded on the left to five digits: n = 5 gives "101" and then "00101".
// rightJustified does not truncate, so from 32 on the items are longer than five digits.
QStringList trim_items(int count) {
    QStringList items;
    for (int n = 0; n < count; ++n) items << QString::number(n, 2).rightJustified(5, '0');
    return items;
}

const std::vector<std::string>& lvr_texts() {
    static const std::vector<std::string> texts = {"1.5V", "1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "3.0V", "3.6V"};
    return texts;
}

// Every field built on this base assigns its bits rather than merging them, so a later field can
// overwrite an earlier one in the same byte.
ComboDialog::ComboDialog(const char* class_name, Model model) : OptionDialog(class_name, model) {
    policy_.write_mode = WriteMode::Set;
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

QGroupBox* ComboDialog::lists() {
    // The group is made at the first call, so it sits in the layout where the first list is built;
    // every later list joins that same group.
    if (!lists_) lists_ = group(QString());
    return lists_;
}

QComboBox* ComboDialog::combo(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                              const QString& placeholder) {
    QComboBox* c = list(parent, name, items, caption);
    // Editable with NoInsert: a typed text is never added as an item. It is matched against the
    // item texts when OK reads the list. Index -1 leaves the list blank until show picks an item.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCurrentIndex(-1);
    c->lineEdit()->setPlaceholderText(placeholder);
    return c;
}

ListField& ComboDialog::listField(SlotRef slot, QComboBox* box, std::vector<Choice> choices, int show_default,
                                  int ok_default, ShowPick pick) {
    // The user may type into the list: the choice is the item whose text was typed,
    // any other text the others branch (ok_default).
    return add<TextListField>(std::move(slot), box, std::move(choices), show_default, ok_default, TextMatch::ItemText,
                              std::move(pick));
}

RadioField& ComboDialog::pair(SlotRef slot, QRadioButton* a, QRadioButton* b, Choice ca, Choice cb, int show_default,
                             ShowPick pick) {
    return add<RadioField>(std::move(slot), std::vector<QAbstractButton*>{a, b},
                           std::vector<Choice>{std::move(ca), std::move(cb)}, show_default, 1, std::move(pick));
}

void ComboDialog::fixed(BitsList b) {
    // b is moved into the lambda, so the bits are written at every OK in the encode mode of the
    // context, with no slot and nothing to show.
    add<StepField>(nullptr, [b = std::move(b)](EncodeContext& ctx) {
        for (const Bits& x : b) write_bits(ctx.option, x, ctx.mode);
    });
}

Field& ComboDialog::wdtMode(QGroupBox* box) {
    // Without a group from the caller, the radios get their own "WDT" group.
    if (!box) box = group(QStringLiteral("WDT 设置"));
    auto* off = radio(box, "RadbQX65P58wdtOff", QStringLiteral("始终关闭看门狗"));
    auto* sleep = radio(box, "RadbQX65P58wdtOffwhenStop", QStringLiteral("休眠模式下关闭看门狗"));
    auto* on = radio(box, "RadbQX65P58wdtOn", QStringLiteral("始终开启看门狗"));
    // Tested off, off in sleep, then on for anything else; shown on "ON", "OFF", else off in sleep.
    return add<RadioField>(slot(&WorkingState::wdt_message), std::vector<QAbstractButton*>{off, sleep, on},
                    std::vector<Choice>{{"OFF", {bits(0, 1, 0, 0)}}, {"OF", {bits(0, 1, 0, 1)}},
                                        {"ON", {bits(0, 1, 0, 3)}}},
                    1, 2);
}

void ComboDialog::wdtTime(const QStringList& items) {
    WDTSelect = combo(lists(), "WDTSelect", items, QStringLiteral("WDT时间选择："), QStringLiteral("WDTSelect"));
    // The three-bit time is split: its low two bits at byte 0 bits 3-2, its high bit at byte 1 bit 5.
    std::vector<Choice> c;
    // The time index is split over two bytes. For item 5, choice "6" writes 01 to byte 0 bits 3-2
    // (5 % 4) and 1 to byte 1 bit 5 (5 / 4).
    for (int i = 0; i < 8; ++i) c.push_back({std::to_string(i + 1), {bits(0, 3, 2, i % 4), bit(1, 5, i / 4)}});
    listField(slot(&WorkingState::Fs_message), WDTSelect, c, 0, 0);
}

void ComboDialog::clockDivision(bool empty_item) {
    QStringList items = {"000:Fosc/2",  "001:Fosc/4",  "010:Fosc/8",   "011:Fosc/16",
                         "100:Fosc/32", "101:Fosc/64", "110:Fosc/128", "111:Fosc/256"};
    // The empty ninth item lies past the eight choices, so picking it encodes as ok_default 7.
    if (empty_item) items << QString();
    qx65p58clk = combo(lists(), "qx65p58clk", items, QStringLiteral("时钟分频选择："), QStringLiteral("CLK select"));
    static const char* texts[] = {"16M", "8M", "4M", "2M", "1M", "500K", "455K", "32K"};
    std::vector<Choice> c;
    // Item i writes its own index: item 0 "Fosc/2" writes 000 with slot text "16M". Both defaults
    // are 7, which is "32K" and code 111.
    for (int i = 0; i < 8; ++i) c.push_back({texts[i], {bits(0, 6, 4, i)}});
    listField(slot(&WorkingState::xt_message), qx65p58clk, c, 7, 7);
}

void ComboDialog::resetPin(const QString& on, const QString& off) {
    auto* box = group(QStringLiteral("MCLRE 设置"));
    auto* rstOn = radio(box, "RadbQX65P58rstOn", on);
    auto* rstOff = radio(box, "RadbQX65P58rstOff", off);
    // The ON choice sets byte 0 bit 7 and OFF clears it. With neither radio checked, OK takes
    // rstOff's choice.
    pair(slot(&WorkingState::p12f_message), rstOn, rstOff, {"ON", {bit(0, 7, 1)}}, {"OFF", {bit(0, 7, 0)}}, 1);
}

void ComboDialog::oscm(int third_code) {
    auto* box = group(QStringLiteral("OSCM"));
    auto* o00 = labelledRadio(box, "tbOSCM00", QStringLiteral("内部高频RC"), QStringLiteral("与内部低频RC"));
    auto* o01 = labelledRadio(box, "tbOSCM01", QStringLiteral("内部高频IRC"), QStringLiteral("与外部低频模式"));
    auto* o10 = labelledRadio(box, "tbOSCM10", QStringLiteral("外部高频"), QStringLiteral("与内部低频RC"));
    // The third radio writes third_code to byte 1 bits 1-0, so each dialog chooses that code
    // itself: 2 on QX63E33, 3 on QX63P79.
    add<RadioField>(slot(&WorkingState::freq_message), std::vector<QAbstractButton*>{o00, o01, o10},
                    std::vector<Choice>{{"1", {bits(1, 1, 0, 0)}}, {"2", {bits(1, 1, 0, 1)}},
                                        {"3", {bits(1, 1, 0, third_code)}}},
                    2, 2);
}

QRadioButton* ComboDialog::labelledRadio(QGroupBox* box, const char* name, const QString& line1,
                                         const QString& line2) {
    // The radio stays a child of the group, so the group's radios remain exclusive.
    auto* row = new QHBoxLayout;
    // The group's layout must be a QBoxLayout. The row is appended below whatever the group
    // already holds.
    static_cast<QBoxLayout*>(box->layout())->addLayout(row);
    QRadioButton* r = radio(box, name, QString());
    // radio() and label() place their widget in the group's layout; it is taken out and moved into
    // the row. The row gives the label column stretch 1.
    box->layout()->removeWidget(r);
    row->addWidget(r);
    auto* lines = new QVBoxLayout;
    row->addLayout(lines, 1);
    for (const QString& t : {line1, line2}) {
        QLabel* l = label(box, t);
        box->layout()->removeWidget(l);
        lines->addWidget(l);
    }
    return r;
}

void ComboDialog::lvrLevel(const QStringList& items) {
    BORSEL = combo(lists(), "BORSEL", items, QStringLiteral("LVR复位电压选择："), QStringLiteral("LVR Select"));
    // A list whose first item starts with "111" counts down. Item i then writes 7 - i, so item 0
    // writes 7 and keeps the slot text of position 0, "1.5V". With lvr_160, item 2 writes 010 and
    // slot "2.0V".
    const bool down = items.value(0).startsWith(QStringLiteral("111"));
    std::vector<Choice> c;
    for (int i = 0; i < 8; ++i) c.push_back({lvr_texts()[static_cast<size_t>(i)], {bits(1, 4, 2, down ? 7 - i : i)}});
    listField(slot(&WorkingState::lvrs_message), BORSEL, c, 7, 7);
}

void ComboDialog::protection(const QString& title, const QString& on, const QString& off, bool in_step2) {
    auto* box = group(title);
    RadbQX65P58prtOn = radio(box, "RadbQX65P58prtOn", on);
    RadbQX65P58prtOff = radio(box, "RadbQX65P58prtOff", off);
    // With in_step2, ON clears byte 1 bit 7 and OFF sets it, from the field itself. Otherwise the
    // choices carry no bits and only the slot text is recorded.
    if (in_step2)
        pair(slot(&WorkingState::pw_message), RadbQX65P58prtOn, RadbQX65P58prtOff, {"ON", {bit(1, 7, 0)}},
             {"OFF", {bit(1, 7, 1)}}, 1);
    else
        pair(slot(&WorkingState::pw_message), RadbQX65P58prtOn, RadbQX65P58prtOff, {"ON", {}}, {"OFF", {}}, 1);
    // The deferred step is enabled only when the field writes no bits, so the bit is never written
    // twice.
    protection_step_ = !in_step2;
}

void ComboDialog::protection_step() {
    // The step does nothing unless protection() deferred it and built the ON radio. It writes with
    // WriteMode::Set into config_option whatever the encode mode is.
    if (!protection_step_ || !RadbQX65P58prtOn) return;
    auto& option = ws().config_option;
    for (const Bits& b : RadbQX65P58prtOn->isChecked() ? protected_bits_ : open_bits_)
        write_bits(option, b, WriteMode::Set);
}

void ComboDialog::losc() {
    auto* box = group(QStringLiteral("LOSC"));
    auto* internal = radio(box, "tbLOSC0", QStringLiteral("内部28KHz低频"));
    auto* external = radio(box, "tbLOSC1", QStringLiteral("外部32KHz低频"));
    pair(slot(&WorkingState::freq_message), internal, external, {"1", {bit(1, 0, 0)}}, {"2", {bit(1, 0, 1)}}, 1);
}

void ComboDialog::hosc(const QString& external) {
    auto* box = group(QStringLiteral("HOSC"));
    tbHOSC0 = radio(box, "tbHOSC0", QStringLiteral("内部高频16MHz"));
    tbHOSC1 = radio(box, "tbHOSC1", external);
    // Here the first radio, internal 16 MHz, is the show default, unlike the other pairs, which
    // default to their second radio.
    pair(slot(&WorkingState::osc_message), tbHOSC0, tbHOSC1, {"1", {bit(1, 1, 0)}}, {"2", {bit(1, 1, 1)}}, 0);
}

void ComboDialog::trim(int count, bool shown, const std::function<BitsList(int)>& bits_of) {
    TEMP = combo(lists(), "TEMP", trim_items(count), QStringLiteral("TEMP ADJ Select"), QStringLiteral("TEMP ADJ select"));
    std::vector<Choice> c;
    // Choice i has slot text i + 1 and the bits given by the caller. For count 16, item "01111" is
    // choice "16"; that last choice, count - 1, is also what OK writes for no item or a typed
    // text.
    for (int i = 0; i < count; ++i) c.push_back({std::to_string(i + 1), bits_of(i)});
    // Shown from "1" to the last text only: any other text leaves no item selected.
    listField(slot(&WorkingState::tadj_message), TEMP, c, -1, count - 1);
    if (!shown) {
        // A hidden list also hides its caption label when one is found.
        if (QWidget* l = label_of(TEMP)) hide_but_keep(l);
        hide_but_keep(TEMP);
    }
}

void ComboDialog::byte4Boxes(QWidget* parent) {
    const char* names[] = {"VDSEL", "HMSEL", "XTDRVB"};
    for (int n = 0; n < 3; ++n) {
        QCheckBox* box = check(parent, names[n], QStringLiteral("使能") + QString::fromLatin1(names[n]));
        add<StepField>(nullptr, [box, n](EncodeContext& ctx) {
            // Box n owns byte 4 bit n: VDSEL bit 0, HMSEL bit 1, XTDRVB bit 2. The box pointer is
            // captured by value.
            write_bits(ctx.option, bit(4, n, box->isChecked() ? 1 : 0), ctx.mode);
        });
    }
}

QWidget* ComboDialog::label_of(QComboBox* box) {
    // the label sits just before the list in its parent's layout
    QLayout* l = box->parentWidget() ? box->parentWidget()->layout() : nullptr;
    const int at = l ? l->indexOf(box) : -1;
    // The result is null when the list has no parent layout, is not in that layout, or is its
    // first item. It is also null when the item before it is not a widget.
    return at > 0 ? l->itemAt(at - 1)->widget() : nullptr;
}

void ComboDialog::calibrationFrequency(const QStringList& items) {
    ComboBox1 = combo(lists(), "ComboBox1", items, QStringLiteral("校准频率选择："), QStringLiteral("ComboBox1"));
    // Both choices carry no bits: the list only records cw_message and tells the step below which
    // window to write.
    ListField& f = listField(slot(&WorkingState::cw_message), ComboBox1, {{"1", {}}, {"2", {}}}, 0, 0);
    // The IRC calibration window: upper limit, lower limit and target, 4 apart.
    add<StepField>(nullptr, [&f](EncodeContext&) {
        // chosen() == 1 means the second choice. Each triple keeps the target midway between the
        // limits, 0x04E7 + 4 = 0x04EB, and in the other triple 0x04DE + 4 = 0x04E2.
        if (f.chosen() == 1)
            put_window(0x7D0E, {0x04EF, 0x04E7, 0x04EB});  // upper, lower, target
        else
            put_window(0x7D0E, {0x04E6, 0x04DE, 0x04E2});  // upper, lower, target
    });
}

} // namespace optdlg::combo
