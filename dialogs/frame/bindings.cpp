/*
 * Binds option slots to dialog controls and option bits. An empty SlotRef reads as empty text and
 * ignores writes, and the slot text "READ ERROR" counts as nothing stored, so controls show their
 * defaults. Show fills each field from its slot. On OK each field's encode writes option bits,
 * through apply_choice or its place function, and the slot text, and may end a Checks run early.
 * Typed lists, range-checked integer edits and key-selected tables that write option bytes or
 * file_buf extend the basic fields. Helpers connect user-only signals and show one widget set per
 * checked switch.
 */
#include "dialogs/frame/bindings.h"

#include "core/hex_text.h"
#include "platform/msg/msg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QWidget>

#include <climits>

namespace optdlg {

SlotRef slot(std::string WorkingState::*member) {
    return SlotRef([member]() -> std::string& { return ws().*member; });
}
// at() throws std::out_of_range when n is outside the message list.
SlotRef lock_slot(int n) {
    return SlotRef([n]() -> std::string& { return ws().lock_message.at(static_cast<size_t>(n)); });
}
SlotRef page_slot(int n) {
    return SlotRef([n]() -> std::string& { return ws().page_message.at(static_cast<size_t>(n)); });
}
SlotRef info_slot(int n) {
    return SlotRef([n]() -> std::string& { return ws().info_message.at(static_cast<size_t>(n)); });
}
SlotRef temp_slot(int n) {
    return SlotRef([n]() -> std::string& { return ws().temp_message.at(static_cast<size_t>(n)); });
}

// Skips any field that does not fit one option byte. Width 2 at lo 3 gives mask 0x18. And mode
// only clears the field's zero bits, while Set replaces the whole field.
void write_bits(std::array<uint8_t, 64>& option, const Bits& b, WriteMode mode) {
    if (b.byte < 0 || b.byte >= 64 || b.width <= 0 || b.lo < 0 || b.lo + b.width > 8) return;
    const uint8_t field = static_cast<uint8_t>(((1u << b.width) - 1u) << b.lo);
    const uint8_t value = static_cast<uint8_t>((static_cast<unsigned>(b.value) << b.lo) & field);
    uint8_t& byte = option[static_cast<size_t>(b.byte)];
    if (mode == WriteMode::And)
        byte &= static_cast<uint8_t>(~(field & ~value));
    else
        byte = static_cast<uint8_t>((byte & ~field) | value);
}

// Lets fields without a slot show and encode like the others. Reading gives "" and writing does
// nothing.
std::string read_slot(const SlotRef& slot) { return slot ? slot() : std::string(); }
void write_slot(const SlotRef& slot, const std::string& text) {
    if (slot) slot() = text;
}

namespace {
void write_all(EncodeContext& ctx, const BitsList& list) {
    for (const Bits& b : list) write_bits(ctx.option, b, ctx.mode);
}

// The first choice whose text or any also_shown_for text equals the slot text exactly wins; -1 if
// none.
int match(const std::vector<Choice>& choices, const std::string& text) {
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].value == text) return static_cast<int>(i);
        for (const std::string& t : choices[i].also_shown_for)
            if (t == text) return static_cast<int>(i);
    }
    return -1;
}
} // namespace

// Order: bits, then the field's own slot, then each extra SlotText in order. An extra set aimed at
// the same slot overwrites the choice text.
void apply_choice(EncodeContext& ctx, const SlotRef& slot, const Choice& choice) {
    write_all(ctx, choice.bits);
    write_slot(slot, choice.value);
    for (const SlotText& st : choice.sets) write_slot(st.slot, st.text);
}

// Quiet mode drops only the boxes. Error, WarningYes, Note, YesNoteRefuses and Range still pass
// the text to refuse, and Range also sets ended_. Warning, Information and YesNote only show their
// box.
void Checks::report(MessageKind kind, const std::string& text) {
    // Quiet checks reach the same outcome without a box.
    const bool show = !quiet_;
    switch (kind) {
    case MessageKind::Error: if (show) msg::error_ok(text); refuse(text); break;
    case MessageKind::Warning: if (show) msg::warning_ok(text); break;
    case MessageKind::WarningYes: if (show) msg::warning(text); refuse(text); break;
    case MessageKind::Information: if (show) msg::info_ok(text); break;
    case MessageKind::Note: if (show) msg::question(text); refuse(text); break;
    case MessageKind::YesNote: if (show) msg::confirm(text); break;
    case MessageKind::YesNoteRefuses: if (show) msg::confirm(text); refuse(text); break;
    case MessageKind::Range: if (show) msg::plain(text, "出错"); refuse(text); ended_ = true; break;
    }
}

// Once checks have ended, a later bad field shows no box and refuses nothing. Otherwise it shows
// the error (unless quiet), focuses the control and refuses. end() is called in every case.
void Checks::bad_field(QWidget* control, const std::string& text) {
    if (!ended_ && !quiet_) {
        msg::error_ok(text);
        if (control) control->setFocus();
    }
    if (!ended_) refuse(text);
    end();
}

// Stops before the next rule once a check has ended, for example after a Range rule fires. A rule
// with no condition never reports.
void run_rules(Checks& checks, const std::vector<Rule>& rules) {
    for (const Rule& r : rules) {
        if (checks.ended()) return;
        if (r.when && r.when()) checks.report(r.kind, r.text);
    }
}

// Only this exact text counts as nothing stored; an empty slot text does not.
bool nothing_stored(const std::string& slot_text) { return slot_text == "READ ERROR"; }

namespace {
std::string not_valid(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

int hex_digit(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}
bool blank(char c) { return c == ' '; }
} // namespace

// Accepts leading spaces, then one sign, then "$", "x" or "0x" for hexadecimal. Every later
// character must be a digit of the base, and a prefix with no digits fails. "  -12" gives -12, and
// "12 " fails on the trailing space.
bool text_to_int(const std::string& text, long long& value) {
    size_t i = 0;
    const size_t end = text.size();
    while (i < end && blank(text[i])) ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < end && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < end && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= end) return false;
    unsigned long long v = 0;
    for (; i < end; ++i) {
        const int d = base == 16 ? hex_digit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) return false;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // v never exceeds 0xFFFFFFFF before the next digit, so v * 16 + 15 cannot overflow
        // unsigned long long.
        if (v > 0xFFFFFFFFull) return false;
    }
    long long r = static_cast<long long>(v);
    // Decimal limits: "2147483648" fails, while "-2147483648" passes because the negative bound is
    // one larger.
    if (base == 10) {
        if (negative ? r > 0x80000000LL : r > INT_MAX) return false;
    } else if (r > 0x7FFFFFFF) {
        r -= 0x100000000LL;  // hexadecimal fills all 32 bits
    }
    value = negative ? -r : r;
    return true;
}

// value is left unchanged on failure.
bool text_to_int(const std::string& text, int32_t& value) {
    long long v = 0;
    if (!text_to_int(text, v)) return false;
    value = static_cast<int32_t>(v);
    return true;
}

std::string not_an_integer(const std::string& text) { return not_valid(text); }

// The "READ ERROR" placeholder raises NothingStored rather than ShowError. Any form text_to_int
// accepts is allowed, so "$10" gives 16.
int slot_to_int(const std::string& text) {
    if (nothing_stored(text)) throw NothingStored();
    long long v = 0;
    if (!text_to_int(text, v)) throw ShowError(not_valid(text));
    return static_cast<int>(v);
}

int slot_hex_to_int(const std::string& text) {
    if (nothing_stored(text)) throw NothingStored();
    long long v = 0;
    // The added "$" makes the text always hexadecimal: "1F" gives 31, while "0x10" fails because
    // "$0x10" has 'x' where a digit must be.
    if (!text_to_int("$" + text, v)) throw ShowError(not_valid("$" + text));
    return static_cast<int>(v);
}

// A first character '1'..'9' picks index 0..8 if that index is below count. Anything else, such as
// "0" or empty text, gives the fallback. "3" with count 2 also gives the fallback.
ShowPick first_char_pick(int count, int fallback) {
    return [count, fallback](const std::string& text) {
        if (text.empty() || text[0] < '1' || text[0] > '9') return fallback;
        const int i = text[0] - '1';
        return i < count ? i : fallback;
    };
}

namespace {
// The choice a show picks for a slot text; the placeholder of a key that is not
// stored picks nothing, so the field shows its default.
int pick_for(const SlotRef& slot, const ShowPick& pick, const std::vector<Choice>& choices) {
    if (!slot) return -1;  // no slot: the field's default
    const std::string text = slot();
    if (nothing_stored(text)) return -1;
    return pick ? pick(text) : match(choices, text);
}
} // namespace

// ---- RadioField
RadioField::RadioField(SlotRef slot, std::vector<QAbstractButton*> radios, std::vector<Choice> choices,
                       int show_default, int ok_default, ShowPick pick)
    : slot_(std::move(slot)), radios_(std::move(radios)), choices_(std::move(choices)), show_default_(show_default),
      ok_default_(ok_default), pick_(std::move(pick)) {
    // One choice per radio, so a chosen index is valid in both vectors.
    if (radios_.size() != choices_.size()) throw std::logic_error("radio group: one choice per radio");
}

void RadioField::show() {
    int i = pick_for(slot_, pick_, choices_);
    // Covers no slot, nothing stored and no match alike.
    if (i < 0) i = show_default_;
    if (i >= 0 && i < static_cast<int>(radios_.size())) radios_[static_cast<size_t>(i)]->setChecked(true);
}

// Without a slot the controls keep whatever state they already have.
void RadioField::show_stored() {
    if (slot_) show();
}

// A checked radio other than ok_default_ wins. ok_default_ is returned only when no other radio is
// checked; -1 means nothing is written.
int RadioField::chosen() const {
    for (size_t i = 0; i < radios_.size(); ++i)
        if (static_cast<int>(i) != ok_default_ && radios_[i]->isChecked()) return static_cast<int>(i);
    return ok_default_;
}

void RadioField::encode(EncodeContext& ctx) {
    int i = chosen();
    if (i < 0) return;
    apply_choice(ctx, slot_, choices_[static_cast<size_t>(i)]);
}

// ---- ListField
ListField::ListField(SlotRef slot, QComboBox* list, std::vector<Choice> choices, int show_default, int ok_default,
                     ShowPick pick)
    : slot_(std::move(slot)), list_(list), choices_(std::move(choices)), show_default_(show_default),
      ok_default_(ok_default), pick_(std::move(pick)) {}

void ListField::show() {
    int i = pick_for(slot_, pick_, choices_);
    if (i < 0) i = show_default_;
    // An index past the items, or negative, clears the selection.
    list_->setCurrentIndex(i < list_->count() ? i : -1);
}

void ListField::show_stored() {
    if (slot_) show();  // a typed list: TextListField::show
}

// Selections with no choice behind them encode as ok_default_.
int ListField::chosen() const {
    int i = list_->currentIndex();
    if (i >= 0 && i < static_cast<int>(choices_.size()) && i != ok_default_) return i;
    return ok_default_;
}

void ListField::encode(EncodeContext& ctx) {
    int i = chosen();
    if (i < 0) return;
    apply_choice(ctx, slot_, choices_[static_cast<size_t>(i)]);
}

// ---- TextListField
void typed_text_moves_selection(QComboBox* box) {
    // The property marks a box already set up, so a second call connects no second handler.
    if (box->property("typedTextRule").toBool()) return;
    box->setProperty("typedTextRule", true);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // Return never adds the typed text as an item
    // textEdited fires only on user typing, not on setEditText. Items "A" and "AB": typing "A"
    // selects 0, "AB" selects 1, and "ABC" selects nothing but keeps the typed text and cursor.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box](const QString& text) {
        const int item = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item == box->currentIndex()) return;
        const int cursor = box->lineEdit()->cursorPosition();
        box->setCurrentIndex(item);
        // setCurrentIndex(-1) on an editable box empties its edit text, so the typed text is put
        // back.
        if (item < 0) box->setEditText(text);
        box->lineEdit()->setCursorPosition(cursor);
    });
}

TextListField::TextListField(SlotRef slot, QComboBox* list, std::vector<Choice> choices, int show_default,
                             int ok_default, TextMatch match, ShowPick pick)
    : ListField(std::move(slot), list, std::move(choices), show_default, ok_default, std::move(pick)),
      match_(match) {
    typed_text_moves_selection(list_);
}

void TextListField::show() {
    ListField::show();
    // Without a selection, text the user typed earlier is blanked rather than left showing.
    if (list_->currentIndex() < 0) list_->setEditText(QString());
}

// The OK follows the shown text, not the selection. ItemText compares item texts only for indices
// within both the choices and the items; Value compares choice texts; FirstChar maps a leading
// '1'..'9' to an index, so "2" takes choice 1 when there are at least two. No match gives
// ok_default_.
int TextListField::chosen_from_text() const {
    const std::string text = list_->currentText().toStdString();
    const int n = static_cast<int>(choices_.size());
    switch (match_) {
    case TextMatch::ItemText:
        for (int i = 0; i < n && i < list_->count(); ++i)
            if (list_->itemText(i).toStdString() == text) return i;
        break;
    case TextMatch::Value:
        for (int i = 0; i < n; ++i)
            if (choices_[static_cast<size_t>(i)].value == text) return i;
        break;
    case TextMatch::FirstChar: {
        const int i = first_char_pick(n, -1)(text);
        if (i >= 0) return i;
        break;
    }
    }
    return ok_default_;
}

void TextListField::encode(EncodeContext& ctx) {
    const int i = chosen_from_text();
    // An ok_default_ of -1 or past the choices writes nothing and leaves the slot as it was.
    if (i < 0 || i >= static_cast<int>(choices_.size())) return;
    apply_choice(ctx, slot_, choices_[static_cast<size_t>(i)]);
}

// ---- CheckField
CheckField::CheckField(SlotRef slot, QCheckBox* box, Choice ticked, Choice cleared, bool inverted)
    : slot_(std::move(slot)), box_(box), ticked_(std::move(ticked)), cleared_(std::move(cleared)),
      inverted_(inverted) {}

CheckField& CheckField::enables(std::vector<QWidget*> dependents, bool follow_clicks) {
    dependents_ = std::move(dependents);
    if (follow_clicks) QObject::connect(box_, &QAbstractButton::clicked, box_, [this] { apply_dependents(); });
    return *this;
}

CheckField& CheckField::disables(std::vector<QWidget*> dependents, std::function<void()> force) {
    disabled_by_tick_ = std::move(dependents);
    force_ = std::move(force);
    // Connected whether or not enables follows clicks, so ticking disables these widgets at once.
    QObject::connect(box_, &QAbstractButton::clicked, box_, [this] { apply_dependents(); });
    return *this;
}

// force_ runs only on a tick, both at show and after each click, never on a clear.
void CheckField::apply_dependents() {
    const bool ticked = box_->isChecked();
    for (QWidget* w : dependents_) w->setEnabled(ticked);
    for (QWidget* w : disabled_by_tick_) w->setEnabled(!ticked);
    if (ticked && force_) force_();
}

void CheckField::show() {
    const std::string text = read_slot(slot_);
    // An empty SlotRef reads as "". "READ ERROR" is not special here: it ticks an inverted box and
    // clears a normal one unless it equals the ticked text.
    box_->setChecked(inverted_ ? text != cleared_.value : text == ticked_.value);
    apply_dependents();
}

void CheckField::show_stored() {
    if (slot_) show();
}

void CheckField::encode(EncodeContext& ctx) {
    apply_choice(ctx, slot_, box_->isChecked() ? ticked_ : cleared_);
}

// ---- HexField
HexField::HexField(SlotRef slot, QLineEdit* edit, std::string field_name, Place place, Parse parse)
    : slot_(std::move(slot)), edit_(edit), name_(std::move(field_name)), place_(std::move(place)),
      parse_(std::move(parse)) {}

// Whatever strtohex returns for "0x" + text becomes the value. It always returns true, so the
// field never refuses the OK.
bool HexField::lenient(const std::string& text, uint32_t& value, Checks&) {
    value = static_cast<uint32_t>(strtohex("0x" + text));
    return true;
}

// Optional 0x/0X prefix, at most 8 digits. Empty text gives 0 and passes, while a bare "0x" fails.
// "0x1A" gives 26.
bool HexField::parse(const std::string& text, uint32_t& value) {
    std::string t = text;
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
    if (t.empty()) {
        value = 0;
        return text.empty();
    }
    if (t.size() > 8) return false;
    uint32_t v = 0;
    for (char c : t) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    value = v;
    return true;
}

void HexField::show() {
    const std::string text = read_slot(slot_);
    // A key that was never stored shows an empty edit.
    edit_->setText(nothing_stored(text) ? QString() : QString::fromStdString(text));
}

void HexField::encode(EncodeContext& ctx) {
    const std::string text = edit_->text().toStdString();
    uint32_t value = 0;
    if (parse_) {
        // A custom parse reports its own messages. A false result ends the checks if that has not
        // happened yet, and nothing is placed or stored.
        if (!parse_(text, value, ctx.checks)) {
            if (!ctx.checks.ended()) ctx.checks.end();
            return;
        }
    } else if (!parse(text, value)) {
        ctx.checks.bad_field(edit_, "“" + name_ + "”不是有效的十六进制数：" + text);
        return;
    }
    // Only valid text reaches place_, and the slot then keeps the text exactly as typed.
    if (place_) place_(ctx.option, value);
    write_slot(slot_, text);
}

// ---- IntField
IntField::IntField(SlotRef slot, QLineEdit* edit, Place place, IntRule rule, std::string empty_text)
    : slot_(std::move(slot)), edit_(edit), place_(std::move(place)), rule_(std::move(rule)),
      empty_text_(std::move(empty_text)) {}

void IntField::show() {
    // Without a slot, and likewise for "READ ERROR", the edit shows empty_text_.
    if (!slot_) {
        edit_->setText(QString::fromStdString(empty_text_));
        return;
    }
    const std::string text = read_slot(slot_);
    edit_->setText(QString::fromStdString(nothing_stored(text) ? empty_text_ : text));
}

void IntField::encode(EncodeContext& ctx) {
    const std::string text = edit_->text().toStdString();
    long long v = 0;
    // Any text_to_int form passes, so with min 0 and max 255, "$FF" gives 255.
    if (!text_to_int(text, v)) {
        ctx.checks.bad_field(edit_, not_valid(text));
        return;
    }
    // The bounds are inclusive: "256" against max 255 focuses the edit and raises the range
    // message, so nothing is placed and the slot keeps its old text.
    if (v < rule_.min || v > rule_.max) {
        edit_->setFocus();
        ctx.checks.range(rule_.range_text);
        return;
    }
    if (place_) place_(ctx.option, v);
    write_slot(slot_, text);
}

// ---- TableField
TableField::TableField(std::vector<std::function<int()>> keys, std::vector<TableRow> rows)
    : keys_(std::move(keys)), rows_(std::move(rows)) {}

// Each key function is called once per lookup, and a missing key counts as -1. A row value of -1
// matches any key. The first matching row wins, so with keys (2,5) a row {2,-1} listed before
// {2,5} hides it.
const TableRow* TableField::row() const {
    const int k1 = keys_.size() > 0 ? keys_[0]() : -1;
    const int k2 = keys_.size() > 1 ? keys_[1]() : -1;
    for (const TableRow& r : rows_)
        if ((r.k1 == -1 || r.k1 == k1) && (r.k2 == -1 || r.k2 == k2)) return &r;
    return nullptr;
}

void TableField::encode(EncodeContext& ctx) {
    const TableRow* r = row();
    // No matching row writes nothing.
    if (!r) return;
    for (const Put& p : r->puts) {
        if (p.where == Put::Option) {
            // Option writes beyond the array and file writes above 0xFFFF are skipped one by one;
            // the other puts of the row still apply.
            if (p.at < ctx.option.size()) ctx.option[p.at] = p.value;
        } else if (p.at <= 0xFFFF) {
            ws().file_buf[p.at] = p.value;
        }
    }
}

// Writes each word high byte first at addr, addr+2 and so on: word 0x1234 at 0x10 sets [0x10]=0x12
// and [0x11]=0x34. It stops at the first word whose second byte would pass 0xFFFF.
void put_window(uint32_t addr, const std::vector<uint16_t>& words) {
    auto& img = ws().file_buf;
    for (size_t i = 0; i < words.size(); ++i) {
        const uint32_t at = addr + 2 * static_cast<uint32_t>(i);
        if (at + 1 > 0xFFFF) return;
        img[at] = static_cast<uint8_t>(words[i] >> 8);
        img[at + 1] = static_cast<uint8_t>(words[i] & 0xFF);
    }
}

void hide_but_keep(QWidget* w) {
    w->setVisible(false);
    // The label that names the control goes with it.
    if (QWidget* parent = w->parentWidget()) {
        // Only labels that are direct children of the same parent and have the control as buddy
        // are hidden.
        for (QLabel* l : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->buddy() == w) l->setVisible(false);
    }
}

// activated fires only on a user choice, not on setCurrentIndex, so show never runs these
// handlers. clicked on buttons behaves the same way for setChecked.
void on_user(QComboBox* list, std::function<void()> handler) {
    QObject::connect(list, &QComboBox::activated, list, [h = std::move(handler)](int) { h(); });
}
void on_user(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)](bool) { h(); });
}

// The first checked switch in order wins; -1 when none is checked.
int SwitchSets::current() const {
    for (size_t i = 0; i < switches.size(); ++i)
        if (switches[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

// Only the set at the checked switch's index is shown. With no switch checked, and for sets past
// the switch count, every widget is hidden.
void SwitchSets::apply() const {
    const int on = current();
    for (size_t i = 0; i < sets.size(); ++i)
        for (QWidget* w : sets[i]) w->setVisible(static_cast<int>(i) == on);
}

// Each handler captures its own copy of s, so later changes to the caller's SwitchSets do not
// reach them. toggled also fires on setChecked, so show updates visibility. The first apply runs
// immediately.
void connect_switch_sets(const SwitchSets& s) {
    for (QAbstractButton* b : s.switches)
        QObject::connect(b, &QAbstractButton::toggled, b, [s](bool) { s.apply(); });
    s.apply();
}

} // namespace optdlg
