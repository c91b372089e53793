/*
 * Implements slot references, the option bit writer, check messages and the show/encode of radio,
 * list, check box and hexadecimal fields. A SlotRef looks up the working state through ws() each
 * time it is called. Show reads the slot text and sets the controls. Encode takes the control
 * state, writes that choice's bits into the 64-byte option array in the context's WriteMode, then
 * writes the choice text back to the slot. Check messages go through Checks, which records whether
 * the OK is refused. Slot texts that cannot be converted raise ShowError.
 */
#include "dialogs/frame/Bindings.h"

#include "platform/msg/msg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace optdlg {

SlotRef slot(std::string WorkingState::*member) {
    return SlotRef([member]() -> std::string& { return ws().*member; });
}
// vector::at throws std::out_of_range for an n outside the message list instead of reading past
// it.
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

// Nothing is written when the field would leave the 64 bytes or not fit in one byte. Worked
// numbers: width 2, lo 3 gives mask 0x18; value 5 shifts to 0x28 and is cut to 0x08 by the mask.
void write_bits(std::array<uint8_t, 64>& option, const Bits& b, WriteMode mode) {
    if (b.byte < 0 || b.byte >= 64 || b.width <= 0 || b.lo < 0 || b.lo + b.width > 8) return;
    const uint8_t field = static_cast<uint8_t>(((1u << b.width) - 1u) << b.lo);
    const uint8_t value = static_cast<uint8_t>((static_cast<unsigned>(b.value) << b.lo) & field);
    uint8_t& byte = option[static_cast<size_t>(b.byte)];
    // And only clears bits, where the value is 0 inside the field. On byte 0x00 with mask 0x18 and
    // value 0x08, And leaves 0x00 and Set gives 0x08. On 0xFF both give 0xEF.
    if (mode == WriteMode::And)
        byte &= static_cast<uint8_t>(~(field & ~value));
    else
        byte = static_cast<uint8_t>((byte & ~field) | value);
}

namespace {
// Writes the entries in list order, so in Set mode a later entry for the same bits overrides an
// earlier one.
void write_all(EncodeContext& ctx, const BitsList& list) {
    for (const Bits& b : list) write_bits(ctx.option, b, ctx.mode);
}

// Checks each choice's own text first, then its also_shown_for texts, choice by choice. A text
// listed under two choices maps to the earlier one, and no match gives -1.
int match(const std::vector<Choice>& choices, const std::string& text) {
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].value == text) return static_cast<int>(i);
        for (const std::string& t : choices[i].also_shown_for)
            if (t == text) return static_cast<int>(i);
    }
    return -1;
}
} // namespace

// Error, WarningYes, Note and Range clear ok_; only Range also sets ended_. Warning and
// Information show their box and leave the OK going on.
void Checks::report(MessageKind kind, const std::string& text) {
    switch (kind) {
    case MessageKind::Error: msg::error(text); ok_ = false; break;
    case MessageKind::Warning: msg::warning(text); break;
    case MessageKind::WarningYes: msg::warning(text); ok_ = false; break;
    case MessageKind::Information: msg::info(text); break;
    case MessageKind::Note: msg::question(text); ok_ = false; break;
    case MessageKind::Range: msg::plain(text, "出错"); ok_ = false; ended_ = true; break;
    }
}

namespace {
std::string not_valid(const std::string& text) { return "'" + text + "' is not a valid integer value"; }
} // namespace

// std::stol skips leading whitespace and stops at the first non-digit. The used count and the
// leading-space test reject such text: "12a" uses 2 of 3 characters and " 5" starts with a blank,
// so both raise ShowError. Empty or out-of-range text makes stol throw, and that becomes the same
// ShowError.
int slot_to_int(const std::string& text) {
    try {
        size_t used = 0;
        long v = std::stol(text, &used, 10);
        if (used != text.size() || text.empty() || text[0] == ' ') throw ShowError(not_valid(text));
        return static_cast<int>(v);
    } catch (const ShowError&) {
        throw;
    } catch (const std::exception&) {
        throw ShowError(not_valid(text));
    }
}

// Plain hexadecimal with no prefix or sign, 1 to 8 digits. "1F" gives 31. The error message shows
// the text with "$" in front.
int slot_hex_to_int(const std::string& text) {
    uint32_t v = 0;
    if (text.empty() || text.size() > 8) throw ShowError(not_valid("$" + text));
    for (char c : text) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) throw ShowError(not_valid("$" + text));
        v = v * 16 + static_cast<uint32_t>(d);
    }
    // Values above 0x7FFFFFFF come out negative as int, so "FFFFFFFF" gives -1.
    return static_cast<int>(v);
}

// ---- RadioField
RadioField::RadioField(SlotRef slot, std::vector<QAbstractButton*> radios, std::vector<Choice> choices,
                       int show_default, int ok_default, ShowPick pick)
    : slot_(std::move(slot)), radios_(std::move(radios)), choices_(std::move(choices)), show_default_(show_default),
      ok_default_(ok_default), pick_(std::move(pick)) {
    // Keeps one choice per radio, so any index chosen() returns below the radio count is also
    // valid in choices_.
    if (radios_.size() != choices_.size()) throw std::logic_error("radio group: one choice per radio");
}

void RadioField::show() {
    // A pick function, when given, replaces text matching. A -1 from either one falls back to
    // show_default_.
    int i = pick_ ? pick_(slot_()) : match(choices_, slot_());
    if (i < 0) i = show_default_;
    // An index outside the radios, such as a show_default of -1, changes no radio.
    if (i >= 0 && i < static_cast<int>(radios_.size())) radios_[static_cast<size_t>(i)]->setChecked(true);
}

// ok_default_ is skipped in the scan, so it is taken only when no other radio is checked. With
// ok_default 1 and radio 2 checked, the result is 2.
int RadioField::chosen() const {
    for (size_t i = 0; i < radios_.size(); ++i)
        if (static_cast<int>(i) != ok_default_ && radios_[i]->isChecked()) return static_cast<int>(i);
    return ok_default_;
}

void RadioField::encode(EncodeContext& ctx) {
    int i = chosen();
    // A result of -1 writes no bits and leaves the slot text as it was.
    if (i < 0) return;
    write_all(ctx, choices_[static_cast<size_t>(i)].bits);
    slot_() = choices_[static_cast<size_t>(i)].value;
}

// ---- ListField
ListField::ListField(SlotRef slot, QComboBox* list, std::vector<Choice> choices, int show_default, int ok_default,
                     ShowPick pick)
    : slot_(std::move(slot)), list_(list), choices_(std::move(choices)), show_default_(show_default),
      ok_default_(ok_default), pick_(std::move(pick)) {}

void ListField::show() {
    int i = pick_ ? pick_(slot_()) : match(choices_, slot_());
    if (i < 0) i = show_default_;
    // An index at or past the item count clears the selection (-1). A negative default does the
    // same.
    list_->setCurrentIndex(i < list_->count() ? i : -1);
}

// A selection that has no choice behind it, or that equals ok_default_, encodes as ok_default_.
// Items past the choice count therefore write the default.
int ListField::chosen() const {
    int i = list_->currentIndex();
    if (i >= 0 && i < static_cast<int>(choices_.size()) && i != ok_default_) return i;
    return ok_default_;
}

void ListField::encode(EncodeContext& ctx) {
    int i = chosen();
    if (i < 0) return;
    write_all(ctx, choices_[static_cast<size_t>(i)].bits);
    slot_() = choices_[static_cast<size_t>(i)].value;
}

// ---- CheckField
CheckField::CheckField(SlotRef slot, QCheckBox* box, Choice ticked, Choice cleared, bool inverted)
    : slot_(std::move(slot)), box_(box), ticked_(std::move(ticked)), cleared_(std::move(cleared)),
      inverted_(inverted) {}

CheckField& CheckField::enables(std::vector<QWidget*> dependents, bool follow_clicks) {
    dependents_ = std::move(dependents);
    // clicked fires only on user clicks, not on setChecked, so show calls apply_dependents itself.
    if (follow_clicks) QObject::connect(box_, &QAbstractButton::clicked, box_, [this] { apply_dependents(); });
    return *this;
}

void CheckField::apply_dependents() {
    for (QWidget* w : dependents_) w->setEnabled(box_->isChecked());
}

void CheckField::show() {
    const std::string& text = slot_();
    // Slot "2" with ticked "1" and cleared "0": a normal box shows cleared, but an inverted box
    // shows ticked, because any text other than the cleared one ticks it.
    box_->setChecked(inverted_ ? text != cleared_.value : text == ticked_.value);
    apply_dependents();
}

void CheckField::encode(EncodeContext& ctx) {
    // The bits are written before the slot text, as in the other fields.
    const Choice& c = box_->isChecked() ? ticked_ : cleared_;
    write_all(ctx, c.bits);
    slot_() = c.value;
}

// ---- HexField
HexField::HexField(SlotRef slot, QLineEdit* edit, std::string field_name, Place place)
    : slot_(std::move(slot)), edit_(edit), name_(std::move(field_name)), place_(std::move(place)) {}

// An optional 0x/0X prefix is accepted. Empty text gives 0 and is valid, but a bare "0x" is
// rejected. More than 8 digits is rejected. "0x1A" gives 26.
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

void HexField::show() { edit_->setText(QString::fromStdString(slot_())); }

void HexField::encode(EncodeContext& ctx) {
    const std::string text = edit_->text().toStdString();
    uint32_t value = 0;
    // Bad text refuses the OK through Checks::error and leaves both the option bytes and the slot
    // untouched.
    if (!parse(text, value)) {
        ctx.checks.error("“" + name_ + "”不是有效的十六进制数：" + text);
        return;
    }
    if (place_) place_(ctx.option, value);
    // The slot keeps the text exactly as typed, prefix included.
    slot_() = text;
}

// Hides the control only. Its field still shows into it and encodes from it.
void hide_but_keep(QWidget* w) { w->setVisible(false); }

} // namespace optdlg
