// Flash option dialogs on the lock, page and target slots: option bytes, slots and
// the program-target byte from the user's choices, show from stored slots, and each
// LVR / oscillator check on both sides of its threshold.
#include "catalogue/catalogue.h"
#include "options/programming_target.h"
#include "gui/chip_selection.h"
#include "gui/option_roads.h"
#include "dialogs/frame/programming_target.h"
#include "options/option_dispatch.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <optional>

using namespace dialog_testing;

namespace {

// A user action: click a control, choose a list item, or type into an edit.
struct Act {
    // Object name of the control that the fixture's type, choose or click helper looks up for this
    // action.
    const char* name;
    // act checks text first and then item. An item of 0 or more, or kNoItem, goes to choose; any
    // other value clicks the control. kNoItem becomes index -1 at the choose call, so {"VLVRS",
    // kNoItem} leaves VLVRS with no current item, while {"RSTEN_0"} keeps the default -1 and
    // clicks that radio.
    int item = -1;               // list item; -1: click; kNoItem: the list left without a choice
    // When set, text takes priority over item. {"VLVRS", -1, "3.3V"} types "3.3V" into VLVRS and
    // never calls choose, which is how the typed-over rows reach the dialog.
    const char* text = nullptr;  // typed text
};
// Must differ from -1, which act reads as a click, and from every real list index. -2 meets both
// needs and is mapped to -1 only when choose is called.
constexpr int kNoItem = -2;

// One scripted dialog session and its expected outcome. check_case reads every field, and whether
// errors is empty decides which of its two checking branches runs.
struct Case {
    // Passed to SCOPED_TRACE so that a failing assertion names the table row.
    const char* what;
    Model model;
    // Written after fill_slots("") blanks every slot, so any slot not named here is empty when the
    // dialog shows.
    std::vector<std::pair<const char*, const char*>> given;  // slots before show
    std::vector<Act> acts;
    // After a refusal these are compared with the bytes captured at the refused OK; after an
    // acceptance, with both area(k) and copy(k). Only the listed indices are checked, so {{2,
    // 0x20}} checks byte 2 alone.
    std::vector<std::pair<int, uint8_t>> bytes;  // CO k -> value (in the image, or at the refusal)
    // Compared with the captured target after a refusal and with target_byte() after an
    // acceptance. Any negative value skips both comparisons.
    int target;                                  // program-target byte, -1: not checked
    // Checked only on the accepted branch, through slot_named after the dialog has closed. Slots
    // not listed here are not examined.
    std::vector<std::pair<const char*, const char*>> after;  // slots after an accepted OK
    // Compared in order with the texts of every box shown during the run. A non-empty list also
    // means OK must leave the dialog open.
    std::vector<const char*> errors;                         // messages of a refused OK
};

// Opens the option dialog through the same command path the application uses, then compares its
// bytes, slots and messages with a Case.
class Flash : public DialogTest {
protected:
    // Opens the dialog through the option command, acts, presses OK and, when the
    // OK is refused, Cancel. Returns whether the dialog stayed open.
    bool run(Model model, const std::vector<Act>& acts, const std::function<void(QWidget*)>& look = {}) {
        // The model is selected first because option_command opens the dialog of whichever model
        // is selected.
        testing_support::select_model(model);
        bool refused = false;
        // The callback runs while the dialog is modal, so all acting and clicking happens inside
        // it. Code after option_command sees only the dialog's effects.
        on_modal([&](QWidget* w) {
            // look runs before any action, so it sees what the dialog showed from the stored
            // slots, not what the acts changed.
            if (look) look(w);
            act(w, acts);
            click(w, "OK");
            // An accepted OK closes the dialog and a refused one leaves it visible. Visibility is
            // the only refusal signal used here.
            refused = w->isVisible();
            // Without this Cancel, the refused dialog would stay modal and option_command would
            // not return.
            if (refused) click(w, "CANCLE");
        });
        roads::option_command();
        // Fails if the modal callback never ran, for example when option_command opened no dialog.
        EXPECT_TRUE(script_done());
        // True means OK was refused. Callers compare this with whether they expect messages.
        return refused;
    }
    static void act(QWidget* w, const std::vector<Act>& acts) {
        // Actions run in list order, so a later choice overrides an earlier one on the same
        // control, and OK's checks see the final state.
        for (const Act& a : acts) {
            if (a.text)
                type(w, a.name, QString::fromUtf8(a.text));
            else if (a.item >= 0 || a.item == kNoItem)
                choose(w, a.name, a.item == kNoItem ? -1 : a.item);
            else
                click(w, a.name);
        }
    }
    // Resets slots, image and download targets, runs the Case's acts, checks the messages, and
    // then checks either the refused state or the accepted results.
    void check_case(const Case& c) {
        SCOPED_TRACE(c.what);
        // Blanks every slot so that earlier rows of the same table cannot leak into this one.
        fill_slots("");
        for (auto [k, v] : c.given) slot_named(k) = v;
        // A 0xFF image makes each written byte visible and gives the snapshot used to prove that a
        // refused OK wrote nothing.
        ws().file_buf.fill(0xFF);
        // Starts with flash as the only download target and keeps the bootloader flag as it is.
        // The target bytes in the tables assume this starting state.
        set_download_targets({.flash = true, .eeprom = false, .bootloader = ws().targets.bootloader});
        // Taken before the run: a refused OK followed by Cancel must leave the image and the lock
        // slots equal to these copies.
        const Image before = ws().file_buf;
        const auto slots_before = ws().lock_message;
        // seen collects the shown boxes with their kind and buttons, plus the option bytes and
        // target recorded at a refused OK. The guard installs it for the rest of this function.
        Capturing seen;
        msg::ScopedBackend guard(&seen);
        const bool refused = run(c.model, c.acts);
        std::vector<std::string> texts;
        // Every box in a run must be an error with a single OK button. A warning or info box with
        // a matching text still fails here.
        for (const auto& s : seen.shown) {
            texts.push_back(s.text);
            EXPECT_EQ(s.kind, msg::Kind::Error) << s.text;
            EXPECT_EQ(s.buttons, msg::Buttons::Ok) << s.text;  // one OK button
        }
        // The order matters: the 16MHz-crystal-at-32MHz row expects kHirc first and kLvr30 second.
        EXPECT_EQ(texts, std::vector<std::string>(c.errors.begin(), c.errors.end()));
        // Expecting messages without a refusal, or getting a refusal without messages, fails here.
        EXPECT_EQ(refused, !c.errors.empty());
        if (refused) {
            // The bytes OK had built, then everything as it was when the dialog opened.
            ASSERT_TRUE(seen.option.has_value());
            // For example, {{4, 0x33}} reads element 4 of the captured array. The index is cast
            // because the array takes a size_t.
            for (auto [k, v] : c.bytes) EXPECT_EQ((*seen.option)[static_cast<size_t>(k)], v) << "CO" << k;
            if (c.target >= 0) { EXPECT_EQ(seen.target, c.target); }
            // Both comparisons use the snapshots taken before the run, so any write to the image
            // or the lock slots by the refused OK or by the Cancel fails here.
            EXPECT_TRUE(ws().file_buf == before);
            EXPECT_EQ(ws().lock_message, slots_before);
            // The after slots are skipped because a refused OK has no accepted results to check.
            return;
        }
        for (auto [k, v] : c.bytes) {
            // Both area and copy are checked, so a byte placed in only one of the two places
            // fails.
            EXPECT_EQ(area(k), v) << "CO" << k;
            EXPECT_EQ(copy(k), v) << "copy CO" << k;
        }
        // Read after the dialog has closed. It is 0xFD for the flash-only start and 0xFE in the
        // user-choice rows that choose MTP_MODE item 1.
        if (c.target >= 0) { EXPECT_EQ(target_byte(), c.target); }
        // Looked up by name through slot_named, so one row can mix lock, page, info and freq
        // slots.
        for (auto [k, v] : c.after) EXPECT_EQ(slot_named(k), v) << k;
    }
};

// The LVR refusal texts differ only in the minimum voltage they name, and the constant's suffix
// gives that voltage: kLvr28 names 2.8V.
const char kLvr28[] = "错误：当前配置下LVR最低为2.8V，请重新选择LVR或分频！详见用户手册";
const char kLvr24[] = "错误：当前配置下LVR最低为2.4V，请重新选择LVR或分频！详见用户手册";
const char kLvr27[] = "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册";
const char kLvr33[] = "错误：当前配置下LVR最低为3.3V，请重新选择LVR或分频！详见用户手册";
const char kLvr23[] = "错误：当前配置下LVR最低为2.3V，请重新选择LVR或分频！详见用户手册";
const char kLvr32[] = "错误：当前配置下LVR最低为3.2V，请重新选择LVR或分频！详见用户手册";
const char kLvr30[] = "错误：当前配置下LVR最低为3.0V，请重新选择LVR或分频！详见用户手册";
const char kLvr20[] = "错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册";
const char kHirc[] = "错误：当前配置下HIRC振荡器频率请选择2MHZ！详见用户手册";

// ---- six-byte dialogs with complements (QX63F0696, QX63F0833, QX63F0508, QX63F0863)

const Case kSixByte[] = {
    {"0696 all slots 1: HIRC/2 with 2.0V refused", Model::QX63F0696,
     {{"lock0", "1"}, {"lock1", "1"}, {"lock2", "1"}, {"lock3", "1"}, {"lock4", "1"}, {"lock5", "1"}, {"lock6", "1"},
      {"lock7", "1"}, {"lock8", "1"}},
     {},
     {{0, 0x00}, {1, 0xFF}, {2, 0x02}, {3, 0xFD}, {4, 0x84}, {5, 0x7B}, {6, 0xFF}},
     0xFD, {}, {kLvr28}},
    {"0696 HIRC/2 with 2.4V refused", Model::QX63F0696, {}, {{"FCPUS", 0}, {"VLVRS", 1}}, {}, -1, {}, {kLvr28}},
    {"0696 HIRC/2 with 2.8V accepted", Model::QX63F0696, {}, {{"FCPUS", 0}, {"VLVRS", 2}},
     {{0, 0x00}, {1, 0xFF}, {2, 0xB6}, {3, 0x49}, {4, 0xB8}, {5, 0x47}, {6, 0xFF}}, 0xFD,
     {{"lock0", "1"}, {"lock1", "2"}, {"lock2", "3"}, {"lock3", "2"}, {"lock4", "2"}, {"lock5", "2"}, {"lock6", "3"},
      {"lock7", "1"}, {"lock8", "1"}},
     {}},
    {"0696 HIRC/4 with 2.0V refused", Model::QX63F0696, {}, {{"FCPUS", 1}, {"VLVRS", 0}}, {}, -1, {}, {kLvr24}},
    {"0696 HIRC/8 with 2.0V refused", Model::QX63F0696, {}, {{"FCPUS", 2}, {"VLVRS", 0}}, {}, -1, {}, {kLvr24}},
    {"0696 HIRC/4 with 2.4V accepted", Model::QX63F0696, {}, {{"FCPUS", 1}, {"VLVRS", 1}},
     {{0, 0x10}, {1, 0xEF}, {4, 0xB6}, {5, 0x49}}, 0xFD, {{"lock0", "2"}, {"lock6", "2"}}, {}},
    {"0696 HIRC/16 with 2.0V accepted", Model::QX63F0696, {}, {{"FCPUS", 3}, {"VLVRS", 0}},
     {{0, 0x30}, {1, 0xCF}, {2, 0xB6}, {3, 0x49}, {4, 0xB4}, {5, 0x4B}}, 0xFD, {{"lock0", "4"}, {"lock6", "1"}}, {}},
    {"0696 nothing chosen: lists keep their bits and slots", Model::QX63F0696, {{"lock0", "9"}, {"lock6", "x"}}, {},
     {{0, 0x70}, {1, 0x8F}, {4, 0xBF}, {5, 0x40}}, 0xFD, {{"lock0", "9"}, {"lock6", "x"}}, {}},
    {"0696 PDO NO with flash only", Model::QX63F0696, {{"lock8", "2"}, {"lock0", "4"}, {"lock6", "4"}}, {}, {}, 0xF9,
     {{"lock8", "2"}, {"lock7", "1"}}, {}},
    {"0696 user choices, EEPROM only", Model::QX63F0696, {{"lock0", "6"}, {"lock6", "4"}},
     {{"RSTEN_0"}, {"WDTM_01"}, {"WDTT", 0}, {"ENCR_0"}, {"LVRSLP_0"}, {"MTP_MODE", 1}},
     {{0, 0x50}, {1, 0xAF}, {2, 0x12}, {3, 0xED}, {4, 0x8C}, {5, 0x73}}, 0xFE,
     {{"lock1", "1"}, {"lock2", "2"}, {"lock3", "1"}, {"lock4", "1"}, {"lock5", "1"}, {"lock7", "2"}}, {}},
    {"0833 slots 4..6 at 1", Model::QX63F0833, {{"lock0", "3"}, {"lock4", "1"}, {"lock5", "1"}, {"lock6", "1"}}, {},
     {{4, 0x8C}, {5, 0x73}}, 0xFD, {}, {}},
    {"0833 HIRC/2 with 2.7V accepted", Model::QX63F0833, {}, {{"FCPUS", 0}, {"VLVRS", 1}, {"MTP_MODE", 2}},
     {{0, 0x00}, {1, 0xFF}, {2, 0xB6}, {3, 0x49}, {4, 0xBD}, {5, 0x42}}, 0xFF, {{"lock7", "3"}}, {}},
    {"0833 HIRC/2 with 2.3V refused", Model::QX63F0833, {}, {{"FCPUS", 0}, {"VLVRS", 0}}, {{4, 0xBC}}, -1, {},
     {kLvr27}},
    {"0833 HIRC/4 with 2.3V accepted", Model::QX63F0833, {}, {{"FCPUS", 1}, {"VLVRS", 0}}, {{0, 0x10}, {4, 0xBC}},
     0xFD, {}, {}},
    {"0508 WDT time slot 7: no item, bits and slot kept", Model::QX63F0508, {{"lock3", "7"}}, {},
     {{2, 0xB7}, {3, 0x48}}, 0xFD, {{"lock3", "7"}}, {}},
    {"0508 HIRC/2 with 2.4V refused", Model::QX63F0508, {}, {{"FCPUS", 0}, {"VLVRS", 1}}, {}, -1, {}, {kLvr28}},
    {"0508 HIRC/8 with 2.0V refused", Model::QX63F0508, {}, {{"FCPUS", 2}, {"VLVRS", 0}}, {}, -1, {}, {kLvr24}},
    {"0508 HIRC/8 with 2.4V accepted", Model::QX63F0508, {}, {{"FCPUS", 2}, {"VLVRS", 1}}, {{0, 0x20}, {4, 0xB6}}, 0xFD,
     {}, {}},
    {"0863 all slots 2, LVR 2.0V: 32MHz FHOSC/4 refused", Model::QX63F0863,
     {{"lock0", "2"}, {"lock1", "2"}, {"lock3", "2"}, {"lock4", "2"}, {"lock5", "2"}, {"lock6", "2"}, {"lock7", "2"},
      {"lock8", "2"}, {"lock9", "2"}, {"lock10", "2"}, {"lock11", "2"}, {"lock12", "4"}},
     {},
     {{0, 0x10}, {1, 0xEF}, {2, 0xDE}, {3, 0x21}, {4, 0xFE}, {5, 0x01}, {6, 0xFF}}, 0xFE, {}, {kLvr23}},
    {"0863 all slots 1", Model::QX63F0863,
     {{"lock0", "1"}, {"lock1", "1"}, {"lock3", "1"}, {"lock4", "1"}, {"lock5", "1"}, {"lock6", "1"}, {"lock7", "1"},
      {"lock8", "1"}, {"lock9", "1"}, {"lock10", "1"}, {"lock11", "1"}, {"lock12", "1"}},
     {},
     {{0, 0x00}, {1, 0xFF}, {2, 0x42}, {3, 0xBD}, {4, 0x02}, {5, 0xFD}}, 0xFD,
     {{"lock1", "1"}, {"lock3", "1"}, {"lock4", "1"}, {"lock5", "1"}, {"lock6", "1"}, {"lock8", "1"}, {"lock9", "1"},
      {"lock10", "1"}, {"lock11", "1"}, {"lock12", "1"}},
     {}},
    {"0863 32MHz FHOSC/2 3.3V accepted", Model::QX63F0863, {}, {{"FCPUS", 0}, {"VLVRS", 0}}, {{0, 0x00}, {4, 0xFA}},
     0xFD, {}, {}},
    {"0863 32MHz FHOSC/2 2.7V refused", Model::QX63F0863, {}, {{"FCPUS", 0}, {"VLVRS", 1}}, {}, -1, {}, {kLvr33}},
    {"0863 32MHz FHOSC/4 2.0V refused", Model::QX63F0863, {}, {{"FCPUS", 1}}, {}, -1, {}, {kLvr23}},
    {"0863 32MHz FHOSC/4 2.3V accepted", Model::QX63F0863, {}, {{"FCPUS", 1}, {"VLVRS", 2}}, {{0, 0x10}}, -1, {}, {}},
    {"0863 32MHz FHOSC/8 2.0V accepted", Model::QX63F0863, {}, {{"FCPUS", 2}}, {{0, 0x20}}, -1, {}, {}},
    {"0863 16MHz FHOSC/2 2.3V accepted", Model::QX63F0863, {}, {{"HIRCFS_0"}, {"FCPUS", 0}, {"VLVRS", 2}},
     {{2, 0xF6}, {3, 0x09}}, -1, {{"lock4", "1"}}, {}},
    {"0863 16MHz FHOSC/2 2.0V refused", Model::QX63F0863, {}, {{"HIRCFS_0"}, {"FCPUS", 0}}, {}, -1, {}, {kLvr23}},
    {"0863 16MHz FHOSC/4 2.0V accepted", Model::QX63F0863, {}, {{"HIRCFS_0"}, {"FCPUS", 1}}, {}, -1, {}, {}},
};

// check_case resets slots, image and targets at its start, so the rows do not depend on each
// other's results.
TEST_F(Flash, SixByteDialogs) {
    for (const Case& c : kSixByte) check_case(c);
}

// ---- oscillator-mode dialogs (QX63F0573, QX63F0543)

const std::vector<std::pair<const char*, const char*>> kAllOnes = {
    {"lock6", "1"},  {"lock7", "1"},  {"lock8", "1"},  {"lock9", "1"},  {"lock10", "1"}, {"ofreq", "1"},
    {"lock11", "1"}, {"lock12", "1"}, {"lock13", "1"}, {"lock14", "1"}, {"lock15", "1"}, {"freq", "1"}};

// Most rows start from kAllOnes, so their acts change only the controls under test. The slot-9 and
// nothing-stored rows set their own slots to reach defaults the dialog picks itself.
const Case kOscillator[] = {
    {"0573 all slots 1: HIRC+LIRC, 32MHz, FHOSC/2, 3.2V", Model::QX63F0573, kAllOnes, {},
     {{0, 0xFF}, {1, 0xFF}, {2, 0x10}, {3, 0x00}, {4, 0x00}, {5, 0x18}, {6, 0x2F}, {7, 0x4F}, {8, 0xFF}}, 0xFD,
     {{"lock13", "1"}, {"ofreq", "1"}, {"freq", "1"}}, {}},
    {"0573 32MHz FHOSC/2 LIRC 3.0V refused", Model::QX63F0573, kAllOnes, {{"VLVRS", 1}},
     {{2, 0x20}, {5, 0x18}, {6, 0x2F}, {7, 0x4F}}, -1, {}, {kLvr32}},
    {"0573 32MHz FHOSC/4 LIRC 2.4V accepted", Model::QX63F0573, kAllOnes, {{"FCPUS", 1}, {"VLVRS", 3}},
     {{2, 0x40}, {4, 0x10}}, -1, {{"lock15", "2"}, {"lock8", "4"}}, {}},
    {"0573 32MHz FHOSC/4 LIRC 2.0V refused", Model::QX63F0573, kAllOnes, {{"FCPUS", 1}, {"VLVRS", 4}}, {}, -1, {},
     {kLvr24}},
    {"0573 32MHz FHOSC/8 LIRC 2.0V accepted", Model::QX63F0573, kAllOnes, {{"FCPUS", 2}, {"VLVRS", 4}},
     {{2, 0x60}, {4, 0x20}}, -1, {}, {}},
    {"0573 32MHz FHOSC/8 LIRC 1.8V refused", Model::QX63F0573, kAllOnes, {{"FCPUS", 2}, {"VLVRS", 5}}, {}, -1, {},
     {kLvr20}},
    {"0573 32MHz FHOSC/16 LIRC 1.8V accepted", Model::QX63F0573, kAllOnes, {{"FCPUS", 3}, {"VLVRS", 5}},
     {{2, 0x70}, {4, 0x30}, {5, 0x18}, {6, 0x2F}, {7, 0x4F}}, -1, {}, {}},
    {"0573 32MHz FHOSC/16 32768 1.8V refused", Model::QX63F0573, kAllOnes,
     {{"OSCM", 1}, {"FCPUS", 3}, {"VLVRS", 5}}, {{4, 0x33}, {5, 0x18}, {6, 0x2F}, {7, 0x4F}}, -1, {}, {kLvr20}},
    {"0573 2MHz FHOSC/2 LIRC 1.8V accepted", Model::QX63F0573, kAllOnes, {{"HIRCFS_1"}, {"VLVRS", 5}},
     {{2, 0x70}, {4, 0x08}, {5, 0x18}, {6, 0x17}, {7, 0x27}}, -1, {{"lock14", "2"}, {"lock8", "6"}}, {}},
    {"0573 2MHz 32768 FHOSC/2 1.8V refused", Model::QX63F0573, kAllOnes, {{"HIRCFS_1"}, {"OSCM", 1}, {"VLVRS", 5}},
     {{5, 0x18}, {6, 0x17}, {7, 0x27}}, -1, {}, {kLvr20}},
    {"0573 2MHz 32768 FHOSC/64 2.0V accepted", Model::QX63F0573, kAllOnes,
     {{"HIRCFS_1"}, {"OSCM", 1}, {"FCPUS", 5}, {"VLVRS", 4}}, {{4, 0x5B}, {5, 0x18}, {6, 0x17}, {7, 0x27}}, -1,
     {{"lock13", "2"}}, {}},
    {"0573 2MHz 32768 no divider 1.8V accepted", Model::QX63F0573, {{"lock13", "2"}, {"lock14", "2"}, {"lock8", "6"}},
     {}, {{4, 0x7B}, {5, 0x18}, {6, 0x2F}, {7, 0x4F}}, -1, {{"lock15", ""}}, {}},
    {"0573 16MHz crystal at 32MHz with 2.7V: two messages", Model::QX63F0573, kAllOnes, {{"OSCM", 2}, {"VLVRS", 2}},
     {{4, 0x04}, {5, 0x01}, {6, 0x2F}, {7, 0x4F}}, -1, {}, {kHirc, kLvr30}},
    {"0573 16MHz crystal at 32MHz with 3.2V", Model::QX63F0573, kAllOnes, {{"OSCM", 2}}, {}, -1, {}, {kHirc}},
    {"0573 16MHz crystal at 2MHz with 3.2V accepted", Model::QX63F0573, kAllOnes, {{"OSCM", 2}, {"HIRCFS_1"}},
     {{4, 0x0C}, {5, 0x01}, {6, 0x2F}, {7, 0x4F}}, -1, {{"lock13", "3"}}, {}},
    {"0573 16MHz crystal at 2MHz with 3.0V accepted", Model::QX63F0573, kAllOnes,
     {{"OSCM", 2}, {"HIRCFS_1"}, {"VLVRS", 1}}, {{2, 0x20}}, -1, {}, {}},
    {"0573 16MHz crystal at 2MHz with 2.7V refused", Model::QX63F0573, kAllOnes,
     {{"OSCM", 2}, {"HIRCFS_1"}, {"VLVRS", 2}}, {}, -1, {}, {kLvr30}},
    {"0573 8MHz crystal with 2.4V accepted", Model::QX63F0573, kAllOnes, {{"OSCM", 3}, {"HIRCFS_1"}, {"VLVRS", 3}},
     {{4, 0x0D}, {5, 0x03}, {6, 0x2F}, {7, 0x4F}}, -1, {{"lock13", "4"}}, {}},
    {"0573 8MHz crystal with 2.0V refused", Model::QX63F0573, kAllOnes, {{"OSCM", 3}, {"HIRCFS_1"}, {"VLVRS", 4}}, {},
     -1, {}, {kLvr24}},
    {"0573 4MHz crystal with 2.0V accepted", Model::QX63F0573, kAllOnes, {{"OSCM", 4}, {"HIRCFS_1"}, {"VLVRS", 4}},
     {{4, 0x0D}, {5, 0x04}, {6, 0x17}, {7, 0x27}}, -1, {{"lock13", "5"}}, {}},
    {"0573 4MHz crystal with 1.8V refused", Model::QX63F0573, kAllOnes, {{"OSCM", 4}, {"HIRCFS_1"}, {"VLVRS", 5}}, {},
     -1, {}, {kLvr20}},
    {"0573 455K crystal with 1.8V refused", Model::QX63F0573, kAllOnes, {{"OSCM", 5}, {"HIRCFS_1"}, {"VLVRS", 5}},
     {{4, 0x0E}, {5, 0x0C}, {6, 0x2F}, {7, 0x4F}}, -1, {}, {kLvr20}},
    // Shown without an item, the oscillator is stored as the 455K crystal: OK shows
    // it, derives its bytes and checks it.
    {"0573 oscillator slot 9 at 32MHz: judged as the 455K crystal OK stores", Model::QX63F0573,
     {{"lock13", "9"}, {"lock14", "1"}, {"lock15", "1"}, {"lock8", "2"}}, {},
     {{4, 0x06}, {5, 0x0C}, {6, 0x2F}, {7, 0x4F}}, -1, {}, {kHirc}},
    {"0573 oscillator slot 9 at 2MHz: the 455K crystal with its derived bytes", Model::QX63F0573,
     {{"lock13", "9"}, {"lock14", "2"}, {"lock15", "1"}, {"lock8", "2"}}, {},
     {{4, 0x0E}, {5, 0x0C}, {6, 0x2F}, {7, 0x4F}}, -1, {{"lock13", "6"}}, {}},
    {"0543 oscillator slot 9 shows and stores the first item", Model::QX63F0543,
     {{"lock13", "9"}, {"lock14", "2"}, {"lock15", "1"}, {"lock8", "6"}}, {},
     {{4, 0x08}, {5, 0x18}, {6, 0x17}, {7, 0x27}}, -1, {{"lock13", "1"}}, {}},
    // Nothing stored: the 455K crystal OK stores with the 1.8V shown is refused.
    {"0573 nothing stored", Model::QX63F0573, {}, {},
     {{2, 0xFF}, {3, 0x0F}, {4, 0x7E}, {5, 0x0C}, {6, 0x2F}, {7, 0x4F}}, -1, {}, {kLvr20}},
};

// Same table-driven pattern as SixByteDialogs; each row is independent.
TEST_F(Flash, OscillatorDialogs) {
    for (const Case& c : kOscillator) check_case(c);
}


// ---- four-byte dialogs (QX63F0513, QX63F0573B, QX1121B, QX1171, QX63F0578B)

const Case kFourByte[] = {
    {"0513 all slots 1, flash only", Model::QX63F0513,
     {{"lock14", "1"}, {"lock15", "1"}, {"page0", "1"}, {"page1", "1"}, {"page2", "1"}, {"page3", "1"}, {"page4", "1"},
      {"page5", "1"}, {"page6", "1"}, {"page7", "1"}, {"freq", "1"}},
     {},
     {{0, 0x00}, {1, 0x00}, {2, 0x21}, {3, 0x00}, {4, 0xFF}}, 0xFD, {{"page5", "1"}, {"page7", "1"}}, {}},
    {"0573B every pair 2 and the last items", Model::QX63F0573B,
     {{"lock14", "2"}, {"lock15", "2"}, {"page0", "2"}, {"page1", "2"}, {"page2", "3"}, {"page3", "4"}, {"page4", "2"},
      {"page5", "5"}, {"page6", "2"}, {"page7", "6"}},
     {},
     {{0, 0xFF}, {1, 0x01}, {2, 0x7D}, {3, 0x00}}, 0xFD, {}, {}},
    {"1171 user choices", Model::QX1171, {},
     {{"ENCR_0"}, {"DBGPIN0_0"}, {"DBGPIN1_0"}, {"RSTEN_0"}, {"WDTM_01"}, {"WDTT", 1}, {"SMTVS_0"}, {"LVRMD_0"},
      {"FCPUS", 2}, {"LVRVS", 2}, {"MTP_MODE", 2}},
     {{0, 0x50}, {1, 0x00}, {2, 0x43}, {3, 0x00}}, 0xFF,
     {{"lock14", "1"}, {"lock15", "1"}, {"page0", "1"}, {"page1", "1"}, {"page2", "2"}, {"page3", "2"}, {"page4", "1"},
      {"page5", "3"}, {"page6", "1"}, {"page7", "3"}, {"freq", "3"}},
     {}},
    {"1121B FHOSC/4 with 2.4V accepted", Model::QX1121B, {}, {{"FCPUS", 0}, {"LVRVS", 3}},
     {{0, 0xFF}, {1, 0x01}, {2, 0x59}}, -1, {}, {}},
    {"1121B FHOSC/4 with 2.0V refused", Model::QX1121B, {}, {{"FCPUS", 0}, {"LVRVS", 4}}, {{2, 0x69}}, -1, {},
     {kLvr24}},
    {"1121B FHOSC/4 with 1.8V refused", Model::QX1121B, {}, {{"FCPUS", 0}, {"LVRVS", 5}}, {}, -1, {}, {kLvr24}},
    {"0578B FHOSC/8 with 2.0V accepted", Model::QX63F0578B, {}, {{"FCPUS", 1}, {"LVRVS", 4}}, {{2, 0x6A}}, -1, {}, {}},
    {"0578B FHOSC/8 with 1.8V refused", Model::QX63F0578B, {}, {{"FCPUS", 1}, {"LVRVS", 5}}, {}, -1, {}, {kLvr20}},
    {"0578B FHOSC/16 with 1.8V accepted", Model::QX63F0578B, {}, {{"FCPUS", 2}, {"LVRVS", 5}}, {{2, 0x7B}}, -1, {},
     {}},
    {"0513 divider slot 7: no item, OK takes FHOSC/64, no check", Model::QX63F0513, {{"page5", "7"}}, {{"LVRVS", 5}},
     {{2, 0x7D}}, -1, {{"page5", "5"}, {"page7", "6"}}, {}},
    {"0513 voltage slot empty: no item, judged as the 1.8V OK stores", Model::QX63F0513, {{"page7", ""}},
     {{"FCPUS", 0}}, {{2, 0x79}}, -1, {}, {kLvr24}},
    {"0513 WDT time slot 9 shows the last item", Model::QX63F0513, {{"page3", "9"}}, {}, {{0, 0xFF}}, -1,
     {{"page3", "4"}}, {}},
};

// Runs the four-byte rows, which include slots with no matching item (7, 9, empty).
TEST_F(Flash, FourByteDialogs) {
    for (const Case& c : kFourByte) check_case(c);
}

// ---- the QX63F0678, QX63F0506 and QX63F0673 sets and QX1176

const char kLvr41[] = "错误：当前配置下LVR最低为4.1V，请重新选择LVR或分频！详见用户手册";
// check_case compares texts character for character, so this constant must keep its trailing
// space.
const char kHirc32[] = "错误：当前配置 FCPU=FHOSC/2 HIRC=32M 不支持,请重新选择！详见用户手册 ";

// Several rows start from nothing stored, so their expected bytes are those the dialog builds from
// the defaults it shows.
const Case kLate[] = {
    {"0678 nothing stored: HIRC/2 with 2.0V refused", Model::QX63F0678, {}, {},
     {{0, 0x67}, {1, 0x27}, {2, 0xFF}, {3, 0x00}, {4, 0xFF}}, 0xFD, {}, {kLvr41}},
    {"0678 defaults but 4.1V", Model::QX63F0678, {}, {{"VLVRS", 0}},
     {{0, 0x17}, {1, 0x27}, {2, 0xFF}, {3, 0x00}, {4, 0xFF}}, 0xFD,
     {{"lock10", "3"}, {"lock11", "2"}, {"lock12", "1"}, {"lock13", "6"}, {"lock14", "2"}, {"lock15", "6"},
      {"page0", "2"}, {"page4", "2"}, {"freq", "1"}},
     {}},
    {"0678 HIRC/2 with 2.7V refused", Model::QX1141, {}, {{"VLVRS", 1}}, {}, -1, {}, {kLvr41}},
    {"0678 HIRC/2 with 2.4V refused", Model::QX63F0678B, {}, {{"VLVRS", 2}}, {}, -1, {}, {kLvr41}},
    {"0678 HIRC/4 with 2.7V accepted", Model::QX63F7138, {}, {{"FCPUS", 4}, {"VLVRS", 1}},
     {{0, 0x47}, {2, 0xFE}}, -1, {{"lock15", "5"}, {"lock12", "2"}}, {}},
    {"0678 HIRC/4 with 2.4V refused", Model::QX63F0678, {}, {{"FCPUS", 4}, {"VLVRS", 2}}, {}, -1, {}, {kLvr27}},
    {"0678 HIRC/4 with 2.0V refused", Model::QX63F0678, {}, {{"FCPUS", 4}}, {}, -1, {}, {kLvr27}},
    {"0678 HIRC/8 with 2.0V accepted", Model::QX63F0678, {}, {{"FCPUS", 3}}, {{0, 0x67}, {2, 0xFD}}, -1, {}, {}},
    // A voltage without a choice stores nothing: it is judged as the 2.0V that the
    // kept slot shows.
    {"0678 voltage without a choice: the kept slot's 2.0V refused with HIRC/2", Model::QX63F0678, {{"lock12", "x"}},
     {{"VLVRS", kNoItem}}, {{0, 0x67}}, -1, {}, {kLvr41}},
    {"0678 typed-over voltage: the kept slot's 2.0V refused with HIRC/2", Model::QX63F0678, {{"lock12", "x"}},
     {{"VLVRS", -1, "3.3V"}}, {{0, 0x67}}, -1, {}, {kLvr41}},
    {"0678 user choices", Model::QX63F0678, {},
     {{"WDTM_00"}, {"RSTEN_0"}, {"WDTT", 0}, {"ENCR_0"}, {"FCPUS", 0}, {"SMTVS_0"}, {"LOSCS_0"}, {"DBGPIN0_0"},
      {"DBGPIN1_0"}, {"SPDS_0"}, {"MTP_MODE", 1}},
     {{0, 0x60}, {1, 0x00}, {2, 0x02}, {3, 0x00}}, 0xFE,
     {{"lock10", "1"}, {"lock11", "1"}, {"lock12", "4"}, {"lock13", "1"}, {"lock14", "1"}, {"lock15", "1"},
      {"page0", "1"}, {"page1", "1"}, {"page2", "1"}, {"page3", "1"}, {"page4", "1"}, {"freq", "2"}},
     {}},

    {"0506 nothing stored: FHOSC/2 at 32MHz refused", Model::QX63F0506, {}, {},
     {{0, 0x00}, {1, 0x00}, {2, 0xEF}, {3, 0x26}, {4, 0xFF}, {5, 0x00}}, 0xFD, {}, {kHirc32}},
    {"0506 defaults but 16MHz and 2.7V", Model::QX63F0506, {}, {{"HIRCFS_0"}, {"VLVRS", 1}},
     {{0, 0x00}, {1, 0x00}, {2, 0xC7}, {3, 0x26}, {4, 0xFF}, {5, 0x00}, {6, 0xFF}}, 0xFD,
     {{"lock9", "1"}, {"lock10", "5"}, {"lock12", "7"}, {"lock14", "8"}}, {}},
    {"0506 FHOSC/2 16MHz 3.6V accepted", Model::QX1159B, {}, {{"HIRCFS_0"}, {"VLVRS", 0}}, {{2, 0xA7}}, -1,
     {{"lock10", "3"}}, {}},
    {"0506 FHOSC/2 16MHz 2.4V refused", Model::QX1159B, {}, {{"HIRCFS_0"}, {"VLVRS", 2}}, {}, -1, {}, {kLvr27}},
    {"0506 FHOSC/2 16MHz 2.0V refused", Model::QX63F0506, {}, {{"HIRCFS_0"}}, {}, -1, {}, {kLvr27}},
    {"0506 FHOSC/4 32MHz 2.7V accepted", Model::QX63F0506, {}, {{"FCPUS", 4}, {"VLVRS", 1}},
     {{2, 0xCF}, {4, 0xFE}}, -1, {{"lock14", "7"}}, {}},
    {"0506 FHOSC/4 32MHz 2.4V refused", Model::QX63F0506, {}, {{"FCPUS", 4}, {"VLVRS", 2}}, {}, -1, {}, {kLvr27}},
    {"0506 FHOSC/4 32MHz 2.0V refused", Model::QX63F0506, {}, {{"FCPUS", 4}}, {}, -1, {}, {kLvr27}},
    {"0506 FHOSC/4 16MHz 2.0V accepted", Model::QX63F0506, {}, {{"FCPUS", 4}, {"HIRCFS_0"}}, {{2, 0xE7}}, -1, {}, {}},
    {"0506 FHOSC/8 32MHz 2.0V accepted", Model::QX63F0506, {}, {{"FCPUS", 3}}, {{4, 0xFD}}, -1, {{"lock14", "6"}},
     {}},
    {"0506 slots hold bit pattern plus one", Model::QX63F0506, {{"lock12", "2"}, {"lock14", "4"}, {"lock10", "4"}}, {},
     {{2, 0xEF}, {3, 0x21}, {4, 0xFB}}, -1, {{"lock12", "2"}, {"lock14", "4"}, {"lock10", "7"}}, {}},

    {"0673 nothing stored: FHOSC/4 with 1.8V refused", Model::QX63F0673, {}, {},
     {{0, 0x00}, {1, 0x00}, {2, 0xF7}, {3, 0x27}, {4, 0xFE}, {5, 0x02}}, 0xFD, {}, {kLvr27}},
    {"0673 defaults but 2.7V", Model::QX63F0673B, {}, {{"VLVRS", 0}},
     {{0, 0x00}, {1, 0x00}, {2, 0xC7}, {3, 0x27}, {4, 0xFE}, {5, 0x02}, {6, 0xFF}}, 0xFD,
     {{"lock7", "5"}, {"lock9", "8"}, {"lock11", "7"}, {"page2", "2"}}, {}},
    {"0673 FHOSC/64 with 1.8V accepted", Model::QX63F0673, {}, {{"FCPUS", 0}}, {{2, 0xF7}, {4, 0xFA}}, -1,
     {{"lock11", "3"}, {"lock7", "8"}}, {}},
    {"0673 FHOSC/32 with 1.8V accepted", Model::QX63F0673, {}, {{"FCPUS", 1}}, {{4, 0xFB}}, -1, {}, {}},
    {"0673 FHOSC/16 with 1.8V refused", Model::QX63F0673, {}, {{"FCPUS", 2}}, {}, -1, {}, {kLvr20}},
    {"0673 FHOSC/8 with 1.8V refused", Model::QX63F0673B, {}, {{"FCPUS", 3}}, {}, -1, {}, {kLvr20}},
    {"0673 FHOSC/8 with 2.0V accepted", Model::QX63F0673, {}, {{"FCPUS", 3}, {"VLVRS", 1}}, {{2, 0xE7}, {4, 0xFD}},
     -1, {}, {}},
    {"0673 FHOSC/4 with 2.0V refused", Model::QX63F0673, {}, {{"VLVRS", 1}}, {}, -1, {}, {kLvr27}},
    // As for 0678: judged as the 1.8V that the kept slot shows.
    {"0673 voltage without a choice: the kept slot's 1.8V refused with FHOSC/4", Model::QX63F0673, {{"lock7", "x"}},
     {{"VLVRS", kNoItem}}, {}, -1, {}, {kLvr27}},
    {"0673 typed-over voltage: the kept slot's 1.8V refused with FHOSC/4", Model::QX63F0673, {{"lock7", "x"}},
     {{"VLVRS", -1, "2.2V"}}, {}, -1, {}, {kLvr27}},
    {"0673 user choices", Model::QX63F0673, {},
     {{"WDTM_01"}, {"RSTEN_0"}, {"LVRMD_0"}, {"VLVRS", 0}, {"WDTT", 0}, {"ENCR_0"}, {"SMTVS_0"}, {"DVRSB_0"},
      {"DBGPIN0_0"}, {"DBGPIN1_0"}, {"SPDS_0"}, {"OPAEN_0"}},
     {{2, 0x41}, {3, 0x02}, {4, 0x06}, {5, 0x00}}, -1,
     {{"lock5", "2"}, {"lock6", "1"}, {"lock7", "5"}, {"lock8", "1"}, {"lock9", "3"}, {"lock10", "1"},
      {"lock12", "1"}, {"lock13", "1"}, {"lock14", "1"}, {"lock15", "1"}, {"page0", "1"}, {"page2", "1"}},
     {}},

    {"1176 nothing stored", Model::QX1176, {}, {}, {{0, 0x6D}, {1, 0x23}, {2, 0x6F}, {3, 0x00}, {4, 0xFF}}, 0xFD,
     {{"lock4", "2"}, {"lock5", "2"}, {"page10", "2"}, {"lock6", "8"}, {"lock7", "4"}, {"lock8", "2"},
      {"lock10", "4"}, {"lock12", "2"}, {"lock13", "2"}},
     {}},
    {"1176 2.4V", Model::QX1176, {}, {{"LVRVS", 0}}, {{0, 0x4D}}, -1, {{"lock6", "1"}}, {}},
    {"1176 typed-over WDT time: 011 and 4", Model::QX1176, {{"lock7", "1"}}, {{"WDTT", -1, "8ms"}},
     {{1, 0x23}}, -1, {{"lock7", "4"}}, {}},
    {"1176 user choices", Model::QX1176, {},
     {{"WDTM_00"}, {"RSTEN_0"}, {"PADPULL_0"}, {"WDTT", 0}, {"ENCR_0"}, {"HIRC_FQS", 0}, {"DBGPIN0_0"}, {"DBGPIN1_0"}},
     {{0, 0x60}, {1, 0x00}, {2, 0x03}, {3, 0x00}}, -1,
     {{"lock4", "1"}, {"lock5", "1"}, {"page10", "1"}, {"lock7", "1"}, {"lock8", "1"}, {"lock10", "1"},
      {"lock12", "1"}, {"lock13", "1"}},
     {}},
};

// Runs the rows for the QX63F0678, QX63F0506 and QX63F0673 sets and QX1176.
TEST_F(Flash, LateSets) {
    for (const Case& c : kLate) check_case(c);
}

// The READ ERROR of a settings file without the model's keys shows the defaults, and
// those refuse OK at once in three sets, naming the voltage or clock to choose.
TEST_F(Flash, NothingStoredRefusesTheDefaultsAtOnce) {
    // A null text marks the model whose defaults pass. Its run must be accepted and must show no
    // box.
    const std::pair<Model, const char*> sets[] = {
        {Model::QX63F0678, kLvr41},  {Model::QX1141, kLvr41},     {Model::QX63F0678B, kLvr41},
        {Model::QX63F7138, kLvr41},  {Model::QX63F0506, kHirc32}, {Model::QX1159B, kHirc32},
        {Model::QX63F0673, kLvr27},  {Model::QX63F0673B, kLvr27}, {Model::QX1176, nullptr}};
    for (auto [model, text] : sets) {
        SCOPED_TRACE(model_name(model));
        // Every slot holds READ ERROR, which these dialogs show as nothing stored, so the defaults
        // appear.
        fill_slots("READ ERROR");
        // boxes is the fixture's record of shown boxes. Clearing it keeps one model's boxes out of
        // the next model's check.
        boxes.clear();
        // Refilled so the area checks see only this model's run.
        ws().file_buf.fill(0xFF);
        // run returns true when OK was refused, which is expected exactly when a message text is
        // given.
        EXPECT_EQ(run(model, {}), text != nullptr);
        if (text) {
            // Exactly one box, carrying the expected text.
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{text});
            // Byte 2 stays at the 0xFF fill, showing that the refused OK left the image untouched
            // there.
            EXPECT_EQ(area(2), 0xFF);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            // 0x6D matches byte 0 expected in the "1176 nothing stored" row of kLate.
            EXPECT_EQ(area(0), 0x6D);
        }
    }
}

// ---- bit-field dialog (QX63F0526): zero prefill, fields and trims by start bit and width

std::vector<std::pair<int, uint8_t>> zeros_but(std::vector<std::pair<int, uint8_t>> set) {
    // Builds all 32 index/value pairs so a row checks every option byte: listed indices get their
    // value and the rest get 0. For {{6, 0x80}, {7, 0x02}}, the result has 0x80 at 6, 0x02 at 7
    // and 0 elsewhere. If an index is listed twice, the later value wins, because the inner loop
    // keeps overwriting v.
    std::vector<std::pair<int, uint8_t>> out;
    // Each index from 0 to 31 appears once and in order, so check_case compares bytes 0 through
    // 31.
    for (int k = 0; k < 32; ++k) {
        uint8_t v = 0;
        for (auto [i, b] : set)
            if (i == k) v = b;
        out.push_back({k, v});
    }
    return out;
}

// Every list slot is at "1" and every hex edit slot at "0". With freq "1", the first kBitField row
// expects target 0xFD and all 32 bytes zero.
const std::vector<std::pair<const char*, const char*>> k0526Ones = {
    {"lock0", "1"},  {"lock1", "1"},  {"lock2", "1"},  {"lock3", "1"},  {"lock4", "1"},  {"lock5", "1"},
    {"lock6", "1"},  {"lock7", "1"},  {"lock8", "1"},  {"lock9", "1"},  {"lock10", "1"}, {"lock11", "1"},
    {"lock12", "1"}, {"lock13", "1"}, {"lock14", "1"}, {"lock15", "1"}, {"page0", "1"},  {"page1", "1"},
    {"page2", "1"},  {"page3", "1"},  {"page4", "1"},  {"page5", "1"},  {"page6", "1"},  {"page7", "1"},
    {"page8", "1"},  {"page9", "0"},  {"page10", "0"}, {"page11", "0"}, {"page12", "0"}, {"page13", "0"},
    {"page14", "0"}, {"page15", "0"}, {"info0", "0"},  {"info1", "0"},  {"info2", "1"},  {"freq", "1"}};

// Each field at its top value, with trims typed as hex text such as "0B" and "200". The second
// kBitField row lists the bytes these produce and the slots kept after OK.
const std::vector<std::pair<const char*, const char*>> k0526High = {
    {"lock0", "2"},   {"lock1", "2"},  {"lock2", "2"},   {"lock3", "2"},  {"lock4", "2"},   {"lock5", "2"},
    {"lock6", "2"},   {"lock7", "2"},  {"lock8", "2"},   {"lock9", "2"},  {"lock10", "2"},  {"lock11", "2"},
    {"lock12", "2"},  {"lock13", "2"}, {"lock14", "2"},  {"lock15", "3"}, {"page0", "8"},   {"page1", "2"},
    {"page2", "8"},   {"page3", "2"},  {"page4", "8"},   {"page5", "2"},  {"page6", "2"},   {"page7", "2"},
    {"page8", "4"},   {"page9", "0B"}, {"page10", "13"}, {"page11", "200"}, {"page12", "8"}, {"page13", "10"},
    {"page14", "40"}, {"page15", "40"}, {"info0", "80"}, {"info1", "80"}, {"info2", "2"},  {"freq", "3"}};

// Rows that use zeros_but check all 32 option bytes. The EEPROM-only row lists no bytes and checks
// only the target and the freq slot it stores as "2".
const Case kBitField[] = {
    {"all slots 1 and edits 0", Model::QX63F0526, k0526Ones, {}, zeros_but({}), 0xFD, {{"page9", "0"}, {"freq", "1"}},
     {}},
    {"every field at its top value, the typical trims", Model::QX63F0526, k0526High, {},
     zeros_but({{0, 0x07}, {2, 0x1F}, {4, 0x03}, {6, 0xFF}, {7, 0x07}, {8, 0xFF}, {9, 0x01}, {10, 0x01},
                {12, 0x04}, {14, 0x0B}, {15, 0x13}, {16, 0x00}, {17, 0x02}, {18, 0x08}, {20, 0x10}, {22, 0x40},
                {23, 0x40}, {24, 0x80}, {26, 0x80}, {27, 0x01}}),
     0xFF, {{"lock15", "3"}, {"page0", "8"}, {"page8", "4"}, {"page9", "0B"}, {"page11", "200"}, {"freq", "3"}}, {}},
    {"WDT time 256ms crosses into CO7", Model::QX63F0526, k0526Ones, {{"WDTT", 5}},
     zeros_but({{6, 0x80}, {7, 0x02}}), -1, {{"page0", "6"}}, {}},
    {"WDT always on and V2V", Model::QX63F0526, k0526Ones, {{"WDTM", 2}, {"VOUTS", 3}},
     zeros_but({{6, 0x60}, {12, 0x04}}), -1, {{"lock15", "3"}, {"page8", "4"}}, {}},
    {"HIRC trim 3FF", Model::QX63F0526, k0526Ones, {{"HIRCCAL", -1, "3FF"}}, zeros_but({{16, 0xFF}, {17, 0x03}}), -1,
     {{"page11", "3FF"}}, {}},
    {"HIRC trim 7FF drops bit 10", Model::QX63F0526, k0526Ones, {{"HIRCCAL", -1, "7FF"}},
     zeros_but({{16, 0xFF}, {17, 0x03}}), -1, {{"page11", "7FF"}}, {}},
    {"programming time FF fills its byte", Model::QX63F0526, k0526Ones, {{"PTIME", -1, "FF"}},
     zeros_but({{14, 0xFF}}), -1, {{"page9", "FF"}}, {}},
    {"a typed 0x prefix gets a second one", Model::QX63F0526, k0526Ones, {{"PTIME", -1, "0x5"}},
     zeros_but({{14, 0x15}}), -1, {{"page9", "0x5"}}, {}},
    {"an empty edit writes 0 and stores empty", Model::QX63F0526, k0526Ones, {{"LIRCCAL", -1, ""}}, zeros_but({}), -1,
     {{"info1", ""}}, {}},
    {"EEPROM only", Model::QX63F0526, {{"freq", "2x"}}, {}, {}, 0xFE, {{"freq", "2"}}, {}},
    {"nothing stored: first items and empty edits", Model::QX63F0526, {}, {}, zeros_but({}), 0xFD,
     {{"lock0", "1"}, {"page0", "1"}, {"page9", ""}, {"info1", ""}, {"freq", "1"}}, {}},
};

// Every row goes through check_case.
TEST_F(Flash, BitFieldDialog) {
    for (const Case& c : kBitField) check_case(c);
}

// Every slot holds READ ERROR except those set below, so each shown control comes either from
// these texts or from its default.
TEST_F(Flash, BitFieldDialogShowsByTheFirstCharacter) {
    fill_slots("READ ERROR");
    // With freq "3x", MTP_MODE is expected at index 2 and the target byte after OK at 0xFF.
    ws().freq_message = "3x";
    ws().page_message[0] = "12";
    ws().page_message[2] = "7";
    ws().page_message[4] = "";
    ws().lock_message[15] = "39";
    // page8 "9" has no matching VOUTS item, and the expectation below is index 0.
    ws().page_message[8] = "9";
    // Shown as typed in PTIME, and written as 0x0B into byte 14 after OK.
    ws().page_message[9] = "0B";
    // look checks the shown controls before OK. The run has no acts, so OK writes bytes built
    // purely from what was shown.
    run(Model::QX63F0526, {}, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63F0526"));
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "FSYSS")->currentIndex(), 6);
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "WDTM")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "VOUTS")->currentIndex(), 0);  // '9' is past the list
        EXPECT_EQ(find<QComboBox>(w, "COPTVS")->currentIndex(), 0);
        EXPECT_EQ(find<QLineEdit>(w, "PTIME")->text(), "0B");
        EXPECT_EQ(find<QLineEdit>(w, "ETIME")->text(), "");
    });
    // The target byte written by OK for the shown MTP_MODE.
    EXPECT_EQ(target_byte(), 0xFF);
    // The same "0B" text that PTIME showed.
    EXPECT_EQ(area(14), 0x0B);
    // Bytes 8 and 6 come from the list items shown, with no user change.
    EXPECT_EQ(area(8), 0x06);
    EXPECT_EQ(area(6), 0x60);
    // page10 was READ ERROR and is stored empty by OK.
    EXPECT_EQ(ws().page_message[10], "");
}

// ---- the dialog and the model's encoder place the same bytes for the same slots

TEST_F(Flash, DialogAndEncoderAgreeWhereTheyShareTheirMapping) {
    // Models whose dialog and encoder share a byte mapping. Each is checked with three uniform
    // slot fills.
    const Model models[] = {Model::QX63F0696, Model::QX63F0833, Model::QX63F0508, Model::QX63F0513, Model::QX1171,
                            Model::QX63F0526, Model::QX1176};
    for (Model m : models) {
        // Every slot gets the same text, so per model three uniform states are compared.
        for (const char* v : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(model_name(m)) + " slots " + v);
            fill_slots(v);
            // Set after fill_slots so that no LVR check refuses. The ASSERT_FALSE below stops the
            // test if one still does.
            ws().lock_message[0] = "4";  // a divider that passes every LVR check
            ws().page_message[5] = "4";
            ws().file_buf.fill(0xFF);
            ASSERT_FALSE(run(m, {}));
            // Saves all 32 option bytes from the dialog's copy area before the image is reused.
            std::array<uint8_t, 32> by_dialog{};
            for (int i = 0; i < 32; ++i) by_dialog[static_cast<size_t>(i)] = copy(i);
            const uint8_t target = target_byte();
            // Refilled so the encoder's output does not mix with the dialog's writes. Slots are
            // not reset, so show_config_byte encodes them as the dialog's OK left them.
            ws().file_buf.fill(0xFF);
            show_config_byte();
            // Compared byte by byte, naming the option byte index on failure.
            for (int i = 0; i < 32; ++i) EXPECT_EQ(by_dialog[static_cast<size_t>(i)], copy(i)) << "option byte " << i;
            // The target byte from the encoder must equal the one the dialog wrote.
            EXPECT_EQ(target, target_byte());
        }
    }
}

// ---- show

TEST_F(Flash, ShowFromStoredSlots) {
    // Blanks all slots, then sets only the slots the expectations below rely on.
    fill_slots("");
    ws().lock_message[0] = "3";
    ws().lock_message[2] = "2";
    ws().lock_message[3] = "1";
    ws().lock_message[6] = "4";
    ws().lock_message[7] = "3";
    ws().lock_message[8] = "2";
    ws().lock_message[1] = "1";
    // look checks what QX63F0698 shows for these slots before OK.
    run(Model::QX63F0698, {}, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63F0698"));
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentText(), "3.6V");
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentText(), "MTP+EEPROM");
        EXPECT_EQ(find<QComboBox>(w, "PDO")->currentText(), "NO");
        // PDO holds NO but is not visible in this dialog.
        EXPECT_FALSE(find<QWidget>(w, "PDO")->isVisibleTo(w));
        EXPECT_TRUE(checked(w, "RSTEN_0"));
        EXPECT_TRUE(checked(w, "WDTM_01"));
        EXPECT_TRUE(checked(w, "ENCR_1"));
    });
    // Target byte written by OK with MTP+EEPROM shown and PDO at NO.
    EXPECT_EQ(target_byte(), 0xFB);

    // Stored texts outside the lists: the radios' defaults and no list item, or the
    // form's default item where it has one.
    for (const char* nothing : {"", "READ ERROR"}) {
        SCOPED_TRACE(nothing);
        // Refilled before each run because the previous run's OK stores slots.
        fill_slots(nothing);
        // Cleared so the check inside look sees only boxes raised by this show.
        boxes.clear();
        run(Model::QX63F0833, {}, [this](QWidget* w) {
            // Showing a dialog from unknown slots must not raise any box.
            EXPECT_TRUE(boxes.shown.empty()) << "a box on show";
            // -1 means the list is shown with no item.
            EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), -1);
            EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 1);
            EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), -1);
            EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentText(), "MTP");
            EXPECT_TRUE(checked(w, "RSTEN_1"));
            EXPECT_TRUE(checked(w, "WDTM_11"));
            EXPECT_TRUE(checked(w, "LVRSLP_1"));
            EXPECT_EQ(find<QAbstractButton>(w, "RSTEN_0")->text(), QStringLiteral("P20用作I/O脚"));
        });
        fill_slots(nothing);
        run(Model::QX63F0863, {}, [](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 1);
            // QX63F0863 shows VLVRS item 3 by default while FCPUS shows no item.
            EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 3);
            EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), -1);
            EXPECT_TRUE(checked(w, "HIRCFS_1"));
        });
        fill_slots(nothing);
        run(Model::QX63F0573, {}, [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63F0573"));
            EXPECT_EQ(find<QComboBox>(w, "OSCM")->currentIndex(), -1);
            EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 3);
            EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 5);
            EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), -1);
            EXPECT_TRUE(checked(w, "HIRCFS_1"));
            EXPECT_TRUE(checked(w, "DBGPIN11"));
        });
        fill_slots(nothing);
        run(Model::QX1121, {}, [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX1121"));
            // QX1121 opens frmCfgQX63F0543 (see kServed) and shows OSCM item 0, while QX63F0573
            // shows none.
            EXPECT_EQ(find<QComboBox>(w, "OSCM")->currentIndex(), 0);
        });
    }
}

// Refuses one OK, changes another control and then cancels. All shared state must equal what it
// was when the dialog opened.
TEST_F(Flash, CancelAfterChangesLeavesEverythingAsOpened) {
    fill_slots("");
    // The lock7 value that must survive both the refused OK and the Cancel.
    ws().lock_message[7] = "3";
    set_download_targets({.flash = true, .eeprom = false, .bootloader = ws().targets.bootloader});
    ws().file_buf.fill(0xFF);
    const Image before = ws().file_buf;
    testing_support::select_model(Model::QX1151);
    on_modal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX1151"));
        // These three choices reach the 2.7V refusal asserted below.
        choose(w, "MTP_MODE", 1);
        choose(w, "FCPUS", 0);
        choose(w, "VLVRS", 0);
        click(w, "OK");  // refused: 2.7V
        EXPECT_TRUE(w->isVisible());
        // A change made after the refusal, which Cancel must also discard.
        click(w, "ENCR_0");
        click(w, "CANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    // The image keeps the 0xFF fill, so neither the refused OK nor the Cancel wrote a byte.
    EXPECT_TRUE(ws().file_buf == before);
    EXPECT_EQ(ws().lock_message[7], "3");
    // lock4 was blank and stays blank, so no slot was stored.
    EXPECT_EQ(ws().lock_message[4], "");
    // MTP_MODE item 1 was chosen, yet the flash-only start survives the Cancel.
    EXPECT_TRUE(ws().targets.flash);
    EXPECT_FALSE(ws().targets.eeprom);
    // Checked once the modal has closed.
    EXPECT_TRUE(main.main_enabled);
}

// ---- both roads for every model served

struct Served {
    Model model;
    // Several models share one form object, for example QX63F0698 and QX63F0693 both open
    // FrmCfgQX63F0696 under their own caption.
    const char* object;
    const char* caption;
    bool refuses_defaults = false;  // the defaults shown with nothing stored fail a check
};

// Models marked true refuse OK on the defaults shown when nothing is stored, which matches the
// NothingStoredRefusesTheDefaultsAtOnce set and QX63F0573's "nothing stored" row.
const Served kServed[] = {
    {Model::QX63F0508, "FrmCfgQX63F0508", "配置 QX63F0508"}, {Model::QX63F0696, "FrmCfgQX63F0696", "配置 QX63F0696"},
    {Model::QX63F0698, "FrmCfgQX63F0696", "配置 QX63F0698"}, {Model::QX63F0693, "FrmCfgQX63F0696", "配置 QX63F0693"},
    {Model::QX63F0833, "FrmCfgQX63F0833", "配置 QX63F0833"}, {Model::QX1151, "FrmCfgQX63F0833", "配置 QX1151"},
    {Model::QX1185, "FrmCfgQX63F0833", "配置 QX1185"},       {Model::QX63F0863, "FrmCfgQX63F0863", "配置 QX63F0863"},
    {Model::QX63F0503, "FrmCfgQX63F0863", "配置 QX63F0503"}, {Model::QX63F0543, "frmCfgQX63F0543", "配置 QX63F0543"},
    {Model::QX1121, "frmCfgQX63F0543", "配置 QX1121"},       {Model::QX63F0573, "frmCfgQX63F0573", "配置 QX63F0573", true},
    {Model::QX63F0526, "frmCfgQX63F0526", "配置 QX63F0526"},
    {Model::QX1121B, "frmCfgQX1121B", "配置 QX1121B"},
    {Model::QX1171, "frmCfgQX1171", "配置 QX1171"},         {Model::QX63F0513, "frmCfgQX63F0513", "配置 QX63F0513"},
    {Model::QX63F0573B, "frmCfgQX63F0573B", "配置 QX63F0573B"},
    {Model::QX63F0578B, "frmCfgQX63F0578B", "配置 QX63F0578B"},
    {Model::QX63F0678, "frmCfgQX63F0678", "配置 QX63F0678", true},
    {Model::QX1141, "frmCfgQX63F0678", "配置 QX1141", true},
    {Model::QX63F0678B, "frmCfgQX63F0678B", "配置 QX63F0678B", true},
    {Model::QX63F7138, "frmCfgQX63F7138", "配置 QX63F7138", true},
    {Model::QX1159B, "frmCfgQX1159B", "配置 QX1159B", true},
    {Model::QX63F0506, "frmCfgQX63F0506", "配置 QX63F0506", true},
    {Model::QX63F0673, "frmCfgQX63F0673", "配置 QX63F0673", true},
    {Model::QX63F0673B, "frmCfgQX63F0673B", "配置 QX63F0673B", true},
    {Model::QX1176, "frmCfgQX1176", "配置 QX1176"},
};

TEST_F(Flash, EveryModelOpensItsDialogOnBothRoads) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        // Opens the model's dialog through the option command and checks its object name and
        // caption.
        expect_option_command_opens(s.model, s.object, QString::fromUtf8(s.caption));
    }
}

using FlashSelection = SelectionTest;

// Chip selection applies the model, encodes its slots and opens the dialog; OK in
// the dialog then writes the bytes the dialog builds.
TEST_F(FlashSelection, ChipSelectionOpensTheDialogOfEachModel) {
    // Same kServed table, reached through chip selection this time.
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        // The fatal-failure wrapper stops the loop when an assertion inside the chip-selection run
        // aborts it.
        ASSERT_NO_FATAL_FAILURE(through_chip_selection(s.model, [&](QWidget* w) {
            EXPECT_EQ(w->objectName(), s.object);
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(s.caption));
            // Item 2 is chosen so that the accepted models below can expect target 0xFF with
            // eeprom set.
            choose(w, "MTP_MODE", 2);
            click(w, "OK");
            // Only models marked refuses_defaults keep the dialog open. Cancelling closes it so
            // the chip-selection run can finish.
            EXPECT_EQ(w->isVisible(), s.refuses_defaults);
            if (w->isVisible()) click(w, "CANCLE");
        }));
        // Checked for every model, including those whose OK was refused and cancelled.
        EXPECT_EQ(ws().chip_message, model_name(s.model));
        // Target and eeprom are checked only when OK was accepted, since a refused dialog writes
        // neither.
        if (!s.refuses_defaults) {
            EXPECT_EQ(target_byte(), 0xFF);
            EXPECT_TRUE(ws().targets.eeprom);
        }
    }
}

} // namespace
