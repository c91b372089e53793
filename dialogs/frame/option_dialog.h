#pragma once
// Option dialog frame: the base of every option dialog.
//
// How to write a dialog
// ---------------------
// A dialog is a small class in dialogs/<family>/<model>_dialog.{h,cpp} (the model
// in lower case, e.g. dialogs/combo/qx63p38_dialog.cpp). Its
// constructor sets the policy, builds the controls (each with its object name),
// and lists its fields in the order in which OK encodes them; the frame does the
// rest: caption, placement, show from the slots, the OK sequence (show what it
// stores, prefill, encode, checks, store, copy into the option area and the option
// copy, store again, ROM view, acount_checksum, show_config, close) and Cancel.
// OK and Cancel are transactional: a refused OK, a failed settings write and
// Cancel put the option slots, config_option, the programming flags and the
// program image back as they were when the dialog was shown.
//
//     class TFrmCfgQX0000 : public optdlg::OptionDialog {
//     public:
//         TFrmCfgQX0000() : OptionDialog("TFrmCfgQX0000", Model::QX0000) {
//             auto* box = group("加密设置");
//             auto* on = radio(box, "RadbPrtOn", "程序加密");
//             auto* off = radio(box, "RadbPrtOff", "程序不加密");
//             add<optdlg::RadioField>(optdlg::slot(&WorkingState::pw_message),
//                 std::vector<QAbstractButton*>{on, off},
//                 std::vector<optdlg::Choice>{{"ON", {optdlg::bit(1, 7, 0)}}, {"OFF", {optdlg::bit(1, 7, 1)}}},
//                 1, 1);                         // show default, OK default
//             buttons("ButtonOk", "ButtonCANCLE");
//         }
//     protected:
//         void checks(optdlg::Checks& c) override { if (...) c.error("..."); }
//     };
//     extern TFrmCfgQX0000* FrmCfgQX0000;
//
// and one line in its family's dialogs/<family>/dialog_list.cpp (the families are
// gathered in dialogs/dialog_list.cpp). Once listed, the registry tests hold the
// dialog to the screen limit and its OK against its model's encoder.
//
// What the frame carries, so that a dialog stays a list of declarations:
// - Layout: group(title, name, columns) boxes; at first show the frame reflows
//   tall dialogs into columns (each label stays with its control, named by
//   setBuddy; a suffix stays beside it) and, if still too large, puts the columns
//   on pages of a tab widget inside 1,024 x 700 (named after their first and last
//   groups, or as page() names them); nothing ever scrolls. A dialog is
//   never narrower than its caption needs. refit() packs the columns again after a
//   switch shows or hides groups; the dialog keeps its top-left corner.
//   radios/radioGroup/radioPair/radioBox/bitPair make the common radio shapes.
// - Fields (bindings.h), run in table order: RadioField, ListField, TextListField
//   (editable lists: the choice is found from the text, TextMatch), CheckField
//   (enables/disables other controls), HexField (Parse hook gets the text and the
//   checks), IntField (decimal, "$"/"x"/"0x" hex, sign, blanks; IntRule range
//   box ends the OK at that edit), TableField (bytes keyed by one or two
//   controls), StepField (any step in OK order), Target* (dialogs/frame/programming_target.h).
//   A field may have no slot (SlotRef{}); a Choice may set further slots.
// - Show: first_char_pick and other ShowPick rules; "READ ERROR" (nothing
//   stored) shows the defaults without a message; SwitchSets show or hide
//   control sets; on_user connects handlers to user actions only.
// - OK: first every control is set to what OK stores for it (a list without an
//   item shows the item OK stores), so the checks judge the stored values and the
//   dialog opened again gives the same bytes and the same verdict (a refused OK
//   leaves the controls showing what it judged). Then Checks
//   (error, warning, note, yes_note, range, bad_field, end) or tables of Rule run
//   by run_rules; a refused OK shows one message and focuses the first bad field.
//   Policy.protection is the protection step as data; put_window writes a
//   calibration window in the order the model keeps it; dialogs/frame/bytes_8051.h
//   holds the 8051 complement and protection bytes.
//
// Hooks for what a field list cannot say: show_first (before the slots),
// show_extra (after show), encode_extra, checks, protection_step, fixed_bytes.
#include "core/working_state.h"
#include "catalogue/catalogue.h"
#include "dialogs/frame/bindings.h"

#include "platform/widgets/local_dialog.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayoutItem;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace optdlg {

enum class Placement { MainWindow, Screen, ScreenOnShow, Designed };
enum class CaptionName {
    Own,           // the dialog's own model
    Selected,      // the selected sharer, else the dialog's own model
    SharerOrNone,  // the selected sharer, else no name at all
    ChipMessage,   // chip_message as it stands
};

// The protection step as data: OK writes `area` after the fields (both places get
// it), then, between the option area and the option copy, writes `copy` when the
// slot holds `on`. Both are written whole (clear, then set).
struct Protection {
    SlotRef slot;
    std::string on = "ON";
    BitsList area;
    BitsList copy;
};

// Where the dialog families differ.
struct Policy {
    uint8_t prefill = 0xFF;
    WriteMode write_mode = WriteMode::And;
    int copy_bytes = 32;           // option bytes placed in each area
    int row_offset = 0xA0;         // ROM view current row := (config_addr_start + offset) / 16
    bool set_top_row = false;      // top row := (config_addr_start - 0x20) / 16
    bool run_checksum = true;      // acount_checksum in the refresh
    bool cancel_locked_on_selection = false;  // chip selection disables Cancel, show enables it
    Placement placement = Placement::MainWindow;
    bool title_buttons = true;
    bool typed_lists = false;      // every drop-down list may be typed into (typed_text_moves_selection)
    CaptionName caption_name = CaptionName::Own;
    const char* caption_prefix = "配置 ";
    Protection protection;         // no slot: no protection step
};

// The verdict on the options the image holds, which a download obeys: nullopt
// for options the chip's dialog stores as they are, else the refusal's text (a
// refusal without a text of its own says "配置选项有误，请重新配置OPTION！").
// The one writer of WorkingState::options_refused.
void set_options_verdict(const std::optional<std::string>& refusal);

// The part of the working state a dialog may change, for putting it back.
struct Snapshot {
    static Snapshot take();
    void restore() const;
    bool operator==(const Snapshot&) const = default;

    std::vector<std::string> named;
    std::array<std::string, 16> lock, page, info;
    std::array<std::string, 8> temp;
    DownloadTargets targets;
    Image image{};
    std::array<uint8_t, 64> option{};
};

class OptionDialog : public widgets::LocalDialog {
    Q_OBJECT
public:
    OptionDialog(const char* class_name, Model owner, QWidget* parent = nullptr);
    ~OptionDialog() override;

    const char* className() const { return class_name_; }
    const Policy& policy() const { return policy_; }
    // The model the dialog is made for.
    Model owner() const { return owner_; }
    // True for its own model and for each model whose chip row names this class as
    // its dialog, directly or behind the password lock.
    bool serves(Model m) const;
    // The served model that chip_message names, if any.
    std::optional<Model> selected_served() const;
    // Set by the road before the dialog is shown.
    void setRoad(catalogue::Road road) { road_ = road; }
    catalogue::Road road() const { return road_; }

    // The handlers. okClick runs the OK sequence; cancelClick the Cancel handler.
    void okClick();
    void cancelClick();
    // Close box, Escape: as Cancel.
    void reject() override;

    // Packs the columns again for the controls now shown and sizes the dialog to
    // them (a mode switch that shows or hides groups calls it); nothing before the
    // first show. While the dialog opens it is centred again; once on screen its
    // top-left corner stays put, moved only as far as the screen asks.
    void refit();

    // What an untouched OK stores, without the dialog on screen: the controls shown
    // from the stored slots, the option bytes built and checked as OK builds them,
    // without a box and without writing the settings file; then the bytes placed
    // into the option area and the option copy, the program-target byte, slots and
    // switches as that OK leaves them; the download targets are left to the caller.
    // Where the dialog's checks refuse what it shows, nothing changes and their
    // message is returned.
    std::optional<std::string> store_quietly();

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    // ---- for the dialog classes
    Policy policy_;
    template <class F, class... A>
    F& add(A&&... args) {
        auto f = std::make_unique<F>(std::forward<A>(args)...);
        F& ref = *f;
        fields_.push_back(std::move(f));
        return ref;
    }
    // Show runs the fields in this order when it differs from the OK order.
    void show_order(std::vector<Field*> order) { show_order_ = std::move(order); }
    // Controls with object names, placed in the dialog body (or a group).
    // A group box in the dialog body; columns > 1 lays its controls in a grid of
    // that many columns, filled row by row.
    QGroupBox* group(const QString& title, const char* name = nullptr, int columns = 1);
    QRadioButton* radio(QWidget* parent, const char* name, const QString& text);
    QCheckBox* check(QWidget* parent, const char* name, const QString& text);
    QComboBox* list(QWidget* parent, const char* name, const QStringList& items, const QString& label = {});
    // A list the user may type into (for a TextListField).
    QComboBox* textList(QWidget* parent, const char* name, const QStringList& items, const QString& label = {});
    QLineEdit* hexEdit(QWidget* parent, const char* name, const QString& label = {});
    // A hexadecimal trim read the lenient way (HexField::lenient): it shows
    // form_text while nothing is stored, and OK places its value with `place`.
    QLineEdit* trimEdit(QWidget* parent, const char* name, const QString& caption, const QString& form_text,
                        SlotRef slot, HexField::Place place);
    QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr);
    // A unit label behind `control` ("H" behind a hexadecimal edit): the control's
    // caption, the control and the suffix share one row wherever the box is laid.
    QLabel* suffix(QWidget* parent, const QString& text, QWidget* control, const char* name = nullptr);
    void buttons(const char* ok_name, const char* cancel_name);
    // Where the dialog is too large for one screen and goes onto tab pages: the
    // boxes that hold these controls go on the page `name`. Pages come in the order
    // first named, each with its boxes in the order they were made; a box named for
    // no page goes with the box made before it.
    void page(const QString& name, std::initializer_list<const char*> controls);
    // Radio buttons named and captioned in order, in box.
    std::vector<QAbstractButton*> radios(QWidget* box, const std::vector<const char*>& names, const QStringList& texts);
    // A radio group made and bound in one go.
    RadioField& radioGroup(QWidget* box, SlotRef slot, const std::vector<const char*>& names, const QStringList& texts,
                           std::vector<Choice> choices, int show_default, int ok_default, ShowPick pick = {});
    // Two radios of one slot; by default the second is both the show and the OK default.
    RadioField& radioPair(SlotRef slot, QAbstractButton* first, QAbstractButton* second, Choice a, Choice b,
                          int show_default = 1, int ok_default = 1);
    // A group box titled `title` holding two radios, made into r0 and r1.
    QGroupBox* radioBox(const QString& title, const char* n0, const QString& t0, const char* n1, const QString& t1,
                        QRadioButton*& r0, QRadioButton*& r1);
    // Two radios on one bit: the first clears it (slot "1"), the second sets it
    // (slot "2") and is the show and OK default.
    RadioField& bitPair(SlotRef slot, QAbstractButton* r0, QAbstractButton* r1, int byte, int bit);

    // ---- hooks
    virtual void show_first() {}                       // start of show, before the slots
    virtual void show_extra() {}                       // end of show, after the slots
    virtual void encode_extra(EncodeContext&) {}       // after the fields
    virtual void checks(Checks&) {}                    // consistency checks
    virtual bool note_before_prefill() { return true; } // false ends the OK at once
    virtual void protection_step();                    // between option area and option copy (default: policy_.protection)
    virtual void fixed_bytes() {}                      // parameter-page bytes after the copy

    void showEvent(QShowEvent* e) override;
    void setVisible(bool visible) override;

private:
    void formShow();
    void reflow();
    void pack();
    void paginate();
    void paginate_named();
    void unpack();
    void pack_into(QBoxLayout* row, const std::vector<QLayoutItem*>& items, int reserve);
    void fit_screen();
    // The width the title bar needs for the whole caption beside its buttons, and
    // the dialog widened to it.
    int caption_width() const;
    void fit_caption();
    void keep_on_screen(QPoint frame_top_left);
    void place();
    std::string caption() const;
    void restore_open_state();
    // The fields shown from the slots; the message of a slot that cannot be shown.
    std::optional<std::string> show_slots();
    // The OK's option bytes into config_option from the controls (slots and
    // switches written on the way), then the checks; false where they refuse.
    bool build(Checks& checks, bool sets_targets = true);
    // config_option into the option area and, after the protection step, the
    // option copy; then the parameter-page bytes of the dialog.
    void place_bytes();
    // Sets each control to what OK stores for it, as the dialog opened again on the
    // stored slots would show it (the first step of OK).
    void show_what_ok_stores();
    // The fields in the order they are shown: the declared show order, else
    // the order of declaration.
    std::vector<Field*> fields_in_show_order() const;
    // Each active field encodes its choice into ctx, until its checks end the OK.
    void encode_fields(EncodeContext& ctx);

    const char* class_name_;
    Model owner_;
    catalogue::Road road_ = catalogue::Road::OptionCommand;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Field*> show_order_;
    std::unique_ptr<Snapshot> opened_;
    bool shown_ = false;
    bool placed_ = false;
    bool opening_ = false;  // within the first show handler, before the dialog is on screen
    QVBoxLayout* body_ = nullptr;
    QLayout* button_row_ = nullptr;
    QLayout* columns_ = nullptr;
    std::vector<QLayoutItem*> items_;  // the body's items, in their order, packed into columns_
    QTabWidget* pages_ = nullptr;
    std::vector<QString> page_names_;  // named pages, in order
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The largest client area a dialog may take, and the column height the layout aims at.
constexpr int kMaxDialogWidth = 1024;
constexpr int kMaxDialogHeight = 700;
constexpr int kColumnHeight = 600;

// Captions of the compatibility radios from the settings (mode_yl, mode_fl) when
// mode_flag is "YES".
void relabel_compat(QAbstractButton* yl, QAbstractButton* fl);

} // namespace optdlg
