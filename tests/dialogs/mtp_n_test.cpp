// MTP dialogs with page counters, memory modes, clock-source dependent lists, erase
// modes and CPU-clock notes: option bytes, slots and parameter-page words from the
// user's choices, show from the slots, and the messages.
#include "catalogue/gui/UnitOptionRoads.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>
#include <vector>

using namespace dialog_testing;

namespace {

using WS = WorkingState;
using Named = std::vector<std::pair<std::string WS::*, const char*>>;

// One scripted user action; index is read only by 'u' steps and text only by typed steps.
struct Step {
    char kind;  // 'c' click, 'u' the user picks a list item, 't' type text
    const char* name;
    int index = 0;
    const char* text = "";
};

// One table row for the parameterised OK test. The fields with defaults can be left off, so a row
// that leaves out box, kind, accepted and reserved_instruction expects no message, an accepted OK
// and no reserved-instruction flag.
struct Case {
    const char* label;
    Model model;
    std::vector<Step> steps;
    // Pairs of option-byte index and value. If an index appears twice, the later pair wins,
    // because the check loop overwrites want on each match.
    std::vector<std::pair<int, uint8_t>> bytes;  // option bytes; the others stay 0xFF
    Named after;                                 // slot texts after the OK
    // Six bytes that are expected in order; when this is left empty, all six must still be 0xFF
    // after the OK.
    std::vector<uint8_t> window = {};            // image bytes 0x7D0E..0x7D13 (empty: untouched)
    const char* box = nullptr;                   // the one message shown
    msg::Kind kind = msg::Kind::Error;
    bool accepted = true;
    // Copied into ws().haveErrorCode7011 before the dialog opens.
    bool reserved_instruction = false;
    // Pairs of lock_message index and expected text, checked only when the OK is accepted.
    std::vector<std::pair<int, const char*>> locks = {};
};

struct Buttons {
    const char *ok, *cancel;
};
// Each dialog names its OK and Cancel buttons differently. The default branch covers every model
// not listed, including QX3088 and QX63P0568, whose dialogs use ButtonQX35P64Ok and
// ButtonQX35P64CANCLE.
Buttons buttons_of(Model m) {
    switch (m) {
    case Model::QX63P0383: return {"btnOk", "btnCANCLE"};
    case Model::QX63P2363: return {"bt_OK", "bt_Cancel"};
    case Model::QX63P2683: return {"OK", "cancle"};
    case Model::QX62P0595:
    case Model::QX1120:
    case Model::QX62P0525: return {"OK", "CANCLE"};
    default: return {"ButtonQX35P64Ok", "ButtonQX35P64CANCLE"};
    }
}

class MtpN : public DialogTest {
protected:
    // The user picks item `index` of a list (its handlers of user choices run).
    static void pick(QWidget* w, const char* name, int index) {
        // If no list of that name exists, the step does nothing.
        auto* c = find<QComboBox>(w, name);
        if (!c) return;
        c->setCurrentIndex(index);
        // setCurrentIndex alone emits only currentIndexChanged. Emitting activated as well is what
        // runs handlers connected to the user-choice signal.
        emit c->activated(index);
    }
    // Any kind other than 'c' or 'u' is treated as typing.
    static void act(QWidget* w, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.kind == 'c') click(w, s.name);
            else if (s.kind == 'u') pick(w, s.name, s.index);
            else type(w, s.name, QString::fromUtf8(s.text));
        }
    }
    // Opens the dialog of `model` by the option command, runs `body` on it; when the
    // dialog is still open afterwards it is cancelled. Returns whether it stayed open.
    bool open(Model model, const std::function<void(QWidget*)>& body,
              catalogue::Road road = catalogue::Road::OptionCommand) {
        // The model must be selected before the road runs, because the road opens the dialog of
        // the current model.
        testing_support::select_model(model);
        bool open = false;
        // The script runs against the dialog while open_option_dialog shows it. Clicking Cancel
        // when the dialog is still visible ends the modal loop, so the road call returns.
        on_modal([&](QWidget* w) {
            body(w);
            open = w->isVisible();
            if (open) click(w, buttons_of(model).cancel);
        });
        roads::open_option_dialog(road);
        // Fails if the dialog never appeared, so body never ran.
        EXPECT_TRUE(script_done());
        return open;
    }
    // Reads the image at an absolute address, unlike area and copy, which index the option bytes.
    uint8_t image(uint32_t at) const { return ws().file_buf[at]; }
};

class MtpNCases : public MtpN, public testing::WithParamInterface<Case> {};

TEST_P(MtpNCases, OkWritesBytesSlotsAndWindow) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.label);
    // Set before opening, so the dialog sees it from the start.
    ws().haveErrorCode7011 = c.reserved_instruction;
    const bool stayed = open(c.model, [&](QWidget* w) {
        act(w, c.steps);
        click(w, buttons_of(c.model).ok);
    });
    // A refused OK leaves the dialog visible, and open then cancels it, so stayed is true exactly
    // when the case expects a refusal.
    EXPECT_EQ(stayed, !c.accepted);
    if (c.box) {
        // The ternary avoids indexing an empty list when the size check fails with no message
        // shown.
        ASSERT_EQ(boxes.shown.size(), 1u) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
        EXPECT_EQ(boxes.shown[0].text, c.box);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
    } else {
        // gtest evaluates the streamed text only when the check fails, and the list is not empty
        // then, so shown[0] exists.
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    }
    // Every one of the 32 option bytes and its copy must match. A refused case expects all of them
    // still 0xFF, which means the OK wrote nothing.
    for (int i = 0; i < 32; ++i) {
        uint8_t want = 0xFF;
        if (c.accepted)
            for (auto [k, v] : c.bytes)
                if (k == i) want = v;
        EXPECT_EQ(area(i), want) << "CO" << i;
        EXPECT_EQ(copy(i), want) << "copy of CO" << i;
    }
    // After a refusal, the slots, locks and image window are not checked.
    if (!c.accepted) return;
    for (auto [member, text] : c.after) EXPECT_EQ(ws().*member, text);
    for (auto [n, text] : c.locks) EXPECT_EQ(ws().lock_message[static_cast<size_t>(n)], text) << "lock" << n;
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(image(0x7D0E + i), c.window.empty() ? 0xFF : c.window[i]) << "window byte " << i;
}

// In the first row, choosing external 455K through FOSC 2 also disables FAS. Its bytes, slots and
// window all come from that OK.
const Case kCases[] = {
    // ---- QX3088 / QX63P0568
    {"QX3088 external 455K, every first choice",
     Model::QX3088,
     {{'u', "FAS", 5}, {'c', "RadbQX65P58wdtOff"}, {'u', "FCPUS", 0}, {'c', "rbMCLRE0"}, {'u', "FOSC", 2},
      {'c', "rbENCR0"}, {'u', "FDS", 0}, {'u', "VLVRS", 0}, {'u', "VLVDS", 1}},
     {{0, 0xF3}, {2, 0x7C}, {3, 0x55}, {6, 0x8B}, {7, 0x10}},
     {{&WS::wdt_message, "OFF"}, {&WS::LCD_message, "8"}, {&WS::xt_message, "RC1"}, {&WS::pl_message, "4"},
      {&WS::freq_message, "1"}, {&WS::Fsys_message, "6"}, {&WS::ofreq_message, "1"}, {&WS::vdsel_message, "1.2V"},
      {&WS::odsel_message, "XXV"}},
     {0x08, 0xF5, 0x08, 0xD1, 0x08, 0xE3}},
    {"QX3088 internal 16M with a reserved instruction",
     Model::QX3088,
     {{'u', "FOSC", 0}, {'u', "FAS", 0}, {'u', "FCPUS", 6}, {'c', "RadbQX65P58wdtOffwhenStop"}, {'c', "rbMCLRE1"},
      {'c', "rbENCR1"}, {'u', "FDS", 3}, {'u', "VLVRS", 15}, {'u', "VLVDS", 15}},
     {{0, 0xF3}, {2, 0x9D}, {3, 0xD0}, {6, 0xF1}, {9, 0xEF}},
     {{&WS::wdt_message, "OF"}, {&WS::LCD_message, "2"}, {&WS::xt_message, "RC2"}, {&WS::pl_message, "1"},
      {&WS::Fsys_message, "1"}, {&WS::ofreq_message, "4"}, {&WS::vdsel_message, "3.8V"}, {&WS::odsel_message, "4.2V"}},
     {0x09, 0xD8, 0x09, 0xB0, 0x09, 0xC4},
     nullptr, msg::Kind::Error, true, true},
    {"QX63P0568 RTC source, 4M",
     Model::QX63P0568,
     {{'c', "RadbQX65P58wdtOn"}, {'u', "FOSC", 1}, {'u', "FAS", 2}, {'u', "FCPUS", 3}, {'c', "rbMCLRE1"},
      {'c', "rbENCR1"}, {'u', "FDS", 1}, {'u', "VLVRS", 10}, {'u', "VLVDS", 0}},
     {{0, 0xF5}, {2, 0xCB}, {3, 0xCA}, {6, 0xD5}, {7, 0x0A}},
     {{&WS::wdt_message, "ON"}, {&WS::LCD_message, "5"}, {&WS::pl_message, "2"}, {&WS::Fsys_message, "3"},
      {&WS::ofreq_message, "2"}, {&WS::vdsel_message, "2.7V"}, {&WS::odsel_message, "1.8V"}},
     {0x04, 0xEC, 0x04, 0xD8, 0x04, 0xE2}},
};

// Labels contain spaces, which gtest does not allow in parameter names, so each case is named
// case0, case1, and so on, by its index.
INSTANTIATE_TEST_SUITE_P(Dialogs, MtpNCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return "case" + std::to_string(i.index); });

// ---- QX3088 / QX63P0568: the clock source and the undivided CPU clock

TEST_F(MtpN, Qx3088InternalSixteenMegahertzDropsTheUndividedClockAtShow) {
    // Preset slots that would select an undivided-clock item if the list had one.
    ws().Fsys_message = "1";
    ws().pl_message = "1";
    ws().LCD_message = "1";
    open(Model::QX3088, [&](QWidget* w) {
        auto* fcpus = find<QComboBox>(w, "FCPUS");
        // Seven items on show: the undivided item is missing for the internal source at the FAS
        // setting this show picks.
        EXPECT_EQ(fcpus->count(), 7);
        // Because the item the slots pointed to is gone, the list shows no selection.
        EXPECT_EQ(fcpus->currentIndex(), -1);  // the item it showed is gone
        EXPECT_TRUE(find<QComboBox>(w, "FAS")->isEnabled());
        click(w, "ButtonQX35P64Ok");
    });
    // With no FCPUS choice, the OK leaves bits 4 to 6 of option byte 2 clear. For example, with a
    // stored 0xFF the result is 0xFF & 0x70 == 0x70 before the OK and 0x00 after it.
    EXPECT_EQ(area(2) & 0x70, 0x00);
    // The LCD slot keeps the value it was opened with.
    EXPECT_EQ(ws().LCD_message, "1");
}

TEST_F(MtpN, Qx3088ClockSourceSwitchesTheOscillatorList) {
    ws().Fsys_message = "1";
    ws().pl_message = "1";
    open(Model::QX3088, [&](QWidget* w) {
        auto* fcpus = find<QComboBox>(w, "FCPUS");
        auto* fas = find<QComboBox>(w, "FAS");
        EXPECT_EQ(fcpus->count(), 7);
        // An external crystal forces FAS to item 0, disables it, and adds an eighth FCPUS item.
        pick(w, "FOSC", 2);  // "101：外部455K晶体"
        EXPECT_FALSE(fas->isEnabled());
        EXPECT_EQ(fas->currentIndex(), 0);
        ASSERT_EQ(fcpus->count(), 8);
        EXPECT_EQ(fcpus->itemText(7), "000:Fosc");
        // The internal source with FAS at item 0 removes the eighth item again. Picking FAS 1
        // brings it back, so the item depends on both lists.
        pick(w, "FOSC", 0);  // internal RC, FAS still at 16M
        EXPECT_TRUE(fas->isEnabled());
        EXPECT_EQ(fcpus->count(), 7);
        pick(w, "FAS", 1);
        EXPECT_EQ(fcpus->count(), 8);
    });
}

TEST_F(MtpN, Qx3088ShowFromSlots) {
    // One show scenario: the slots to preset, the expected list indexes, the radio buttons that
    // must be checked, and whether FAS is enabled.
    struct Row {
        Model model;
        Named given;
        std::vector<std::pair<const char*, int>> lists;
        std::vector<const char*> checked;
        bool fas_enabled;
    };
    const Row rows[] = {
        // nothing stored: the defaults
        {Model::QX3088,
         {{&WS::wdt_message, "READ ERROR"}, {&WS::LCD_message, "READ ERROR"}, {&WS::pl_message, "READ ERROR"},
          {&WS::Fsys_message, "READ ERROR"}, {&WS::vdsel_message, "READ ERROR"}, {&WS::odsel_message, "READ ERROR"},
          {&WS::ofreq_message, "READ ERROR"}, {&WS::xt_message, "READ ERROR"}, {&WS::freq_message, "READ ERROR"}},
         {{"FCPUS", 0}, {"FOSC", 4}, {"FAS", 5}, {"FDS", 3}, {"VLVRS", 15}, {"VLVDS", 15}},
         {"RadbQX65P58wdtOn", "rbMCLRE1", "rbENCR1"},
         false},
        {Model::QX3088,
         {{&WS::wdt_message, "OF"}, {&WS::LCD_message, "7"}, {&WS::pl_message, "3"}, {&WS::Fsys_message, "5"},
          {&WS::vdsel_message, "2.0V"}, {&WS::odsel_message, "XXV"}, {&WS::ofreq_message, "2"},
          {&WS::xt_message, "RC1"}, {&WS::freq_message, "1"}},
         {{"FCPUS", 1}, {"FOSC", 1}, {"FAS", 4}, {"FDS", 1}, {"VLVRS", 5}, {"VLVDS", 1}},
         {"RadbQX65P58wdtOffwhenStop", "rbMCLRE0", "rbENCR0"},
         true},
        {Model::QX63P0568,
         {{&WS::pl_message, "2"}, {&WS::wdt_message, "OFF"}, {&WS::LCD_message, "8"}},
         {{"FOSC", 1}, {"FCPUS", 0}},
         {"RadbQX65P58wdtOff"},
         true},
    };
    // Nothing in this loop resets the slots between rows, so the third row keeps every slot it
    // does not set at the second row's values.
    for (const Row& r : rows) {
        for (auto [m, t] : r.given) ws().*m = t;
        open(r.model, [&](QWidget* w) {
            for (auto [n, i] : r.lists) EXPECT_EQ(find<QComboBox>(w, n)->currentIndex(), i) << n;
            for (const char* n : r.checked) EXPECT_TRUE(checked(w, n)) << n;
            // FAS is disabled when the shown source is the external crystal, and enabled otherwise
            // in these rows.
            EXPECT_EQ(find<QComboBox>(w, "FAS")->isEnabled(), r.fas_enabled);
        });
    }
}

// ---- every model of these dialogs opens its own dialog on both roads

TEST_F(MtpN, EachModelOpensItsDialogOnBothRoads) {
    const std::pair<Model, const char*> models[] = {
        {Model::QX3088, "配置 QX3088"},
        {Model::QX63P0568, "配置 QX63P0568"},
    };
    // Each model is opened by chip selection and by the option command, and the same title is
    // expected on both roads.
    for (auto [model, caption] : models)
        for (auto road : {catalogue::Road::ChipSelection, catalogue::Road::OptionCommand}) {
            SCOPED_TRACE(caption);
            QString title;
            open(model, [&](QWidget* w) { title = w->windowTitle(); }, road);
            EXPECT_EQ(title, QString::fromUtf8(caption));
            // The message list is not cleared between iterations, so this checks that no road
            // showed a message at all.
            EXPECT_TRUE(boxes.shown.empty());
        }
}

} // namespace
