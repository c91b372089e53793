#pragma once
// Bindings between option slots, dialog controls and option bits. A field knows
// how to show its slot in its controls and how to encode its controls into bits of
// config_option and back into its slot text; an option dialog is a list of fields
// run in its table order.
#include "core/working_state.h"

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
    Note,          // confirmation box (Yes, No); refuses the OK
    YesNote,       // confirmation box with a single Yes; the OK goes on
    YesNoteRefuses,// confirmation box with a single Yes; refuses the OK
    Range,         // plain box captioned "出错"; refuses the OK at once
};

class Checks {
public:
    Checks() = default;
    // Checks that keep the outcome and show nothing: for an encoding that only finds
    // what an OK would store.
    static Checks quiet() {
        Checks c;
        c.quiet_ = true;
        return c;
    }
    void report(MessageKind kind, const std::string& text);
    void error(const std::string& text) { report(MessageKind::Error, text); }
    void warning(const std::string& text) { report(MessageKind::Warning, text); }
    void information(const std::string& text) { report(MessageKind::Information, text); }
    void note(const std::string& text) { report(MessageKind::Note, text); }
    void yes_note(const std::string& text) { report(MessageKind::YesNote, text); }
    void range(const std::string& text) { report(MessageKind::Range, text); }
    // A control whose text cannot be converted: the first one shows its message and
    // gets the focus, and the OK ends there (one message for a refused OK).
    void bad_field(QWidget* control, const std::string& text);
    // Refuses the OK and ends the encoding after the current step, without a message
    // of its own (the step has shown what it had to say).
    void end() { ok_ = false; ended_ = true; }
    bool ok() const { return ok_; }
    // A range box or a bad field ends the OK before any later step runs.
    bool ended() const { return ended_; }
    // The text of the first report that refused the OK (empty when none had one).
    const std::string& refusal() const { return refusal_; }
private:
    void refuse(const std::string& text) {
        if (ok_ && refusal_.empty()) refusal_ = text;
        ok_ = false;
    }
    bool ok_ = true;
    bool ended_ = false;
    bool quiet_ = false;
    std::string refusal_;
};

// A table of checks run in order: each rule whose condition holds reports its text.
struct Rule {
    std::function<bool()> when;
    MessageKind kind;
    std::string text;
};
void run_rules(Checks& checks, const std::vector<Rule>& rules);

// A slot text that show cannot convert (a hand-edited settings file): the message
// is shown and the rest of show is skipped.
struct ShowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The settings reader's placeholder for a key that is not stored ("READ ERROR"):
// nothing stored, so a field shows its default without a message.
bool nothing_stored(const std::string& slot_text);
struct NothingStored : ShowError {
    NothingStored() : ShowError("nothing stored") {}
};
// The run-time integer conversion: leading blanks, an optional sign, decimal digits,
// or hexadecimal after "$", "x" or "0x" (either case; hexadecimal fills all 32 bits,
// so "$FFFFFFFF" is -1). False for anything else or a value outside 32 bits.
bool text_to_int(const std::string& text, long long& value);
bool text_to_int(const std::string& text, int32_t& value);
// The run-time library's wording for text that is not an integer.
std::string not_an_integer(const std::string& text);
// Number conversions of show, raising ShowError with the usual wording, or
// NothingStored for the placeholder.
int slot_to_int(const std::string& text);       // as text_to_int
int slot_hex_to_int(const std::string& text);   // hexadecimal ("$" + text)

// ---- fields
struct EncodeContext {
    std::array<uint8_t, 64>& option;
    WriteMode mode;
    Checks& checks;
    // The dialog's OK: a target field sets the download targets it shows. A build
    // without the dialog leaves them to the road that runs it, which sets them once.
    bool sets_targets = true;
};

class Field {
public:
    virtual ~Field() = default;
    virtual void show() = 0;
    virtual void encode(EncodeContext& ctx) = 0;
    // Runs after every field has encoded, before the checks.
    virtual void after_encode(EncodeContext&) {}
    // Shows the control again from the slot that an encoding has just written, as
    // the dialog opened on that slot would show it. A field whose control always
    // shows what it stores keeps it as it is.
    virtual void show_stored() {}
    // OK encodes the field only while the condition holds (mode switches).
    Field& when(std::function<bool()> active) {
        active_ = std::move(active);
        return *this;
    }
    bool active() const { return !active_ || active_(); }
private:
    std::function<bool()> active_;
};

// One choice of a radio group or list: its slot text, the further slot texts that
// show maps to it, and the bits it writes.
struct SlotText {
    SlotRef slot;
    std::string text;
};
struct Choice {
    std::string value;
    BitsList bits;
    std::vector<std::string> also_shown_for = {};
    std::vector<SlotText> sets = {};  // further slots this choice writes
};

// Picks the choice to show for a slot text (index, or -1 for none); may throw ShowError.
using ShowPick = std::function<int(const std::string& slot_text)>;
// Picks by the first character of the slot text: '1' gives 0, '2' gives 1, ...,
// bounded to count choices; any other text (or a digit past the end) gives fallback.
ShowPick first_char_pick(int count, int fallback);

// Slot access that tolerates a field without a slot: reads "" and writes nothing.
std::string read_slot(const SlotRef& slot);
void write_slot(const SlotRef& slot, const std::string& text);
// Writes a choice: its bits, its slot text and the further slots it sets.
void apply_choice(EncodeContext& ctx, const SlotRef& slot, const Choice& choice);

// Radio group: one radio per choice. Show checks the first choice whose text equals
// the slot, else show_default; OK takes the first checked radio, tested in order with
// ok_default last (-1: none, nothing written).
class RadioField : public Field {
public:
    RadioField(SlotRef slot, std::vector<QAbstractButton*> radios, std::vector<Choice> choices, int show_default,
               int ok_default, ShowPick pick = {});
    void show() override;
    void encode(EncodeContext& ctx) override;
    void show_stored() override;
    int chosen() const;  // index that OK would take
    const std::vector<QAbstractButton*>& buttons() const { return radios_; }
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
    void show_stored() override;
    int chosen() const;
protected:
    SlotRef slot_;
    QComboBox* list_;
    std::vector<Choice> choices_;
    int show_default_, ok_default_;
    ShowPick pick_;
};

// Editable drop-down list: the user may type. Show selects as ListField; OK finds
// the choice from the text the box shows, as `match` says, else takes ok_default.
enum class TextMatch {
    ItemText,   // the text equals an item's text
    Value,      // the text equals a choice's slot text
    FirstChar,  // the first character '1'.. picks the choice (bounded)
};
// Makes a list typeable: typing selects the item whose text was typed, else no item
// (index -1), so every reader of the list's index sees what the user typed.
void typed_text_moves_selection(QComboBox* list);

class TextListField : public ListField {
public:
    TextListField(SlotRef slot, QComboBox* list, std::vector<Choice> choices, int show_default, int ok_default,
                  TextMatch match = TextMatch::ItemText, ShowPick pick = {});
    void show() override;
    void encode(EncodeContext& ctx) override;
    int chosen_from_text() const;
private:
    TextMatch match_;
};

// Check box with a choice for each state. Show ticks it when the slot equals the
// ticked choice's text (or, inverted, when the slot differs from the cleared
// choice's text). Dependent controls are enabled with the box at show and, when
// follow_clicks, whenever the user changes it.
class CheckField : public Field {
public:
    CheckField(SlotRef slot, QCheckBox* box, Choice ticked, Choice cleared, bool inverted = false);
    CheckField& enables(std::vector<QWidget*> dependents, bool follow_clicks = true);
    // The reverse: a ticked box disables the dependents and runs force, which sets
    // the values they are held at; a cleared box enables them again.
    CheckField& disables(std::vector<QWidget*> dependents, std::function<void()> force = {});
    void show() override;
    void encode(EncodeContext& ctx) override;
    void show_stored() override;
private:
    void apply_dependents();
    SlotRef slot_;
    QCheckBox* box_;
    Choice ticked_, cleared_;
    bool inverted_;
    std::vector<QWidget*> dependents_;
    std::vector<QWidget*> disabled_by_tick_;
    std::function<void()> force_;
};

// Hexadecimal edit: shows the slot text; OK reads the text as hexadecimal (an
// optional "0x" in front), places the value with place(), and stores the text in
// the slot. Text that is not hexadecimal refuses the OK with a message naming the
// field.
class HexField : public Field {
public:
    using Place = std::function<void(std::array<uint8_t, 64>& option, uint32_t value)>;
    // A parser of the dialog's own: converts the text or reports through the checks
    // (a range box, an error) and returns false.
    using Parse = std::function<bool(const std::string& text, uint32_t& value, Checks& checks)>;
    HexField(SlotRef slot, QLineEdit* edit, std::string field_name, Place place, Parse parse = {});
    void show() override;
    void encode(EncodeContext& ctx) override;
    static bool parse(const std::string& text, uint32_t& value);
    // The lenient reading of a trim: strtohex of "0x" + text, never a message.
    static bool lenient(const std::string& text, uint32_t& value, Checks& checks);
private:
    SlotRef slot_;
    QLineEdit* edit_;
    std::string name_;
    Place place_;
    Parse parse_;
};

// Integer edit with the run-time conversion rules (text_to_int). Text that does not
// convert gives the conversion error; a value outside [min, max] shows the plain
// "出错" box with range_text; either ends the OK at this edit. Show fills the edit
// from the slot (or with empty_text when nothing is stored).
struct IntRule {
    long long min = 0;
    long long max = 0xFFFF;
    std::string range_text = "数值不能大于0xffff";
};
class IntField : public Field {
public:
    using Place = std::function<void(std::array<uint8_t, 64>& option, long long value)>;
    IntField(SlotRef slot, QLineEdit* edit, Place place, IntRule rule = {}, std::string empty_text = {});
    void show() override;
    void encode(EncodeContext& ctx) override;
private:
    SlotRef slot_;
    QLineEdit* edit_;
    Place place_;
    IntRule rule_;
    std::string empty_text_;
};

// Bytes keyed by one or two controls: the first row whose keys equal the keys'
// current values writes its bytes into config_option or the program image. A key
// of -1 in a row matches any value.
struct Put {
    enum Where { Option, Image } where;
    uint32_t at;
    uint8_t value;
};
struct TableRow {
    int k1;
    int k2;
    std::vector<Put> puts;
};
class TableField : public Field {
public:
    TableField(std::vector<std::function<int()>> keys, std::vector<TableRow> rows);
    void show() override {}
    void encode(EncodeContext& ctx) override;
    const TableRow* row() const;
private:
    std::vector<std::function<int()>> keys_;
    std::vector<TableRow> rows_;
};

// 16-bit words into the program image from addr, high byte first, in the order
// given (a calibration window: its words in the order the model stores them).
void put_window(uint32_t addr, const std::vector<uint16_t>& words);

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

// Makes a control invisible while its field still shows and encodes it; the label
// that names it (its buddy, or a label placed right before it) is hidden with it.
void hide_but_keep(QWidget* w);

// Handlers of the user's own changes: a list item the user picks, a button the
// user clicks. Show filling the controls does not run them.
void on_user(QComboBox* list, std::function<void()> handler);
void on_user(QAbstractButton* button, std::function<void()> handler);

// Exclusive switches that each show a set of controls: while switch i is checked
// set i is visible and the other sets hidden (applied now, at show through
// apply_switch_sets, and on each click).
struct SwitchSets {
    std::vector<QAbstractButton*> switches;
    std::vector<std::vector<QWidget*>> sets;
    void apply() const;
    int current() const;  // index of the checked switch, -1 for none
};
void connect_switch_sets(const SwitchSets& s);

} // namespace optdlg
