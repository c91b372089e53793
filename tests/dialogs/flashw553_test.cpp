// Option dialogs of the W553 form (W553, QX1489, QX65F7185, QX65F7135) and of the
// protected-area set (QX63F0336, QX63F0356, QX4526): option bytes CO0..CO15, slot
// texts and the program-target byte from the user's choices, closing masks, the
// hexadecimal trims (the nine-bit protected-area address among them), lists the
// user types into, the divider/LVR checks on both sides, show, and both roads.
#include "catalogue/catalogue.h"
#include "options/programming_target.h"
#include "gui/chip_selection.h"
#include "gui/option_roads.h"
#include "dialogs/frame/bindings.h"
#include "dialogs/frame/programming_target.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <optional>

using namespace dialog_testing;
using optdlg::SlotRef;

namespace {

SlotRef L(int n) { return optdlg::lock_slot(n); }
SlotRef P(int n) { return optdlg::page_slot(n); }
SlotRef I(int n) { return optdlg::info_slot(n); }
SlotRef T(int n) { return optdlg::temp_slot(n); }
SlotRef FREQ() { return optdlg::slot(&WorkingState::freq_message); }
SlotRef OFREQ() { return optdlg::slot(&WorkingState::ofreq_message); }

// Centred on the screen: top = (screen height - height) div 2, left likewise (to a pixel).
void expect_centred(const QWidget* w) {
    // The one-pixel tolerance absorbs integer division: a 601-pixel dialog on a 1920-pixel screen
    // gives (1920 - 601) / 2 = 659, and a placement at 660 still passes.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(w->x(), (screen.width() - w->width()) / 2, 1);
    EXPECT_NEAR(w->y(), (screen.height() - w->height()) / 2, 1);
}

// One slot paired with a text, used both to seed a slot before the dialog opens and to state what
// OK must have written there.
struct Given {
    SlotRef slot;
    const char* text;
};

// Every slot these dialogs use, as the settings reader leaves it when nothing is stored.
void nothing_stored() {
    // Every slot is first set to "READ ERROR", so a case only states the slots it cares about and
    // all the others start from the same unrecognised text.
    auto& s = ws();
    for (auto* group : {&s.lock_message, &s.page_message, &s.info_message})
        for (auto& t : *group) t = "READ ERROR";
    for (auto& t : s.temp_message) t = "READ ERROR";
    s.freq_message = "READ ERROR";
    s.ofreq_message = "READ ERROR";
}

// A user action: click a radio, choose a list item, or type into an edit or a list.
struct Act {
    const char* name;
    // -1 means no list item is chosen, so an act that types must still pass -1 before its text, as
    // in {"PTIME", -1, "FF"}.
    int item = -1;
    const char* text = nullptr;
};

// Acts run in order against the open dialog; a missing widget fails with its name and ends this
// call, and the remaining acts do not run.
void act(QWidget* w, const std::vector<Act>& acts) {
    for (const Act& a : acts) {
        if (a.item >= 0) {
            auto* c = w->findChild<QComboBox*>(a.name);
            ASSERT_NE(c, nullptr) << a.name;
            c->setCurrentIndex(a.item);
        } else if (a.text) {
            QLineEdit* e = w->findChild<QLineEdit*>(a.name);
            // A plain line edit is looked up first; otherwise the edit of an editable list such as
            // FCPUS or VLVRS receives the keys, which is how typed list text is tested.
            if (!e)
                if (auto* c = w->findChild<QComboBox*>(a.name)) e = c->lineEdit();
            ASSERT_NE(e, nullptr) << "nothing to type into: " << a.name;
            // Selecting and deleting first makes the typed text replace what the dialog showed. An
            // empty text leaves the edit empty, which the "empty ETIME" and "empty address" cases
            // rely on.
            e->selectAll();
            e->del();
            QTest::keyClicks(e, QString::fromUtf8(a.text));
        } else {
            auto* b = w->findChild<QAbstractButton*>(a.name);
            ASSERT_NE(b, nullptr) << a.name;
            // The click lands 6 pixels in from the left at mid-height, a point inside the button
            // whatever the length of its caption.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        }
    }
}

// One table row: the model, the seeded slots, the acts, and what OK must produce or the message
// that refuses it.
struct Case {
    const char* what;
    Model model;
    std::vector<Given> given;  // slots before show; the others hold nothing stored
    std::vector<Act> acts;
    // Only the first co.size() bytes are compared; every row in these tables gives 16.
    std::vector<uint8_t> co;   // CO0.. as OK built them
    // In these rows the byte follows the FREQ slot OK writes: "1" goes with 0xFD, "2" (EEPROM
    // only) with 0xFE, "3" with 0xFF.
    int target;                // program-target byte
    std::vector<Given> after;  // slots as OK wrote them
    const char* error = nullptr;  // the message of a refused OK
};

// What OK had built when its check spoke, before the refusal put everything back.
class AtMessage : public msg::ScriptedMsg {
public:
    msg::Answer show(msg::Kind kind, const std::string& text, const std::string& caption,
                     msg::Buttons buttons) override {
        // Only the first message is recorded, so later boxes cannot overwrite the state OK had
        // built when its check refused.
        if (!option) {
            option = ws().config_option;
            target = target_byte();
            state = ws();
        }
        return ScriptedMsg::show(kind, text, caption, buttons);
    }
    std::optional<std::array<uint8_t, 64>> option;
    uint8_t target = 0;
    WorkingState state;
};

class FlashW553 : public DialogTest {
protected:
    // Each call starts from nothing_stored and a fresh 0xFF image, so rows in one table do not
    // depend on each other.
    void check_case(const Case& c) {
        SCOPED_TRACE(c.what);
        nothing_stored();
        for (const Given& g : c.given) g.slot() = g.text;
        ws().file_buf.fill(0xFF);
        set_download_targets({.flash = true, .eeprom = false, .bootloader = ws().targets.bootloader});
        // These snapshots are what a refused OK must restore once the dialog is cancelled.
        const Image before = ws().file_buf;
        const WorkingState opened = ws();
        AtMessage seen;
        // Every message box shown inside this scope goes to seen, not to the default backend.
        msg::ScopedBackend guard(&seen);
        testing_support::select_model(c.model);
        bool refused = false;
        // The handler runs when the dialog is shown modally. A dialog still visible after OK was
        // refused, and it is then cancelled so option_command can return.
        on_modal([&](QWidget* w) {
            act(w, c.acts);
            click(w, "OK");
            refused = w->isVisible();
            if (refused) click(w, "CANCLE");
        });
        roads::option_command();
        // script_done confirms the modal handler actually ran; without it a dialog that never
        // opened would pass every later check.
        ASSERT_TRUE(script_done());

        if (c.error) {
            ASSERT_TRUE(refused);
            ASSERT_EQ(seen.shown.size(), 1u);
            EXPECT_EQ(seen.shown[0].text, c.error);
            EXPECT_EQ(seen.shown[0].kind, msg::Kind::Error);
            EXPECT_EQ(seen.shown[0].buttons, msg::Buttons::Ok);
            // The bytes come from the recording taken at the error box, since the image has
            // already been restored by now.
            for (size_t k = 0; k < c.co.size(); ++k) EXPECT_EQ((*seen.option)[k], c.co[k]) << "CO" << k;
            EXPECT_EQ(seen.target, c.target);
            // The slots as the refused OK wrote them ...
            const WorkingState now = ws();
            ws() = seen.state;
            for (const Given& g : c.after) EXPECT_EQ(g.slot(), g.text);
            ws() = now;
            // ... and put back with the image when the dialog was left.
            EXPECT_TRUE(ws().file_buf == before);
            EXPECT_EQ(ws().lock_message, opened.lock_message);
            EXPECT_EQ(ws().page_message, opened.page_message);
            EXPECT_EQ(ws().freq_message, opened.freq_message);
            return;
        }
        EXPECT_FALSE(refused);
        // The streamed text is evaluated only when the expectation fails, that is when shown is
        // non-empty, so front() always has an element there.
        EXPECT_TRUE(seen.shown.empty()) << seen.shown.front().text;
        for (size_t k = 0; k < c.co.size(); ++k) {
            // Each of CO0 to CO15 must appear both in the option area and in its copy.
            EXPECT_EQ(area(static_cast<int>(k)), c.co[k]) << "CO" << k;
            EXPECT_EQ(copy(static_cast<int>(k)), c.co[k]) << "copy CO" << k;
        }
        for (int k = 16; k < 32; ++k) EXPECT_EQ(copy(k), 0xFF) << "copy CO" << k;
        EXPECT_EQ(target_byte(), c.target);
        for (const Given& g : c.after) EXPECT_EQ(g.slot(), g.text);
    }

    // Opens the model's dialog through the option command, looks, and cancels.
    void look(Model m, const std::function<void(QWidget*)>& at) {
        testing_support::select_model(m);
        on_modal([&](QWidget* w) {
            at(w);
            click(w, "CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
};

// Which message refuses OK follows the divider rows below: FHOSC/8 or FHOSC/4 with 1.8V gives
// kLvr20, and FHOSC/2 with 1.8V or 2.0V gives kLvr27.
const char kLvr20[] = "错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册";
const char kLvr27[] = "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册";

// ---- the W553 form

const std::vector<uint8_t> kW553Defaults = {0xFF, 0x00, 0xFF, 0x00, 0x01, 0x00, 0xFF, 0xFF,
                                            0xFF, 0xFF, 0x1F, 0x00, 0x1F, 0x00, 0xFF, 0xFF};
// QX1489 and QX65F7185 with every control at its default.
const std::vector<uint8_t> kQX1489Defaults = {0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,
                                              0x1F, 0x00, 0x0B, 0x00, 0x13, 0x00, 0xFF, 0xFF};

// The row is taken by value and patched with (index, value) pairs, so each case reads as a
// difference from a default row; with(kW553Defaults, {{0, 0xFD}}) differs only in CO0.
std::vector<uint8_t> with(std::vector<uint8_t> row, std::vector<std::pair<int, uint8_t>> changes) {
    for (auto [k, v] : changes) row[static_cast<size_t>(k)] = v;
    return row;
}

// PTIME and ETIME keep five bits: "123" reads as 0x123 and 0x123 & 0x1F gives CO10 = 0x03; "0x5"
// reads as 0x215, and 0x215 & 0x1F gives CO12 = 0x15. On QX1489 FHOSC/16 passes with any LVR,
// FHOSC/8 and FHOSC/4 need 2.0V, and FHOSC/2 needs 2.7V.
const Case kW553Form[] = {
    {"W553 with nothing stored: every default, trims at their form text", Model::W553, {}, {}, kW553Defaults, 0xFD,
     {{L(8), "8"}, {L(9), "2"}, {OFREQ(), "2"}, {L(6), "2"}, {L(11), "2"}, {L(12), "2"}, {L(15), "6"},
      {L(14), "2"}, {L(7), "4"}, {P(7), "2"}, {L(13), "2"}, {L(10), "2"}, {P(10), "FF"}, {P(11), "FF"},
      {FREQ(), "1"}}},
    {"W553 every first choice, PTIME FF and ETIME 1F", Model::W553, {},
     {{"LVRVS", 0}, {"CLKSET_0"}, {"SMTVS_0"}, {"WDTM_0"}, {"RSTEN_0"}, {"ENCR_0"}, {"FCPUS", 0}, {"MCUSEL_0"},
      {"WDTT", 0}, {"SMTEN_0"}, {"IOHS_0"}, {"DBGPIN_0"}, {"PTIME", -1, "FF"}, {"ETIME", -1, "1F"}},
     {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0x00, 0x1F, 0x00, 0xFF, 0xFF}, 0xFD,
     {{L(8), "1"}, {L(9), "1"}, {OFREQ(), "1"}, {L(6), "1"}, {L(11), "1"}, {L(12), "1"}, {L(15), "1"},
      {L(14), "1"}, {L(7), "1"}, {P(7), "1"}, {L(13), "1"}, {L(10), "1"}, {P(10), "FF"}, {P(11), "1F"}}},
    {"W553 PTIME 123 keeps five bits, an empty ETIME gives 0, EEPROM only", Model::W553, {},
     {{"PTIME", -1, "123"}, {"ETIME", -1, ""}, {"LVRVS", 5}, {"FCPUS", 2}, {"WDTT", 2}, {"MTP_MODE", 1}},
     with(kW553Defaults, {{0, 0xFD}, {2, 0xEC}, {10, 0x03}, {12, 0x00}}), 0xFE,
     {{P(10), "123"}, {P(11), ""}, {L(8), "6"}, {L(15), "3"}, {L(7), "3"}, {FREQ(), "2"}}},
    // strtohex reads every character as a digit: "0xG" gives 16, "0x0x5" gives 0x215.
    {"W553 PTIME G reads as 16, ETIME 0x5 as 0x215", Model::W553, {}, {{"PTIME", -1, "G"}, {"ETIME", -1, "0x5"}},
     with(kW553Defaults, {{10, 0x10}, {12, 0x15}}), 0xFD, {{P(10), "G"}, {P(11), "0x5"}}},
    {"W553 has no divider check: FHOSC/2 with the LVR off", Model::W553, {}, {{"LVRVS", 0}, {"FCPUS", 5}},
     with(kW553Defaults, {{0, 0xF8}}), 0xFD, {{L(8), "1"}, {L(15), "6"}}},
    {"W553 text typed into FCPUS takes the last item", Model::W553, {{L(15), "2"}}, {{"FCPUS", -1, "abc"}},
     kW553Defaults, 0xFD, {{L(15), "6"}}},
    {"W553 an item's text typed in takes that item", Model::W553, {}, {{"FCPUS", -1, "FCPU=FHOSC/64"}},
     with(kW553Defaults, {{2, 0xFA}}), 0xFD, {{L(15), "1"}}},
    {"W553 stored slots shown and written back", Model::W553,
     {{L(8), "3"}, {L(9), "1"}, {L(15), "1"}, {L(7), "2"}, {L(10), "1"}, {P(10), "0A"}, {P(11), "15"}, {FREQ(), "3"}},
     {}, with(kW553Defaults, {{0, 0xF2}, {2, 0xDA}, {4, 0x00}, {10, 0x0A}, {12, 0x15}}), 0xFF,
     {{L(8), "3"}, {L(9), "1"}, {L(15), "1"}, {L(7), "2"}, {L(10), "1"}, {P(10), "0A"}, {P(11), "15"}, {FREQ(), "3"}}},

    {"QX1489 with nothing stored: fixed bytes", Model::QX1489, {}, {}, kQX1489Defaults, 0xFD,
     {{L(8), "4"}, {L(15), "6"}, {L(7), "4"}, {L(9), "2"}, {L(13), "2"}, {P(7), "2"}, {FREQ(), "1"}}},
    {"QX1489 FHOSC/16 with 1.8V passes", Model::QX1489, {}, {{"LVRVS", 0}, {"FCPUS", 2}},
     with(kQX1489Defaults, {{0, 0xF9}, {2, 0xFC}}), 0xFD, {{L(8), "1"}, {L(15), "3"}}},
    {"QX1489 FHOSC/8 with 1.8V refused", Model::QX1489, {}, {{"LVRVS", 0}, {"FCPUS", 3}},
     with(kQX1489Defaults, {{0, 0xF9}, {2, 0xFD}}), 0xFD, {{L(8), "1"}, {L(15), "4"}}, kLvr20},
    {"QX1489 FHOSC/8 with 2.0V passes", Model::QX1489, {}, {{"LVRVS", 1}, {"FCPUS", 3}},
     with(kQX1489Defaults, {{0, 0xFA}, {2, 0xFD}}), 0xFD, {{L(8), "2"}, {L(15), "4"}}},
    {"QX1489 FHOSC/4 with 1.8V refused", Model::QX1489, {}, {{"LVRVS", 0}, {"FCPUS", 4}},
     with(kQX1489Defaults, {{0, 0xF9}, {2, 0xFE}}), 0xFD, {{L(15), "5"}}, kLvr20},
    {"QX1489 FHOSC/4 with 2.0V passes", Model::QX1489, {}, {{"LVRVS", 1}, {"FCPUS", 4}},
     with(kQX1489Defaults, {{0, 0xFA}, {2, 0xFE}}), 0xFD, {{L(15), "5"}}},
    {"QX1489 FHOSC/2 with 2.0V refused, EEPROM only already written", Model::QX1489, {},
     {{"LVRVS", 1}, {"FCPUS", 5}, {"MTP_MODE", 1}}, with(kQX1489Defaults, {{0, 0xFA}}), 0xFE,
     {{L(8), "2"}, {L(15), "6"}, {FREQ(), "2"}}, kLvr27},
    {"QX1489 FHOSC/2 with 1.8V refused", Model::QX1489, {}, {{"LVRVS", 0}, {"FCPUS", 5}},
     with(kQX1489Defaults, {{0, 0xF9}}), 0xFD, {{L(8), "1"}}, kLvr27},
    {"QX1489 FHOSC/2 with 2.7V passes", Model::QX1489, {}, {{"LVRVS", 2}, {"FCPUS", 5}},
     with(kQX1489Defaults, {{0, 0xFD}}), 0xFD, {{L(8), "3"}, {L(15), "6"}}},
    {"QX1489 text typed into FCPUS writes FHOSC/2 and 6", Model::QX1489, {{L(15), "2"}}, {{"FCPUS", -1, "abc"}},
     kQX1489Defaults, 0xFD, {{L(15), "6"}}},
    {"QX1489 typed FCPUS is checked as the FHOSC/2 it writes", Model::QX1489, {},
     {{"LVRVS", 0}, {"FCPUS", -1, "abc"}}, with(kQX1489Defaults, {{0, 0xF9}}), 0xFD, {{L(15), "6"}}, kLvr27},
    {"QX1489 every _0 radio", Model::QX1489, {},
     {{"CLKSET_0"}, {"SMTVS_0"}, {"WDTM_0"}, {"RSTEN_0"}, {"ENCR_0"}, {"MCUSEL_0"}, {"SMTEN_0"}, {"IOHS_0"}},
     with(kQX1489Defaults, {{0, 0x07}, {2, 0x37}}), 0xFD,
     {{L(9), "1"}, {OFREQ(), "1"}, {L(6), "1"}, {L(11), "1"}, {L(12), "1"}, {L(14), "1"}, {P(7), "1"}, {L(13), "1"}}},

    {"QX65F7185 with nothing stored", Model::QX65F7185, {}, {}, kQX1489Defaults, 0xFD, {{L(8), "4"}, {L(15), "6"}}},
    {"QX65F7185 FHOSC/8 with 1.8V refused", Model::QX65F7185, {}, {{"LVRVS", 0}, {"FCPUS", 3}},
     with(kQX1489Defaults, {{0, 0xF9}, {2, 0xFD}}), 0xFD, {}, kLvr20},
    {"QX65F7185 WDT 288ms and 2.0V with FHOSC/32", Model::QX65F7185, {}, {{"WDTT", 1}, {"LVRVS", 1}, {"FCPUS", 1}},
     with(kQX1489Defaults, {{0, 0xFA}, {2, 0xDB}}), 0xFD, {{L(7), "2"}, {L(8), "2"}, {L(15), "2"}}},

    {"QX65F7135 with nothing stored: CO4 bit 2, CO15 0x3F", Model::QX65F7135, {}, {},
     with(kQX1489Defaults, {{4, 0x04}, {15, 0x3F}}), 0xFD, {{L(8), "4"}, {P(12), "2"}, {L(15), "6"}}},
    {"QX65F7135 PWM1 on P16.. and limited source current", Model::QX65F7135, {}, {{"PWM10PS_0"}, {"IOHS_0"}},
     with(kQX1489Defaults, {{2, 0x7F}, {4, 0x00}, {15, 0x3F}}), 0xFD, {{P(12), "1"}, {L(13), "1"}}},
    {"QX65F7135 PWM1 on P12.. and normal source current", Model::QX65F7135, {{P(12), "1"}, {L(13), "1"}},
     {{"PWM10PS_1"}, {"IOHS_1"}}, with(kQX1489Defaults, {{4, 0x04}, {15, 0x3F}}), 0xFD,
     {{P(12), "2"}, {L(13), "2"}}},
    // Text typed into FCPUS stores nothing: the divider is the FHOSC/4 that the kept
    // slot shows, written and checked as such.
    {"QX65F7135 text typed into FCPUS: the kept slot's FHOSC/4", Model::QX65F7135, {{L(15), "2"}},
     {{"FCPUS", -1, "abc"}}, with(kQX1489Defaults, {{2, 0xFB}, {4, 0x04}, {15, 0x3F}}), 0xFD, {{L(15), "2"}}},
    {"QX65F7135 typed FCPUS with 2.0V: checked as the kept slot's FHOSC/4", Model::QX65F7135, {{L(15), "2"}},
     {{"LVRVS", 1}, {"FCPUS", -1, "abc"}}, with(kQX1489Defaults, {{0, 0xFA}, {2, 0xFB}, {4, 0x04}, {15, 0x3F}}),
     0xFD, {{L(15), "2"}}},
    {"QX65F7135 FHOSC/2 with 2.0V refused", Model::QX65F7135, {}, {{"LVRVS", 1}, {"FCPUS", 5}},
     with(kQX1489Defaults, {{0, 0xFA}, {4, 0x04}, {15, 0x3F}}), 0xFD, {{L(8), "2"}}, kLvr27},
    {"QX65F7135 FHOSC/4 with 1.8V refused", Model::QX65F7135, {}, {{"LVRVS", 0}, {"FCPUS", 4}},
     with(kQX1489Defaults, {{0, 0xF9}, {2, 0xFE}, {4, 0x04}, {15, 0x3F}}), 0xFD, {}, kLvr20},
};

TEST_F(FlashW553, W553Form) {
    // The cases run in one test, so SCOPED_TRACE in check_case is what names a failing row.
    for (const Case& c : kW553Form) check_case(c);
}

TEST_F(FlashW553, W553FormShowsStoredSlotsAndDefaults) {
    nothing_stored();
    ws().lock_message[8] = "3";
    ws().lock_message[9] = "1";
    ws().ofreq_message = "x";
    ws().lock_message[7] = "2";
    ws().page_message[10] = "0A";
    ws().page_message[11] = "";
    ws().freq_message = "3";
    look(Model::W553, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 W553"));
        EXPECT_EQ(w->objectName(), "frmCfgW553");
        // A stored code n shows the item at index n - 1: lock slot 8 holding "3" shows the third
        // item, matching LVRVS index 5 writing "6".
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentText(), QStringLiteral("010：2.0V；"));
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->count(), 8);
        EXPECT_TRUE(checked(w, "CLKSET_0"));
        EXPECT_TRUE(checked(w, "SMTVS_1"));
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentText(), "TWDT=288ms");
        // Lock slot 15 still holds "READ ERROR", so FCPUS falls to its last item, FHOSC/2.
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentText(), "FCPU=FHOSC/2");
        EXPECT_EQ(find<QLineEdit>(w, "PTIME")->text(), "0A");
        EXPECT_EQ(find<QLineEdit>(w, "ETIME")->text(), "");
        // FREQ "3" selects the third MTP_MODE item, the same mode that OK writes back as "3".
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentText(), "FLASH+EEPROM");
        EXPECT_EQ(find<QAbstractButton>(w, "DBGPIN_1")->text(),
                  QStringLiteral("1：任意时刻可进入编程模式，PCK/PDT功能一直有效"));
        EXPECT_EQ(find<QAbstractButton>(w, "RSTEN_1")->text(), QStringLiteral("P13用作复位脚"));
        // The W553 form has no PWM10PS radios; only QX65F7135 shows them.
        EXPECT_EQ(w->findChild<QWidget*>("PWM10PS_0"), nullptr);
    });
    nothing_stored();
    look(Model::W553, [](QWidget* w) {
        // With nothing stored, LVRVS opens at its last item, index 7, and WDTT at index 3.
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentIndex(), 7);
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 3);
        EXPECT_TRUE(checked(w, "DBGPIN_1"));
        EXPECT_EQ(find<QLineEdit>(w, "PTIME")->text(), "FF");
        EXPECT_EQ(find<QLineEdit>(w, "ETIME")->text(), "FF");
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentIndex(), 0);
    });
    // No look in this test may raise a message box.
    EXPECT_TRUE(boxes.shown.empty());
    nothing_stored();
    look(Model::QX65F7135, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX65F7135"));
        const QStringList lvr{"1.8V", "2.0V", "2.7V", "3.2V"};
        auto* l = find<QComboBox>(w, "LVRVS");
        // value(i) yields an empty string past the end of the list, so any item beyond the four
        // expected makes this loop fail.
        for (int i = 0; i < l->count(); ++i) EXPECT_EQ(l->itemText(i), lvr.value(i));
        EXPECT_EQ(l->currentText(), "3.2V");
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 5);
        EXPECT_EQ(find<QAbstractButton>(w, "RSTEN_1")->text(), QStringLiteral("P13为外部复位脚"));
        EXPECT_EQ(find<QAbstractButton>(w, "SMTEN_0")->text(), QStringLiteral("输入SMT功能无效"));
        EXPECT_EQ(find<QAbstractButton>(w, "IOHS_1")->text(), QStringLiteral("源电流正常输出"));
        EXPECT_TRUE(checked(w, "PWM10PS_1"));
        // QX65F7135 has no PTIME edit, unlike W553.
        EXPECT_EQ(w->findChild<QWidget*>("PTIME"), nullptr);
        // centred on the screen
        expect_centred(w);
    });
    nothing_stored();
    look(Model::QX1489, [](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentText(), QStringLiteral("111：3.2V"));
        EXPECT_EQ(find<QAbstractButton>(w, "IOHS_0")->text(), QStringLiteral("限流驱动（Ioh=3mA）"));
        // QX1489 has no DBGPIN radios, although W553 shows them.
        EXPECT_EQ(w->findChild<QWidget*>("DBGPIN_0"), nullptr);
    });
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- the protected-area set

const std::vector<uint8_t> k0336Defaults = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFD, 0x1F,
                                            0xFB, 0x0F, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xFF};

// The nine-bit address puts its low eight bits in CO10 and bit 8 in CO11 bit 0: "1FF" gives CO10
// 0xFF and CO11 0xE0 | 1 = 0xE1, "2A5" keeps 0x2A5 & 0x1FF = 0xA5 with bit 8 clear, and "1G" reads
// as 1 * 16 + 16 = 0x20. At 8MHz, FHOSC/2 with the 1.8V LVR is refused, while 2MHz, FHOSC/4 or the
// 2.0V LVR passes.
const Case k0336Set[] = {
    {"QX63F0336 with nothing stored", Model::QX63F0336, {}, {}, k0336Defaults, 0xFD,
     {{L(8), "2"}, {L(10), "2"}, {L(11), "2"}, {L(12), "2"}, {L(13), "3"}, {L(14), "8"}, {L(15), "2"}, {P(0), "2"},
      {P(1), "2"}, {P(2), "4"}, {P(3), "2"}, {P(4), "8"}, {P(5), "2"}, {P(6), "4"}, {P(7), "4"}, {I(13), "FF"},
      {I(14), "2"}, {I(15), "2"}, {T(0), "2"}, {FREQ(), "1"}}},
    {"QX63F0336 every first choice, WDTM_00, address 0", Model::QX63F0336, {},
     {{"ENCR_0"}, {"DBGPIN0_0"}, {"DBGPIN1_0"}, {"RSTEN_0"}, {"WDTM_00"}, {"WDTT", 0}, {"SPDS_0"}, {"DRVS_0"},
      {"SMTVS_0"}, {"FCPUS", 0}, {"LVRMD_0"}, {"VLVRS", 0}, {"LOSCS_0"}, {"XTDRVS", 0}, {"HIRCFS", 0},
      {"BOOT_PAGE", -1, "0"}, {"IAP_BOOT_0"}, {"IAP_MAIN_0"}, {"IAP_INFO_0"}, {"MTP_MODE", 2}},
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}, 0xFF,
     {{L(8), "1"}, {L(10), "1"}, {L(11), "1"}, {L(12), "1"}, {L(13), "1"}, {L(14), "3"}, {L(15), "1"}, {P(0), "1"},
      {P(1), "1"}, {P(2), "1"}, {P(3), "1"}, {P(4), "6"}, {P(5), "1"}, {P(6), "1"}, {P(7), "1"}, {I(13), "0"},
      {I(14), "1"}, {I(15), "1"}, {T(0), "1"}, {FREQ(), "3"}}},
    {"QX63F0336 address 1FF: bit 8 in CO11 bit 0", Model::QX63F0336, {}, {{"BOOT_PAGE", -1, "1FF"}},
     with(k0336Defaults, {{10, 0xFF}, {11, 0xE1}}), 0xFD, {{I(13), "1FF"}}},
    {"QX63F0336 address 100", Model::QX63F0336, {}, {{"BOOT_PAGE", -1, "100"}},
     with(k0336Defaults, {{10, 0x00}, {11, 0xE1}}), 0xFD, {{I(13), "100"}}},
    {"QX63F0336 address 3FF drops bit 9", Model::QX63F0336, {}, {{"BOOT_PAGE", -1, "3FF"}},
     with(k0336Defaults, {{10, 0xFF}, {11, 0xE1}}), 0xFD, {{I(13), "3FF"}}},
    {"QX63F0336 address 2A5 drops bit 9, keeps bit 8 clear", Model::QX63F0336, {}, {{"BOOT_PAGE", -1, "2A5"}},
     with(k0336Defaults, {{10, 0xA5}, {11, 0xE0}}), 0xFD, {{I(13), "2A5"}}},
    {"QX63F0336 address 1G reads as 0x20", Model::QX63F0336, {}, {{"BOOT_PAGE", -1, "1G"}},
     with(k0336Defaults, {{10, 0x20}, {11, 0xE0}}), 0xFD, {{I(13), "1G"}}},
    {"QX63F0336 an empty address gives 0", Model::QX63F0336, {}, {{"BOOT_PAGE", -1, ""}},
     with(k0336Defaults, {{10, 0x00}}), 0xFD, {{I(13), ""}}},
    {"QX63F0336 WDT 1024ms: value bit 0 in CO6 bit 7", Model::QX63F0336, {}, {{"WDTT", 0}},
     with(k0336Defaults, {{6, 0x7D}, {7, 0x1D}}), 0xFD, {{L(14), "3"}}},
    {"QX63F0336 WDT 256ms", Model::QX63F0336, {}, {{"WDTT", 1}}, with(k0336Defaults, {{6, 0x7D}, {7, 0x1E}}), 0xFD,
     {{L(14), "5"}}},
    {"QX63F0336 WDT 64ms", Model::QX63F0336, {}, {{"WDTT", 2}}, with(k0336Defaults, {{6, 0x7D}, {7, 0x1F}}), 0xFD,
     {{L(14), "7"}}},
    {"QX63F0336 WDT off in low power", Model::QX63F0336, {}, {{"WDTM_01"}}, with(k0336Defaults, {{6, 0xBD}}), 0xFD,
     {{L(13), "2"}}},
    {"QX63F0336 8MHz, FHOSC/2 and 1.8V refused", Model::QX63F0336, {}, {{"HIRCFS", 0}, {"FCPUS", 0}},
     with(k0336Defaults, {{8, 0xF8}, {9, 0x03}}), 0xFD, {{P(7), "1"}, {P(2), "1"}, {P(4), "8"}}, kLvr20},
    {"QX63F0336 2MHz, FHOSC/2 and 1.8V pass", Model::QX63F0336, {}, {{"HIRCFS", 2}, {"FCPUS", 0}},
     with(k0336Defaults, {{8, 0xF8}, {9, 0x0B}}), 0xFD, {{P(7), "3"}, {P(2), "1"}}},
    {"QX63F0336 8MHz, FHOSC/4 and 1.8V pass", Model::QX63F0336, {}, {{"HIRCFS", 0}, {"FCPUS", 1}},
     with(k0336Defaults, {{8, 0xF9}, {9, 0x03}}), 0xFD, {{P(2), "2"}}},
    {"QX63F0336 8MHz, FHOSC/2 and 2.0V pass", Model::QX63F0336, {}, {{"HIRCFS", 0}, {"FCPUS", 0}, {"VLVRS", 1}},
     with(k0336Defaults, {{8, 0xE8}, {9, 0x03}}), 0xFD, {{P(4), "7"}}},
    {"QX63F0336 typed LVR is checked as the 1.8V it writes", Model::QX63F0336, {{P(4), "6"}},
     {{"HIRCFS", 0}, {"FCPUS", 0}, {"VLVRS", -1, "abc"}}, with(k0336Defaults, {{8, 0xF8}, {9, 0x03}}), 0xFD,
     {{P(4), "8"}}, kLvr20},
    {"QX63F0356 stored slots", Model::QX63F0356,
     {{L(14), "5"}, {P(4), "6"}, {P(2), "2"}, {L(13), "2"}, {L(8), "1"}, {I(13), "1A3"}, {P(6), "3"}, {FREQ(), "2"}},
     {}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3C, 0x1E, 0xD9, 0x0E, 0xA3, 0xE1, 0x00, 0x00, 0xFF, 0xFF}, 0xFE,
     {{L(14), "5"}, {P(4), "6"}, {P(2), "2"}, {L(13), "2"}, {L(8), "1"}, {I(13), "1A3"}, {P(6), "3"}, {FREQ(), "2"}}},
    {"QX4526 8MHz, FHOSC/2 and 1.8V refused", Model::QX4526, {}, {{"HIRCFS", 0}, {"FCPUS", 0}},
     with(k0336Defaults, {{8, 0xF8}, {9, 0x03}}), 0xFD, {}, kLvr20},
    {"QX4526 IAP switches", Model::QX4526, {}, {{"IAP_MAIN_0"}, {"BOOT_PAGE", -1, "1FF"}},
     with(k0336Defaults, {{10, 0xFF}, {11, 0xA1}}), 0xFD, {{I(15), "1"}, {I(14), "2"}, {T(0), "2"}}},
};

// The LVR list of the W553 form carries the caption the form gives it.
TEST_F(FlashW553, LvrCaptionOfTheW553Form) {
    for (Model m : {Model::W553, Model::QX1489, Model::QX65F7185, Model::QX65F7135}) {
        SCOPED_TRACE(model_name(m));
        look(m, [&](QWidget* w) {
            QWidget* lvr = find<QWidget>(w, "LVRVS");
            QString caption;
            // The caption is the text of the label whose buddy is the LVRVS list; if several
            // labels point at it, the last one found wins.
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy() == lvr) caption = l->text();
            EXPECT_EQ(caption, QStringLiteral("低压复位电压选择位："));
        });
    }
}

// Each trim's unit text stands beside its edit, to its right, on the edit's row.
TEST_F(FlashW553, TrimUnitsStandBesideTheirEdits) {
    struct Trim {
        Model model;
        const char* edit;
        const char* unit;
    };
    // PTIME and ETIME carry the same unit text, so two such labels stand in the W553 form.
    const Trim trims[] = {
        {Model::W553, "PTIME", " H （BIT[4:0]）"},
        {Model::W553, "ETIME", " H （BIT[4:0]）"},
        {Model::QX63F0336, "BOOT_PAGE", " H （BIT[8:0]）"},
    };
    // Both rectangles are mapped into the top-level window's coordinates, so an edit and a label
    // in different layouts can be compared.
    auto in_window = [](const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    for (const Trim& t : trims) {
        SCOPED_TRACE(t.edit);
        look(t.model, [&](QWidget* w) {
            const QRect e = in_window(find<QLineEdit>(w, t.edit));
            // Of the labels carrying the unit text, the one nearest the edit's right end.
            std::optional<QRect> unit;
            // Manhattan distance from a label's centre to the midpoint of the edit's right edge
            // picks the label that belongs to this edit when two share the text.
            auto distance = [&](const QRect& r) {
                return (r.center() - QPoint(e.right(), e.center().y())).manhattanLength();
            };
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QString::fromUtf8(t.unit) &&
                    (!unit || distance(in_window(l)) < distance(*unit)))
                    unit = in_window(l);
            ASSERT_TRUE(unit.has_value());
            EXPECT_GT(unit->left(), e.right()) << "unit at x " << unit->left() << ", edit ends at " << e.right();
            EXPECT_LT(unit->top(), e.bottom()) << "unit at y " << unit->top() << ", edit ends at " << e.bottom();
            EXPECT_GT(unit->bottom(), e.top()) << "unit ends at y " << unit->bottom() << ", edit at " << e.top();
        });
    }
}

TEST_F(FlashW553, ProtectedAreaSet) {
    // Rows cover QX63F0336, QX63F0356 and QX4526, which share the default row k0336Defaults.
    for (const Case& c : k0336Set) check_case(c);
}

TEST_F(FlashW553, ProtectedAreaSetShows) {
    nothing_stored();
    ws().lock_message[14] = "1";  // not one of 3, 5, 7
    ws().page_message[4] = "6";
    ws().lock_message[13] = "2";
    ws().info_message[13] = "1A3";
    ws().freq_message = "2";
    look(Model::QX63F0336, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63F0336"));
        EXPECT_EQ(w->objectName(), "frmCfgQX63F0336");
        // Lock slot 14 codes 3, 5 and 7 select 1024ms, 256ms and 64ms; any other text shows the
        // 16ms item, which is also the default.
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentText(), QStringLiteral("111：16ms"));
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentText(), QStringLiteral("101：LVR电压=2.4V"));
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentText(), QStringLiteral("011：FCPU=FHOSC/16"));
        // Page slot 7 holds "READ ERROR", so HIRCFS shows index 3, the item OK writes back as "4".
        EXPECT_EQ(find<QComboBox>(w, "HIRCFS")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "XTDRVS")->currentIndex(), 3);
        EXPECT_TRUE(checked(w, "WDTM_01"));
        EXPECT_TRUE(checked(w, "ENCR_1"));
        EXPECT_EQ(find<QLineEdit>(w, "BOOT_PAGE")->text(), "1A3");
        // FREQ "2" selects EEPROM, the mode that gives target byte 0xFE.
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentText(), "EEPROM");
        EXPECT_EQ(find<QAbstractButton>(w, "LOSCS_1")->text(),
                  QStringLiteral("1：FLOSC=外部32768Hz晶体振荡器时钟FXTAL "));
        EXPECT_EQ(find<QAbstractButton>(w, "DBGPIN1_0")->text(),
                  QStringLiteral("端口在复位时固定为编程端口，复位完成后固定为通用端口"));
        expect_centred(w);
    });
    nothing_stored();
    look(Model::QX4526, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX4526"));
        // With nothing stored, QX4526 shows FF as the protected-area address.
        EXPECT_EQ(find<QLineEdit>(w, "BOOT_PAGE")->text(), "FF");
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 3);
        EXPECT_TRUE(checked(w, "WDTM_11"));
        EXPECT_TRUE(checked(w, "IAP_INFO_1"));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- both roads

struct Served {
    // Pairs each model with the object name its dialog must carry.
    Model model;
    const char* object;
};
const Served kServed[] = {
    {Model::W553, "frmCfgW553"},           {Model::QX1489, "frmCfgQX1489"},
    {Model::QX65F7185, "frmCfgQX65F7185"}, {Model::QX65F7135, "frmCfgQX65F7135"},
    {Model::QX63F0336, "frmCfgQX63F0336"}, {Model::QX63F0356, "frmCfgQX63F0356"},
    {Model::QX4526, "frmCfgQX4526"},
};

TEST_F(FlashW553, OptionCommandOpensEachModelsDialog) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        nothing_stored();
        look(s.model, [&](QWidget* w) {
            EXPECT_EQ(w->objectName(), s.object);
            // The window title is a fixed prefix followed by the model's name.
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 ") + QString::fromLatin1(model_name(s.model)));
        });
    }
    EXPECT_TRUE(boxes.shown.empty());
}

using FlashW553Selection = SelectionTest;

// Chip selection opens the model's dialog; OK there writes the dialog's bytes.
TEST_F(FlashW553Selection, ChipSelectionOpensEachModelsDialog) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        // A fatal failure inside through_chip_selection stops the loop at that model instead of
        // running on with stale state.
        ASSERT_NO_FATAL_FAILURE(through_chip_selection(s.model, [&](QWidget* w) {
            EXPECT_EQ(w->objectName(), s.object);
            click(w, "OK");
            EXPECT_FALSE(w->isVisible());
        }));
        // Chip selection records the chosen model's name in chip_message.
        EXPECT_EQ(ws().chip_message, model_name(s.model));
        EXPECT_EQ(copy(1), 0x00);  // a fixed byte of every dialog here
        // 0xFD is the target byte for FREQ "1", the mode each dialog writes when nothing is
        // stored.
        EXPECT_EQ(target_byte(), 0xFD);
    }
}

} // namespace
