#pragma once
// Bindings between option slots, dialog controls and option bits. A field knows
// how to show its slot in its controls and how to encode its controls into bits of
// config_option and back into its slot text; an option dialog is a list of fields
// run in its table order.
#include "app/UnitFunction.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace optdlg {

// ---- option slots
// A reference to one option slot of the working state (looked up at use, so it
// follows a fresh working state).
class SlotRef {
public:
    SlotRef() = default;
    explicit SlotRef(std::function<std::string&()> get) : get_(std::move(get)) {}
    std::string& operator()() const { return get_(); }
    explicit operator bool() const { return static_cast<bool>(get_); }
private:
    std::function<std::string&()> get_;
};
SlotRef slot(std::string WorkingState::*member);
SlotRef lock_slot(int n);
SlotRef page_slot(int n);
SlotRef info_slot(int n);
SlotRef temp_slot(int n);

// ---- bits
// A field of width bits from bit lo of option byte `byte`, holding value.
struct Bits {
    int byte = 0;
    int lo = 0;
    int width = 0;
    int value = 0;
};
using BitsList = std::vector<Bits>;
inline Bits bits(int byte, int hi, int lo, int value) { return Bits{byte, lo, hi - lo + 1, value}; }
inline Bits bit(int byte, int n, int value) { return Bits{byte, n, 1, value}; }

// How a field reaches its byte: AND clears exactly the zero bits of the value (the
// rule on a 0xFF prefill); Set replaces the field (clear, then OR).
enum class WriteMode { And, Set };
void write_bits(std::array<uint8_t, 64>& option, const Bits& b, WriteMode mode);

// ---- messages of the checks
// What a check shows, and what it does to the OK.
enum class MessageKind {
    Error,         // error box; the OK is refused
    Warning,       // warning box; the OK goes on
    WarningYes,    // warning box with one Yes button that refuses the OK
    Information,   // information box; the OK goes on
    Note,          // confirmation box; refuses the OK
    Range,         // plain box captioned "出错"; refuses the OK at once
};

class Checks {
public:
    void report(MessageKind kind, const std::string& text);
    void error(const std::string& text) { report(MessageKind::Error, text); }
    void warning(const std::string& text) { report(MessageKind::Warning, text); }
    void information(const std::string& text) { report(MessageKind::Information, text); }
    bool ok() const { return ok_; }
    // A range box ends the OK before any later step runs.
    bool ended() const { return ended_; }
private:
    bool ok_ = true;
    bool ended_ = false;
};

// A slot text that show cannot convert (a hand-edited settings file): the message
// is shown and the rest of show is skipped.
struct ShowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Number conversions of show, raising ShowError with the usual wording.
int slot_to_int(const std::string& text);       // decimal
int slot_hex_to_int(const std::string& text);   // hexadecimal ("$" + text)

// ---- fields
struct EncodeContext {
    std::array<uint8_t, 64>& option;
    WriteMode mode;
    Checks& checks;
};

class Field {
public:
    virtual ~Field() = default;
    virtual void show() = 0;
    virtual void encode(EncodeContext& ctx) = 0;
    // Runs after every field has encoded, before the checks.
    virtual void after_encode(EncodeContext&) {}
};

// One choice of a radio group or list: its slot text, the further slot texts that
// show maps to it, and the bits it writes.
struct Choice {
    std::string value;
    BitsList bits;
    std::vector<std::string> also_shown_for = {};
};

// Picks the choice to show for a slot text (index, or -1 for none); may throw ShowError.
using ShowPick = std::function<int(const std::string& slot_text)>;

// Radio group: one radio per choice. Show checks the first choice whose text equals
// the slot, else show_default; OK takes the first checked radio, tested in order with
// ok_default last (-1: none, nothing written).
class RadioField : public Field {
public:
    RadioField(SlotRef slot, std::vector<QAbstractButton*> radios, std::vector<Choice> choices, int show_default,
               int ok_default, ShowPick pick = {});
    void show() override;
    void encode(EncodeContext& ctx) override;
    int chosen() const;  // index that OK would take
private:
    SlotRef slot_;
    std::vector<QAbstractButton*> radios_;
    std::vector<Choice> choices_;
    int show_default_, ok_default_;
    ShowPick pick_;
};

// Drop-down list with fixed items: item i is choice i. A list without a selection
// (item index -1) encodes as ok_default.
class ListField : public Field {
public:
    ListField(SlotRef slot, QComboBox* list, std::vector<Choice> choices, int show_default, int ok_default,
              ShowPick pick = {});
    void show() override;
    void encode(EncodeContext& ctx) override;
    int chosen() const;
private:
    SlotRef slot_;
    QComboBox* list_;
    std::vector<Choice> choices_;
    int show_default_, ok_default_;
    ShowPick pick_;
};

// Check box with a choice for each state. Show ticks it when the slot equals the
// ticked choice's text (or, inverted, when the slot differs from the cleared
// choice's text). Dependent controls are enabled with the box at show and, when
// follow_clicks, whenever the user changes it.
class CheckField : public Field {
public:
    CheckField(SlotRef slot, QCheckBox* box, Choice ticked, Choice cleared, bool inverted = false);
    CheckField& enables(std::vector<QWidget*> dependents, bool follow_clicks = true);
    void show() override;
    void encode(EncodeContext& ctx) override;
private:
    void apply_dependents();
    SlotRef slot_;
    QCheckBox* box_;
    Choice ticked_, cleared_;
    bool inverted_;
    std::vector<QWidget*> dependents_;
};

// Hexadecimal edit: shows the slot text; OK reads the text as hexadecimal (an
// optional "0x" in front), places the value with place(), and stores the text in
// the slot. Text that is not hexadecimal refuses the OK with a message naming the
// field.
class HexField : public Field {
public:
    using Place = std::function<void(std::array<uint8_t, 64>& option, uint32_t value)>;
    HexField(SlotRef slot, QLineEdit* edit, std::string field_name, Place place);
    void show() override;
    void encode(EncodeContext& ctx) override;
    static bool parse(const std::string& text, uint32_t& value);
private:
    SlotRef slot_;
    QLineEdit* edit_;
    std::string name_;
    Place place_;
};

// A step that needs code of its own, run in the fields' order.
class StepField : public Field {
public:
    StepField(std::function<void()> show, std::function<void(EncodeContext&)> encode)
        : show_(std::move(show)), encode_(std::move(encode)) {}
    void show() override { if (show_) show_(); }
    void encode(EncodeContext& ctx) override { if (encode_) encode_(ctx); }
private:
    std::function<void()> show_;
    std::function<void(EncodeContext&)> encode_;
};

// Makes a control invisible while its field still shows and encodes it.
void hide_but_keep(QWidget* w);

} // namespace optdlg
