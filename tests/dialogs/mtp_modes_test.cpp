// MTP dialogs with page counters, memory modes, clock-source dependent lists, erase
// modes and CPU-clock notes: option bytes, slots and parameter-page words from the
// user's choices, show from the slots, and the messages.
#include "gui/option_roads.h"
#include "dialogs/mtp/qx62p0598_dialog.h"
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

// One scripted user action. The kind letter picks how name, index and text are used.
struct Step {
    char kind;  // 'c' click, 'u' the user picks a list item, 'l' a list item set without user event, 't' type
    const char* name;
    // List item for kinds 'u' and 'l'.
    int index = 0;
    // Text typed for kind 't'.
    const char* text = "";
};

// One parameterised OK case. Bytes and slots are checked only when the case is accepted. A refused
// case must leave all 32 option bytes and their copies at 0xFF.
struct Case {
    const char* label;
    Model model;
    std::vector<Step> steps;
    std::vector<std::pair<int, uint8_t>> bytes;  // option bytes; the others stay 0xFF
    Named after;                                 // slot texts after the OK
    std::vector<uint8_t> window = {};            // image bytes 0x7D0E..0x7D13 (empty: untouched)
    // Null means no message box may appear at all.
    const char* box = nullptr;                   // the one message shown
    msg::Kind kind = msg::Kind::Error;
    // False means OK must be refused and leave the dialog open.
    bool accepted = true;
    // Copied into haveErrorCode7011 before the dialog opens.
    bool reserved_instruction = false;
    // Expected lock_message texts by slot index.
    std::vector<std::pair<int, const char*>> locks = {};
    // Expected page_message texts by slot index.
    std::vector<std::pair<int, const char*>> pages = {};
};

// The kind of the single-Yes note box.
constexpr msg::Kind kNoteKind = msg::Kind::Question;

// Object names of a dialog's OK and Cancel buttons.
struct Buttons {
    const char *ok, *cancel;
};
// The button names differ from dialog to dialog. The models not listed here share the
// QX62P0598-style names given by the default.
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
        auto* c = find<QComboBox>(w, name);
        // A name the dialog does not have is skipped without failing.
        if (!c) return;
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    // Runs the steps in order, because later handlers see what earlier steps set.
    static void act(QWidget* w, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            // Any kind other than 'c', 'u' or 'l' is treated as typing.
            if (s.kind == 'c') click(w, s.name);
            else if (s.kind == 'u') pick(w, s.name, s.index);
            else if (s.kind == 'l') choose(w, s.name, s.index);
            else type(w, s.name, QString::fromUtf8(s.text));
        }
    }
    // Opens the dialog of `model` by the option command, runs `body` on it; when the
    // dialog is still open afterwards it is cancelled. Returns whether it stayed open.
    bool open(Model model, const std::function<void(QWidget*)>& body,
              catalogue::Road road = catalogue::Road::OptionCommand) {
        // The selected model decides which dialog the road opens.
        testing_support::select_model(model);
        bool open = false;
        on_modal([&](QWidget* w) {
            body(w);
            // Visible after the body means an OK was refused, or that the body never pressed OK.
            open = w->isVisible();
            // Closes the window so open_option_dialog can return.
            if (open) click(w, buttons_of(model).cancel);
        });
        // The road defaults to the option command. EachModelOpensItsDialogOnBothRoads also goes
        // through chip selection.
        roads::open_option_dialog(road);
        // EXPECT rather than ASSERT, so that open() can still return its result.
        EXPECT_TRUE(script_done());
        return open;
    }
    // Reads a byte of the program image buffer.
    uint8_t image(uint32_t at) const { return ws().file_buf[at]; }
    // Every option slot as the settings reader leaves a missing key.
    static void nothing_stored() {
        // Each slot gets "READ ERROR", so show runs down its fallback path, and any slot the OK
        // does not write keeps that text.
        for (auto m : {&WS::xt_message, &WS::wdt_message, &WS::lvr_message, &WS::sec_message, &WS::pw_message,
                       &WS::p12f_message, &WS::cw_message, &WS::pl_message, &WS::Fsys_message, &WS::Fs_message,
                       &WS::LCD_message, &WS::osc_message, &WS::lvrs_message, &WS::freq_message, &WS::ofreq_message,
                       &WS::tadj_message, &WS::lvd_message, &WS::smtsel_message, &WS::rotp_message,
                       &WS::odsel_message, &WS::divsel_message, &WS::vdsel_message, &WS::rcsmt_message})
            ws().*m = "READ ERROR";
        // Lock and page slots are marked the same way.
        for (auto& t : ws().lock_message) t = "READ ERROR";
        for (auto& t : ws().page_message) t = "READ ERROR";
    }
};

// Parameterised over kCases.
class MtpNCases : public MtpN, public testing::WithParamInterface<Case> {};

TEST_P(MtpNCases, OkWritesBytesSlotsAndWindow) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.label);
    // Some QX3088 rows depend on this flag, as the reserved-instruction case shows.
    ws().haveErrorCode7011 = c.reserved_instruction;
    // Starting from "READ ERROR" makes unwritten slots visible in the checks below.
    nothing_stored();
    const bool stayed = open(c.model, [&](QWidget* w) {
        act(w, c.steps);
        click(w, buttons_of(c.model).ok);
    });
    // A dialog that stays open means the OK was refused.
    EXPECT_EQ(stayed, !c.accepted);
    if (c.box) {
        // On a count mismatch, the first box's text is printed to help diagnosis.
        ASSERT_EQ(boxes.shown.size(), 1u) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
        EXPECT_EQ(boxes.shown[0].text, c.box);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
        // Note boxes must offer a single Yes button.
        if (c.kind == kNoteKind) { EXPECT_EQ(boxes.shown[0].buttons, msg::Buttons::Yes); }
    } else {
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    }
    // Checks all 32 option bytes. Unlisted bytes, and every byte of a refused case, must still be
    // 0xFF in both the area and the copy.
    for (int i = 0; i < 32; ++i) {
        uint8_t want = 0xFF;
        if (c.accepted)
            for (auto [k, v] : c.bytes)
                if (k == i) want = v;
        EXPECT_EQ(area(i), want) << "CO" << i;
        EXPECT_EQ(copy(i), want) << "copy of CO" << i;
    }
    // A refused case writes no slots and no image, so nothing more is checked.
    if (!c.accepted) return;
    // Slots are reached through member pointers into WorkingState.
    for (auto [member, text] : c.after) EXPECT_EQ(ws().*member, text);
    for (auto [n, text] : c.locks) EXPECT_EQ(ws().lock_message[static_cast<size_t>(n)], text) << "lock" << n;
    for (auto [n, text] : c.pages) EXPECT_EQ(ws().page_message[static_cast<size_t>(n)], text) << "page" << n;
    // The six image bytes at 0x7D0E..0x7D13. An empty window list means they must all stay 0xFF.
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(image(0x7D0E + i), c.window.empty() ? 0xFF : c.window[i]) << "window byte " << i;
}

// Cases grouped by dialog. Clicks and picks run in order, and several of them rely on handlers
// that earlier picks have triggered.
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
    // ---- QX63P0533 / QX63P0383
    {"QX63P0533 defaults of every field",
     Model::QX63P0533,
     {{'u', "Page", 2}, {'u', "Pages", 3}, {'c', "RadbQX65P58wdtOn"}, {'u', "WDTSelect", 0}, {'u', "qx65p58clk", 7},
      {'c', "RadbQX65P58rstOff"}, {'c', "tbOSCM01"}, {'u', "BORSEL", 15}, {'c', "RadbQX65P58prtOff"},
      {'c', "tbDRVS0"}, {'u', "FAS", 5}, {'c', "ROTP1"}},
     {{0, 0xE0}, {2, 0xF3}, {3, 0xDF}, {6, 0xF9}, {7, 0xDD}},
     {{&WS::cw_message, "3"}, {&WS::lvr_message, "4"}, {&WS::wdt_message, "ON"}, {&WS::Fs_message, "1"},
      {&WS::xt_message, "32K"}, {&WS::p12f_message, "OFF"}, {&WS::freq_message, "2"}, {&WS::lvrs_message, "1.2v"},
      {&WS::pw_message, "OFF"}, {&WS::sec_message, "OFF"}, {&WS::Fsys_message, "6"}, {&WS::rotp_message, "2"}}},
    {"QX63P0533 first choices, 1.9V and 8M",
     Model::QX63P0533,
     {{'u', "Page", 0}, {'u', "Pages", 0}, {'c', "RadbQX65P58wdtOffwhenStop"}, {'u', "WDTSelect", 5},
      {'u', "qx65p58clk", 2}, {'c', "RadbQX65P58rstOn"}, {'c', "tbOSCM00"}, {'u', "BORSEL", 8},
      {'c', "RadbQX65P58prtOn"}, {'c', "tbDRVS1"}, {'u', "FAS", 1}, {'c', "ROTP0"}},
     {{0, 0xB7}, {2, 0x25}, {3, 0x62}, {6, 0xFD}, {7, 0xB9}},
     {{&WS::cw_message, "1"}, {&WS::lvr_message, "1"}, {&WS::wdt_message, "OF"}, {&WS::Fs_message, "6"},
      {&WS::xt_message, "4M"}, {&WS::p12f_message, "ON"}, {&WS::freq_message, "1"}, {&WS::lvrs_message, "1.9v"},
      {&WS::pw_message, "ON"}, {&WS::sec_message, "ON"}, {&WS::Fsys_message, "2"}, {&WS::rotp_message, "1"}}},
    {"QX63P0383 OTP mode, 455K",
     Model::QX63P0383,
     {{'c', "MODE0"}, {'c', "RadbQX65P58wdtOff"}, {'u', "WDTSelect", 7}, {'u', "qx65p58clk", 0},
      {'c', "RadbQX65P58rstOn"}, {'c', "FOSC0"}, {'u', "BORSEL", 0}, {'c', "rbENCR0"}, {'u', "FAS", 5}},
     {{0, 0xF3}, {4, 0x0C}, {5, 0xFE}, {7, 0x07}, {8, 0x9D}},
     {{&WS::pl_message, "1"}, {&WS::wdt_message, "OFF"}, {&WS::Fs_message, "8"}, {&WS::xt_message, "16M"},
      {&WS::p12f_message, "ON"}, {&WS::freq_message, "1"}, {&WS::lvrs_message, "1"}, {&WS::pw_message, "ON"},
      {&WS::Fsys_message, "6"}},
     {0x08, 0xF7, 0x08, 0xCF, 0x08, 0xE3}},
    {"QX63P0383 first MTP pass, 16M",
     Model::QX63P0383,
     {{'c', "MODE1"}, {'c', "RadbQX65P58wdtOffwhenStop"}, {'u', "WDTSelect", 3}, {'u', "qx65p58clk", 7},
      {'c', "RadbQX65P58rstOff"}, {'c', "FOSC1"}, {'u', "BORSEL", 15}, {'c', "rbENCR1"}, {'u', "FAS", 0}},
     {{0, 0xF5}, {4, 0xFD}, {5, 0xDF}, {8, 0xF8}},
     {{&WS::pl_message, "2"}, {&WS::wdt_message, "OF"}, {&WS::Fs_message, "4"}, {&WS::xt_message, "32K"},
      {&WS::p12f_message, "OFF"}, {&WS::freq_message, "2"}, {&WS::lvrs_message, "16"}, {&WS::pw_message, "OFF"},
      {&WS::Fsys_message, "1"}},
     {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2}},
    // ---- QX63P0288 / QX63P0636
    {"QX63P0288 OTP, 2.2V, 1M",
     Model::QX63P0288,
     {{'c', "rbMODE0"}, {'c', "RadbQX65P58wdtOn"}, {'u', "WDTSelect", 2}, {'u', "qx65p58clk", 0},
      {'c', "RadbQX65P58rstOn"}, {'u', "BORSEL", 1}, {'c', "RadbQX65P58prtOn"}, {'u', "FAS", 4}, {'c', "SPDS0"},
      {'c', "LVRPD0"}},
     {{0, 0xF5}, {2, 0x0B}, {3, 0x37}, {5, 0x7F}, {7, 0xE4}},
     {{&WS::cw_message, "1"}, {&WS::wdt_message, "ON"}, {&WS::Fs_message, "3"}, {&WS::xt_message, "16M"},
      {&WS::p12f_message, "ON"}, {&WS::lvrs_message, "7"}, {&WS::pw_message, "ON"}, {&WS::Fsys_message, "5"},
      {&WS::LCD_message, "1"}, {&WS::osc_message, "1"}},
     {0x04, 0xEC, 0x04, 0xD8, 0x04, 0xE2}},
    {"QX63P0288 second MTP pass, LVR off, 16M",
     Model::QX63P0288,
     {{'c', "rbMODE2"}, {'c', "RadbQX65P58wdtOff"}, {'u', "WDTSelect", 7}, {'u', "qx65p58clk", 7},
      {'c', "RadbQX65P58rstOff"}, {'u', "BORSEL", 0}, {'c', "RadbQX65P58prtOff"}, {'u', "FAS", 0}, {'c', "SPDS1"},
      {'c', "LVRPD1"}},
     {{0, 0xF2}, {2, 0xFC}, {3, 0x86}, {7, 0xF8}},
     {{&WS::cw_message, "3"}, {&WS::wdt_message, "OFF"}, {&WS::Fs_message, "8"}, {&WS::xt_message, "32K"},
      {&WS::p12f_message, "OFF"}, {&WS::lvrs_message, "1"}, {&WS::pw_message, "OFF"}, {&WS::Fsys_message, "1"},
      {&WS::LCD_message, "2"}, {&WS::osc_message, "2"}},
     {0x09, 0xD8, 0x09, 0xB0, 0x09, 0xC4}},
    {"QX63P0636 protection on, first MTP pass",
     Model::QX63P0636,
     {{'c', "rbMODE1"}, {'c', "RadbQX65P58wdtOffwhenStop"}, {'u', "WDTSelect", 4}, {'u', "qx65p58clk", 1},
      {'u', "cbbVLVR", 8}, {'c', "rbCP0"}, {'c', "LVRPDS0"}, {'c', "SPDS0"}},
     {{0, 0xFB}, {1, 0xA5}, {8, 0x31}, {9, 0x47}, {10, 0xF9}},
     {{&WS::cw_message, "2"}, {&WS::wdt_message, "OF"}, {&WS::Fs_message, "5"}, {&WS::xt_message, "8M"},
      {&WS::lvrs_message, "9"}, {&WS::pw_message, "OFF"}, {&WS::lvr_message, "1"}, {&WS::p12f_message, "1"}}},
    {"QX63P0636 protection masked, CO1 fixed",
     Model::QX63P0636,
     {{'c', "rbMODE0"}, {'c', "RadbQX65P58wdtOn"}, {'u', "WDTSelect", 0}, {'u', "qx65p58clk", 7},
      {'u', "cbbVLVR", 15}, {'c', "rbCP1"}, {'c', "LVRPDS1"}, {'c', "SPDS1"}},
     {{0, 0xFD}, {1, 0xA5}, {8, 0xE3}},
     {{&WS::cw_message, "1"}, {&WS::wdt_message, "ON"}, {&WS::Fs_message, "1"}, {&WS::xt_message, "32K"},
      {&WS::lvrs_message, "16"}, {&WS::pw_message, "ON"}, {&WS::lvr_message, "2"}, {&WS::p12f_message, "2"}}},
    // ---- QX63P2383 / QX63P2363
    {"QX63P2383 OTP with the defaults",
     Model::QX63P2383,
     {{'c', "OTP"}, {'c', "RadbQX65P58wdtOn"}, {'u', "WDTSelect", 0}, {'u', "qx65p58clk", 7},
      {'c', "RadbQX65P58rstOff"}, {'c', "ROTP1"}, {'u', "BORSEL", 14}, {'c', "RadbQX65P58prtOff"}, {'u', "DSEL", 3},
      {'u', "FAS", 5}, {'c', "LVDPD1"}},
     {{0, 0x73}, {1, 0xDF}, {4, 0xDD}, {5, 0xDD}, {8, 0xE7}},
     {{&WS::wdt_message, "ON"}, {&WS::Fs_message, "1"}, {&WS::xt_message, "32K"}, {&WS::p12f_message, "OFF"},
      {&WS::ofreq_message, "2"}, {&WS::lvrs_message, "16"}, {&WS::pw_message, "OFF"}, {&WS::lvd_message, "4"},
      {&WS::odsel_message, "2"}, {&WS::Fsys_message, "6"}, {&WS::vdsel_message, "1.4"}, {&WS::sec_message, "ON"},
      {&WS::divsel_message, "4"}, {&WS::rcsmt_message, "1"}, {&WS::LCD_message, "2"}, {&WS::lvr_message, "2"},
      {&WS::cw_message, "4"}},
     {0x08, 0xF7, 0x08, 0xCF, 0x08, 0xE3}},
    {"QX63P2383 OTP choices kept after switching to MTP",
     Model::QX63P2383,
     {{'c', "OTP"}, {'c', "RadbQX65P58wdtOff"}, {'u', "WDTSelect", 4}, {'u', "qx65p58clk", 1},
      {'c', "RadbQX65P58rstOn"}, {'c', "ROTP0"}, {'u', "BORSEL", 0}, {'c', "RadbQX65P58prtOn"}, {'u', "DSEL", 0},
      {'u', "FAS", 0}, {'c', "LVDPD0"}, {'c', "MTP"}, {'c', "MTPMode1"}},
     {{0, 0x90}, {1, 0x22}, {4, 0xF2}, {5, 0x78}, {8, 0xD4}},
     {{&WS::wdt_message, "OFF"}, {&WS::Fs_message, "5"}, {&WS::xt_message, "8M"}, {&WS::p12f_message, "ON"},
      {&WS::ofreq_message, "1"}, {&WS::lvrs_message, "1"}, {&WS::pw_message, "ON"}, {&WS::lvd_message, "1"},
      {&WS::odsel_message, "4"}, {&WS::Fsys_message, "1"}, {&WS::vdsel_message, "1.7"}, {&WS::sec_message, "OFF"},
      {&WS::divsel_message, "4"}, {&WS::rcsmt_message, "2"}, {&WS::LCD_message, "1"}, {&WS::lvr_message, "1"},
      {&WS::cw_message, "2"}},
     {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2}},
    {"QX63P2363 OTP, every first radio",
     Model::QX63P2363,
     {{'c', "OTP"}, {'c', "Rb_Wdt0"}, {'c', "Rb_Rsel0"}, {'c', "Rb_Dsel0"}, {'c', "Rb_Encr0"}},
     {{0, 0xE8}, {1, 0xA5}, {3, 0x57}, {4, 0xBF}, {5, 0xBF}, {6, 0x3F}, {7, 0xF8}, {8, 0xC5}},
     {{&WS::wdt_message, "OFF"}, {&WS::lvr_message, "2"}},
     {}, nullptr, msg::Kind::Error, true, false,
     {{0, "1"}, {1, "1"}, {2, "1"}}},
    {"QX63P2363 MTP with the hidden defaults",
     Model::QX63P2363,
     {},
     {{1, 0xA5}, {3, 0x57}, {4, 0xBF}, {5, 0xBF}, {6, 0x7F}, {7, 0xF8}, {8, 0xC4}},
     {{&WS::wdt_message, "OF"}, {&WS::lvr_message, "1"}},
     {}, nullptr, msg::Kind::Error, true, false,
     {{0, "2"}, {1, "2"}, {2, "2"}}},
    // ---- QX63T4863
    {"QX63T4863 erase then program, pages 2 and 15, locks 1 and 9",
     Model::QX63T4863,
     {{'c', "ERSMode0"}, {'c', "ERSTypePie"}, {'c', "RadbQX65P58wdtOff"}, {'u', "WDTSelect", 3},
      {'u', "qx65p58clk", 0}, {'c', "RadbQX65P58rstOn"}, {'c', "tbOSCM01"}, {'u', "BORSEL", 0}, {'c', "rbDENCR0"},
      {'u', "VLDO", 0}, {'c', "lock1"}, {'c', "lock9"}, {'c', "PAGESL2"}, {'c', "PAGESL15"}, {'c', "sltype0"}},
     {{0, 0xAC}, {1, 0x61}, {3, 0xF8}, {8, 0xFD}, {9, 0xFD}, {10, 0x04}, {11, 0x80}, {12, 0xF0}, {13, 0xFE}},
     {{&WS::wdt_message, "OFF"}, {&WS::Fs_message, "4"}, {&WS::xt_message, "4M"}, {&WS::p12f_message, "ON"},
      {&WS::freq_message, "2"}, {&WS::lvrs_message, "1.5V"}, {&WS::LCD_message, "1"}, {&WS::Fsys_message, "1"},
      {&WS::lvr_message, "1"}, {&WS::pw_message, "1"}, {&WS::smtsel_message, "1"}},
     {}, nullptr, msg::Kind::Error, true, false,
     {{0, "1"}, {1, "2"}, {2, "1"}, {9, "2"}, {15, "1"}},
     {{0, "1"}, {1, "1"}, {2, "2"}, {15, "2"}}},
    {"QX63T4863 program only with the defaults",
     Model::QX63T4863,
     {{'c', "ERSMode1"}},
     {{0, 0x79}, {1, 0xDE}, {3, 0xFB}, {10, 0x00}, {11, 0x00}, {12, 0xF2}},
     {{&WS::wdt_message, "OF"}, {&WS::Fs_message, "1"}, {&WS::xt_message, "32K"}, {&WS::p12f_message, "OFF"},
      {&WS::freq_message, "3"}, {&WS::lvrs_message, "3.6V"}, {&WS::LCD_message, "2"}, {&WS::Fsys_message, "4"},
      {&WS::lvr_message, "2"}, {&WS::pw_message, "1"}, {&WS::smtsel_message, "2"}}},
    // ---- QX63P2683
    {"QX63P2683 8 MHz CPU with 2.5V",
     Model::QX63P2683,
     {{'l', "FAS", 0}, {'l', "qx65p58clk", 0}, {'l', "VLVRS", 2}, {'c', "FOSCL0"}, {'c', "RadbQX65P58prtOn"},
      {'l', "DSEL", 1}, {'c', "rbROTP0"}},
     {{0, 0x8F}, {1, 0x2A}, {4, 0xE7}, {5, 0x38}},
     {{&WS::xt_message, "16M"}, {&WS::ofreq_message, "ON"}, {&WS::lvrs_message, "2.5v"}, {&WS::pw_message, "ON"},
      {&WS::lvd_message, "2"}, {&WS::Fsys_message, "1"}, {&WS::odsel_message, "2"}}},
    {"QX63P2683 the defaults",
     Model::QX63P2683,
     {{'c', "FOSCL1"}, {'c', "RadbQX65P58prtOff"}, {'c', "rbROTP1"}},
     {{4, 0xDD}, {5, 0x5D}},
     {{&WS::xt_message, "62.5K"}, {&WS::ofreq_message, "OFF"}, {&WS::lvrs_message, "1.2v"}, {&WS::pw_message, "OFF"},
      {&WS::lvd_message, "4"}, {&WS::Fsys_message, "6"}, {&WS::odsel_message, "1"}}},
    {"QX63P2683 2 MHz CPU with 1.5V",
     Model::QX63P2683,
     {{'l', "FAS", 1}, {'l', "qx65p58clk", 1}, {'l', "VLVRS", 12}},
     {{0, 0x9F}, {1, 0xF3}, {4, 0xDD}, {5, 0x79}},
     {{&WS::xt_message, "8M"}, {&WS::lvrs_message, "1.5v"}, {&WS::Fsys_message, "2"}}},
    {"QX63P2683 8 MHz CPU with 2.4V is refused",
     Model::QX63P2683,
     {{'l', "FAS", 0}, {'l', "qx65p58clk", 0}, {'l', "VLVRS", 3}},
     {}, {}, {},
     "注意：选择FCPU频率为8MHZ时，LVR电压值项只能选择2.5V或者更大的电压。否则，校准结果不正确。",
     kNoteKind, false},
    {"QX63P2683 2 MHz CPU with 1.4V is refused",
     Model::QX63P2683,
     {{'l', "FAS", 1}, {'l', "qx65p58clk", 1}, {'l', "VLVRS", 13}},
     {}, {}, {},
     "注意：选择FCPU频率为2MHZ时，LVR电压值项只能选择1.5V或者更大的电压。否则，校准结果不正确。",
     kNoteKind, false},
    {"QX63P2683 4 MHz CPU from 8M over 2 with 1.6V is refused",
     Model::QX63P2683,
     {{'l', "FAS", 1}, {'l', "qx65p58clk", 0}, {'l', "VLVRS", 11}},
     {}, {}, {},
     "注意：选择FCPU频率为4MHZ时，LVR电压值项只能选择1.7V或者更大的电压。否则，校准结果不正确。",
     kNoteKind, false},
    {"QX63P2683 2M oscillator never gets a note",
     Model::QX63P2683,
     {{'l', "FAS", 3}, {'l', "qx65p58clk", 0}, {'l', "VLVRS", 15}},
     {{0, 0x8F}, {4, 0xDD}, {5, 0x7B}},
     {{&WS::Fsys_message, "4"}}},
    // ---- QX62P0598 set
    {"QX62P0598 OTP, 455K crystal, 4T",
     Model::QX62P0598,
     {{'c', "rbMODE0"}, {'u', "VLVRS", 3}, {'c', "RadbQX65P58wdtOff"}, {'c', "rbMCLRE0"}, {'u', "FCPUS", 1},
      {'c', "rbENCR0"}, {'u', "FOSC", 2}, {'c', "fil0"}, {'u', "VLVDS", 0}},
     {{0, 0xFD}, {1, 0xA5}, {2, 0x4E}, {3, 0x59}, {5, 0x7F}, {6, 0xED}, {7, 0x7E}, {8, 0xFC}, {9, 0x75}},
     {{&WS::cw_message, "1"}, {&WS::p12f_message, "2"}, {&WS::vdsel_message, "3.6V"}, {&WS::wdt_message, "OFF"},
      {&WS::xt_message, "RC1"}, {&WS::LCD_message, "2"}, {&WS::freq_message, "1"}, {&WS::pl_message, "3"},
      {&WS::lvd_message, "1"}, {&WS::odsel_message, "2.4V"}}},
    {"QX1152 internal RC at 2T with 3.6V is accepted in compatibility mode",
     Model::QX1152,
     {{'u', "FOSC", 0}, {'u', "FCPUS", 0}, {'u', "VLVRS", 3}, {'u', "VLVDS", 1}},
     {{0, 0xFA}, {1, 0xA5}, {2, 0xFE}, {3, 0x78}, {5, 0x7F}, {6, 0xD8}, {7, 0x7F}, {9, 0x7D}},
     {{&WS::pl_message, "1"}, {&WS::LCD_message, "1"}, {&WS::vdsel_message, "3.6V"}, {&WS::odsel_message, "3.6V"},
      {&WS::cw_message, "3"}, {&WS::wdt_message, "ON"}}},
    {"QX62P0598 internal RC at 2T is refused",
     Model::QX62P0598, {{'u', "FOSC", 0}, {'u', "FCPUS", 0}, {'u', "VLVRS", 3}, {'u', "VLVDS", 1}}, {}, {}, {},
     "错误：当选择内部RC时，FCPUS禁止选择2T！详见用户手册", msg::Kind::Error, false},
    {"QX62P7538 internal RC at 2T with 2.7V is refused by the 2T row",
     Model::QX62P7538, {{'u', "FOSC", 0}, {'u', "FCPUS", 0}, {'u', "VLVRS", 1}, {'u', "VLVDS", 1}}, {}, {}, {},
     "错误：当选择内部RC时，FCPUS禁止选择2T！详见用户手册", msg::Kind::Error, false},
    {"QX3033 internal RC at 2T with 2.7V needs 3.2V",
     Model::QX3033, {{'u', "FOSC", 0}, {'u', "FCPUS", 0}, {'u', "VLVRS", 1}, {'u', "VLVDS", 1}}, {}, {}, {},
     "错误：当前配置下LVR最低为3.2V，请重新选择LVR或晶振模式！详见用户手册", msg::Kind::Error, false},
    {"QX62P0598 internal RC at 8T with 2.2V needs 2.7V",
     Model::QX62P0598, {{'u', "FOSC", 0}, {'u', "FCPUS", 2}, {'u', "VLVRS", 0}, {'u', "VLVDS", 1}}, {}, {}, {},
     "错误：当前配置下LVR最低为2.7V，请重新选择LVR或晶振模式！详见用户手册", msg::Kind::Error, false},
    {"QX62P0598 8M crystal at 256T with 2.2V is refused",
     Model::QX62P0598, {{'u', "FOSC", 6}, {'u', "FCPUS", 7}, {'u', "VLVRS", 0}, {'u', "VLVDS", 1}}, {}, {}, {},
     "错误：当前配置下LVR最低为2.7V，请重新选择LVR或晶振模式！详见用户手册", msg::Kind::Error, false},
    {"QX62P0598 16M crystal at 2T with 2.7V needs 3.2V",
     Model::QX62P0598, {{'u', "FOSC", 7}, {'u', "FCPUS", 0}, {'u', "VLVRS", 1}, {'u', "VLVDS", 1}}, {}, {}, {},
     "错误：当前配置下LVR最低为3.2V，请重新选择LVR或晶振模式！详见用户手册", msg::Kind::Error, false},
    {"QX62P0598 external RC 8M at 2T with 2.2V needs 2.7V",
     Model::QX62P0598, {{'u', "FOSC", 14}, {'u', "FCPUS", 0}, {'u', "VLVRS", 0}, {'u', "VLVDS", 1}}, {}, {}, {},
     "错误：当前配置下LVR最低为2.7V，请重新选择LVR或晶振模式！详见用户手册", msg::Kind::Error, false},
    // ---- QX62P0595 / QX62P0525
    {"QX62P0595 4MHz crystal",
     Model::QX62P0595,
     {{'u', "HOSCS", 6}, {'u', "VLVRS", 0}},
     {{2, 0xEA}, {3, 0xBA}, {12, 0x7F}, {22, 0x3F}, {5, 0x7F}, {11, 0x7F}, {13, 0xBF}, {15, 0x7F}, {17, 0xBF}, {19, 0x7F}, {21, 0xBF}, {23, 0x7F}},
     {},
     {}, nullptr, msg::Kind::Error, true, false,
     {{0, "3"}, {1, "1"}, {2, "5"}, {3, "7"}, {4, "2"}, {5, "2"}, {6, "2"}, {9, "3"}},
     {{7, "2"}}},
    {"QX1120 every first choice",
     Model::QX1120,
     {{'c', "WDT_00"}, {'u', "VLVRS", 1}, {'u', "FCPUS", 0}, {'u', "HOSCS", 0}, {'c', "RSTEN_0"}, {'c', "ENCR_0"},
      {'c', "ODSEL_0"}, {'c', "lvd_0"}, {'c', "STIME_0"}},
     {{2, 0x70}, {3, 0xA0}, {4, 0xF2}, {20, 0xF3}, {22, 0x1F}, {5, 0x7F}, {11, 0x7F}, {13, 0xBF}, {15, 0x7F}, {17, 0xBF}, {19, 0x7F}, {21, 0xBF}, {23, 0x7F}},
     {},
     {}, nullptr, msg::Kind::Error, true, false,
     {{0, "1"}, {1, "2"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {9, "1"}},
     {{7, "1"}}},
    {"QX62P0595 16MHz crystal at 1T",
     Model::QX62P0595, {{'u', "HOSCS", 4}, {'u', "FCPUS", 4}, {'u', "VLVRS", 0}}, {}, {}, {},
     "错误：当前配置下不支持1T分频，请重新选择！详见用户手册", msg::Kind::Error, false},
    {"QX62P0595 16MHz crystal at /2 with 2.7V",
     Model::QX62P0595, {{'u', "HOSCS", 4}, {'u', "FCPUS", 3}, {'u', "VLVRS", 2}}, {}, {}, {},
     "错误：当前配置下LVR最低为3.6V，请重新选择LVR或分频！详见用户手册", msg::Kind::Error, false},
    {"QX62P0595 8MHz crystal at /2 with 2.0V",
     Model::QX62P0595, {{'u', "HOSCS", 5}, {'u', "FCPUS", 3}, {'u', "VLVRS", 3}}, {}, {}, {},
     "错误：当前配置下LVR最低为2.4V，请重新选择LVR或分频！详见用户手册", msg::Kind::Error, false},
    {"QX62P0595 external RC 8MHz at 1T with 2.4V",
     Model::QX62P0595, {{'u', "HOSCS", 0}, {'u', "FCPUS", 4}, {'u', "VLVRS", 1}}, {}, {}, {},
     "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册", msg::Kind::Error, false},
    {"QX62P0595 internal RC at /2 with 2.4V",
     Model::QX62P0595, {{'u', "HOSCS", 8}, {'u', "FCPUS", 3}, {'u', "VLVRS", 1}}, {}, {}, {},
     "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册", msg::Kind::Error, false},
    {"QX62P0525 internal oscillator, port mapping",
     Model::QX62P0525,
     {{'u', "VLVRS", 0}, {'u', "FCPUS", 3}, {'c', "CHGS_0"}},
     {{2, 0xCA}, {3, 0xBF}, {4, 0xFD}, {5, 0x7F}, {11, 0x7F}, {13, 0xBF}, {15, 0x7F}, {17, 0xBF}, {19, 0x7F}, {21, 0xBF}, {23, 0x7F}},
     {},
     {}, nullptr, msg::Kind::Error, true, false,
     {{1, "1"}, {2, "4"}, {3, "READ ERROR"}, {7, "1"}, {9, "3"}}},
    {"QX62P0525 /2 with 2.0V",
     Model::QX62P0525, {{'u', "FCPUS", 3}, {'u', "VLVRS", 3}}, {}, {}, {},
     "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册", msg::Kind::Error, false},
};

// Tests are named case0, case1 and so on by position, because the labels contain spaces and other
// characters that test names cannot hold.
INSTANTIATE_TEST_SUITE_P(Dialogs, MtpNCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return "case" + std::to_string(i.index); });

// ---- QX3088 / QX63P0568: the clock source and the undivided CPU clock

TEST_F(MtpN, Qx3088InternalSixteenMegahertzDropsTheUndividedClockAtShow) {
    // Slot texts of "1" restore the internal RC and the 16M oscillator. At that clock the
    // undivided FCPUS item is removed from the list.
    ws().Fsys_message = "1";
    ws().pl_message = "1";
    ws().LCD_message = "1";
    open(Model::QX3088, [&](QWidget* w) {
        auto* fcpus = find<QComboBox>(w, "FCPUS");
        // Seven items instead of eight: the undivided item is gone.
        EXPECT_EQ(fcpus->count(), 7);
        // The stored FCPUS item no longer exists, so the list shows no selection.
        EXPECT_EQ(fcpus->currentIndex(), -1);  // the item it showed is gone
        EXPECT_TRUE(find<QComboBox>(w, "FAS")->isEnabled());
        click(w, "ButtonQX35P64Ok");
    });
    // With no FCPUS item selected, bits 6..4 of CO2 are written as 000.
    EXPECT_EQ(area(2) & 0x70, 0x00);
    // The FCPUS slot-related LCD_message text survives OK unchanged.
    EXPECT_EQ(ws().LCD_message, "1");
}

// The undivided FCPUS item exists only when the clock is not internal RC at 16M. FOSC 2 adds it
// and disables FAS. FOSC 0 with FAS still at 0 removes it, and FAS 1 adds it back.
TEST_F(MtpN, Qx3088ClockSourceSwitchesTheOscillatorList) {
    ws().Fsys_message = "1";
    ws().pl_message = "1";
    open(Model::QX3088, [&](QWidget* w) {
        auto* fcpus = find<QComboBox>(w, "FCPUS");
        auto* fas = find<QComboBox>(w, "FAS");
        EXPECT_EQ(fcpus->count(), 7);
        // External crystal: FAS is forced to item 0 and disabled.
        pick(w, "FOSC", 2);  // "101：外部455K晶体"
        EXPECT_FALSE(fas->isEnabled());
        EXPECT_EQ(fas->currentIndex(), 0);
        ASSERT_EQ(fcpus->count(), 8);
        EXPECT_EQ(fcpus->itemText(7), "000:Fosc");
        // Back to internal RC with FAS at 16M, so the list drops to 7 items again.
        pick(w, "FOSC", 0);  // internal RC, FAS still at 16M
        EXPECT_TRUE(fas->isEnabled());
        EXPECT_EQ(fcpus->count(), 7);
        // 8M with internal RC brings the undivided item back.
        pick(w, "FAS", 1);
        EXPECT_EQ(fcpus->count(), 8);
    });
}

// Show from stored slots: which radio is checked and which item selected.
struct ShowRow {
    // Model whose dialog is shown.
    Model model;
    // Slot texts set before the dialog opens, on top of "READ ERROR" everywhere.
    Named given;
    // Expected selected index of each named list.
    std::vector<std::pair<const char*, int>> lists;
    // Radio or check buttons that must be checked.
    std::vector<const char*> checked;
    // Lock slot texts to store. No row in kShowRows sets them.
    std::vector<std::pair<int, const char*>> locks = {};
};

// Rows read as slot texts in, controls out. An unlisted or unreadable text shows the row's
// default. The QX63P0288 rows check that the texts "2", "4" and "6" all show BORSEL 10.
const ShowRow kShowRows[] = {
    // QX3088 with nothing stored: the defaults, and FAS disabled for the external RC
    {Model::QX3088,
     {{&WS::wdt_message, "READ ERROR"}, {&WS::LCD_message, "READ ERROR"}, {&WS::pl_message, "READ ERROR"},
      {&WS::Fsys_message, "READ ERROR"}, {&WS::vdsel_message, "READ ERROR"}, {&WS::odsel_message, "READ ERROR"},
      {&WS::ofreq_message, "READ ERROR"}, {&WS::xt_message, "READ ERROR"}, {&WS::freq_message, "READ ERROR"}},
     {{"FCPUS", 0}, {"FOSC", 4}, {"FAS", 5}, {"FDS", 3}, {"VLVRS", 15}, {"VLVDS", 15}},
     {"RadbQX65P58wdtOn", "rbMCLRE1", "rbENCR1"}},
    {Model::QX3088,
     {{&WS::wdt_message, "OF"}, {&WS::LCD_message, "7"}, {&WS::pl_message, "3"}, {&WS::Fsys_message, "5"},
      {&WS::vdsel_message, "2.0V"}, {&WS::odsel_message, "XXV"}, {&WS::ofreq_message, "2"},
      {&WS::xt_message, "RC1"}, {&WS::freq_message, "1"}},
     {{"FCPUS", 1}, {"FOSC", 1}, {"FAS", 4}, {"FDS", 1}, {"VLVRS", 5}, {"VLVDS", 1}},
     {"RadbQX65P58wdtOffwhenStop", "rbMCLRE0", "rbENCR0"}},
    {Model::QX63P0568,
     {{&WS::pl_message, "2"}, {&WS::wdt_message, "OFF"}, {&WS::LCD_message, "8"}},
     {{"FOSC", 1}, {"FCPUS", 0}},
     {"RadbQX65P58wdtOff"}},
    // the two watchdog chains differ for a text they do not list
    {Model::QX63P0533,
     {{&WS::wdt_message, "READ ERROR"}, {&WS::Fs_message, "9"}, {&WS::cw_message, "x"}, {&WS::lvr_message, ""},
      {&WS::lvrs_message, "2.7V"}, {&WS::Fsys_message, "6"}, {&WS::sec_message, "READ ERROR"}},
     {{"WDTSelect", 0}, {"Page", 2}, {"Pages", 3}, {"BORSEL", 15}, {"FAS", 5}, {"qx65p58clk", 7}},
     {"RadbQX65P58wdtOffwhenStop", "tbDRVS0", "RadbQX65P58rstOff", "ROTP1"}},
    {Model::QX63P0533,
     {{&WS::wdt_message, "OFF"}, {&WS::Fs_message, "8"}, {&WS::lvrs_message, "2.7v"}, {&WS::Fsys_message, "5"},
      {&WS::sec_message, "ON"}, {&WS::xt_message, "500K"}},
     {{"WDTSelect", 7}, {"BORSEL", 0}, {"FAS", 4}, {"qx65p58clk", 5}},
     {"RadbQX65P58wdtOff", "tbDRVS1"}},
    {Model::QX63P0383,
     {{&WS::wdt_message, "READ ERROR"}, {&WS::pl_message, "READ ERROR"}, {&WS::lvrs_message, "READ ERROR"}},
     {{"BORSEL", 15}, {"FAS", 5}},
     {"RadbQX65P58wdtOn", "MODE2", "rbENCR1", "FOSC1"}},
    {Model::QX63P0383,
     {{&WS::wdt_message, "ON"}, {&WS::pl_message, "1"}, {&WS::lvrs_message, "3"}, {&WS::Fs_message, "2"}},
     {{"BORSEL", 2}, {"WDTSelect", 1}},
     {"RadbQX65P58wdtOn", "MODE0"}},
    {Model::QX63P0383, {{&WS::wdt_message, "OF"}}, {}, {"RadbQX65P58wdtOffwhenStop"}},
    {Model::QX63P0288,
     {{&WS::lvrs_message, "4"}, {&WS::cw_message, "x"}, {&WS::Fs_message, "3"}},
     {{"BORSEL", 10}, {"WDTSelect", 2}, {"FAS", 5}},
     {"RadbQX65P58wdtOffwhenStop", "rbMODE2", "LVRPD1", "SPDS1"}},
    {Model::QX63P0288, {{&WS::lvrs_message, "2"}}, {{"BORSEL", 10}}, {}},
    {Model::QX63P0288, {{&WS::lvrs_message, "6"}}, {{"BORSEL", 10}}, {}},
    {Model::QX63P0288, {{&WS::lvrs_message, "7"}, {&WS::cw_message, "2"}}, {{"BORSEL", 1}}, {"rbMODE1"}},
    {Model::QX63P0288, {{&WS::lvrs_message, "1"}, {&WS::wdt_message, "ON"}}, {{"BORSEL", 0}}, {"RadbQX65P58wdtOn"}},
    {Model::QX63P0636, {{&WS::pw_message, "READ ERROR"}}, {{"cbbVLVR", 15}}, {"RadbQX65P58wdtOn", "rbCP0"}},
    {Model::QX63P0636, {{&WS::pw_message, "ON"}, {&WS::wdt_message, "OF"}}, {}, {"RadbQX65P58wdtOffwhenStop", "rbCP1"}},
    // a hidden MTP operation mode stays checked
    {Model::QX63P2383, {{&WS::cw_message, "3"}, {&WS::lvrs_message, "2"}, {&WS::lvd_message, "3"}},
     {{"BORSEL", 14}, {"DSEL", 2}, {"FAS", 5}}, {"MTP", "MTPMode2", "RadbQX65P58wdtOn", "LVDPD1"}},
    {Model::QX63P2383, {{&WS::lvr_message, "2"}, {&WS::lvrs_message, "3"}, {&WS::Fs_message, "8"}},
     {{"BORSEL", 1}, {"WDTSelect", 7}}, {"OTP", "MTPMode3"}},
};

// Each row starts from all slots at "READ ERROR", then sets only its own slots.
TEST_F(MtpN, ShowFromSlots) {
    for (const ShowRow& r : kShowRows) {
        // The trace gives the row's position, computed from its address in kShowRows.
        SCOPED_TRACE(std::string(model_name(r.model)) + " row " + std::to_string(&r - kShowRows));
        nothing_stored();
        for (auto [m, t] : r.given) ws().*m = t;
        for (auto [n, t] : r.locks) ws().lock_message[static_cast<size_t>(n)] = t;
        open(r.model, [&](QWidget* w) {
            for (auto [n, i] : r.lists) EXPECT_EQ(find<QComboBox>(w, n)->currentIndex(), i) << n;
            for (const char* n : r.checked) EXPECT_TRUE(checked(w, n)) << n;
        });
        // Showing the stored values must never raise a message box.
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// A reset voltage code that the list does not offer goes back as its default.
TEST_F(MtpN, Qx63p0288UnofferedResetCodeBecomesTheDefault) {
    // "4" shows as the BORSEL default. OK then writes that default's code, so CO3 bits 6..3 read
    // 1111 and the slot text becomes "16".
    ws().lvrs_message = "4";
    open(Model::QX63P0288, [&](QWidget* w) { click(w, "ButtonQX35P64Ok"); });
    EXPECT_EQ(area(3) & 0x78, 0x78);
    EXPECT_EQ(ws().lvrs_message, "16");
}

// The memory switch shows the groups of its mode; hidden choices are kept.
TEST_F(MtpN, MemorySwitchShowsTheGroupsOfItsMode) {
    // Controls shown only in OTP mode or only in MTP mode, per model.
    struct Row {
        Model model;
        const char* stored;
        std::vector<const char*> otp_only, mtp_only;
    };
    const Row rows[] = {
        {Model::QX63P2383, "2", {"BORSEL", "qx65p58clk", "DSEL", "FAS", "RadbQX65P58wdtOn", "RadbQX65P58rstOn",
                                 "RadbQX65P58prtOn", "LVDPD0", "ROTP0", "WDTSelect"},
         {"MTPMode0", "MTPMode1"}},
        {Model::QX63P2363, "2", {"Rb_Wdt0", "Rb_Rsel1", "Rb_Dsel0", "Rb_Encr1"}, {}},
    };
    // Only the exact text "2" selects OTP. An empty slot and "READ ERROR" both open in MTP.
    for (const Row& r : rows)
        for (const char* stored : {r.stored, "", "READ ERROR"}) {
            SCOPED_TRACE(std::string(model_name(r.model)) + " lvr_message " + stored);
            ws().lvr_message = stored;
            const bool otp = std::string(stored) == "2";
            open(r.model, [&](QWidget* w) {
                // isVisibleTo ignores whether the dialog itself is on screen.
                auto shown = [&](const char* n) { return find<QWidget>(w, n)->isVisibleTo(w); };
                EXPECT_TRUE(checked(w, otp ? "OTP" : "MTP"));
                for (const char* n : r.otp_only) EXPECT_EQ(shown(n), otp) << n;
                for (const char* n : r.mtp_only) EXPECT_EQ(shown(n), !otp) << n;
                // QX63P2383's MTPMode2 and MTPMode3 stay hidden, yet the show rows above can still
                // check them from a slot.
                if (r.model == Model::QX63P2383) {
                    EXPECT_FALSE(shown("MTPMode2"));
                    EXPECT_FALSE(shown("MTPMode3"));
                }
                // Switching the memory mode swaps which group is visible.
                click(w, otp ? "MTP" : "OTP");
                for (const char* n : r.otp_only) EXPECT_EQ(shown(n), !otp) << n;
                for (const char* n : r.mtp_only) EXPECT_EQ(shown(n), otp) << n;
            });
        }
}

// The QX63P2363 dialog has no operation mode choice: CO8 bits 5..3 and 1 are cleared
// and cw_message keeps its text.
TEST_F(MtpN, Qx63p2363KeepsTheOperationModeSlot) {
    // This dialog never writes cw_message, so the slot keeps "4".
    ws().cw_message = "4";
    open(Model::QX63P2363, [&](QWidget* w) { click(w, "bt_OK"); });
    // CO8 bits 5, 4, 3 and 1 are all written as 0.
    EXPECT_EQ(area(8) & 0x3A, 0x00);
    EXPECT_EQ(ws().cw_message, "4");
}

// ---- QX63T4863: erase mode, erase type and the boxes

class Erase : public MtpN {
protected:
    // Every Erase test starts with all slots at "READ ERROR".
    void SetUp() override {
        MtpN::SetUp();
        nothing_stored();
    }
    // Page boxes are named PAGESL plus a number and lock boxes lock plus a number.
    static QCheckBox* box(QWidget* w, const std::string& name) { return find<QCheckBox>(w, name.c_str()); }
    // Counts boxes 1..15 that pass the test. PAGESL0 is not included, so 15 is the most it can
    // return.
    static int count(QWidget* w, const char* prefix, bool (*test)(QCheckBox*)) {
        int n = 0;
        for (int i = 1; i < 16; ++i) n += test(box(w, prefix + std::to_string(i)));
        return n;
    }
};

TEST_F(Erase, WholeChipEraseClearsAndDisablesRestoredPages) {
    // Both lvr_message texts "1" and "3" restore a whole-chip erase.
    for (const char* mode : {"1", "3"}) {
        SCOPED_TRACE(mode);
        ws().lvr_message = mode;
        ws().pw_message = "2";
        // Every page slot is marked as selected, but the whole-chip erase must still clear the
        // boxes.
        for (int i = 0; i < 16; ++i) ws().page_message[static_cast<size_t>(i)] = "2";
        open(Model::QX63T4863, [&](QWidget* w) {
            EXPECT_TRUE(checked(w, "ERSTypeAll"));
            EXPECT_EQ(count(w, "PAGESL", [](QCheckBox* c) { return c->isChecked(); }), 0);
            EXPECT_EQ(count(w, "PAGESL", [](QCheckBox* c) { return c->isEnabled(); }), 0);
            click(w, "ButtonQX35P64Ok");
        });
        // No page boxes are ticked, so CO10 and CO11 are written as zero.
        EXPECT_EQ(area(10), 0x00);
        EXPECT_EQ(area(11), 0x00);
        // Each page slot is rewritten as "1", meaning not selected.
        for (const auto& t : ws().page_message) EXPECT_EQ(t, "1");
    }
}

TEST_F(Erase, ProgramOnlyDisablesTheEraseControlsAndKeepsThePages) {
    // "2" restores program only, with no erase.
    ws().lvr_message = "2";
    // Page 3 is stored as selected, so its box is restored as ticked even though it is disabled.
    ws().page_message[3] = "2";
    open(Model::QX63T4863, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "ERSMode1"));
        EXPECT_TRUE(checked(w, "ERSTypePie"));
        EXPECT_FALSE(find<QWidget>(w, "ERSTypeAll")->isEnabled());
        EXPECT_FALSE(find<QWidget>(w, "ERSTypePie")->isEnabled());
        EXPECT_EQ(count(w, "PAGESL", [](QCheckBox* c) { return c->isEnabled(); }), 0);
        EXPECT_TRUE(box(w, "PAGESL3")->isChecked());
        EXPECT_TRUE(find<QWidget>(w, "BORSEL")->isEnabled());
        EXPECT_TRUE(box(w, "lock4")->isEnabled());
        click(w, "ButtonQX35P64Ok");
    });
    // The ticked PAGESL3 box sets bit 3 of CO10.
    EXPECT_EQ(area(10), 0x08);
    // The page slot keeps "2" because the box stayed ticked.
    EXPECT_EQ(ws().page_message[3], "2");
}

// Erase type clicks in erase-then-program mode. Partial erase enables the 15 page boxes.
// Whole-chip erase clears and disables them again.
TEST_F(Erase, EraseTypeClicksInEraseThenProgram) {
    ws().lvr_message = "1";
    open(Model::QX63T4863, [&](QWidget* w) {
        click(w, "ERSTypePie");
        EXPECT_EQ(count(w, "PAGESL", [](QCheckBox* c) { return c->isEnabled(); }), 15);
        click(w, "PAGESL6");
        EXPECT_TRUE(box(w, "PAGESL6")->isChecked());
        click(w, "ERSTypeAll");
        EXPECT_FALSE(box(w, "PAGESL6")->isChecked());
        EXPECT_EQ(count(w, "PAGESL", [](QCheckBox* c) { return c->isEnabled(); }), 0);
        // "擦除": the option controls are disabled, the erase controls enabled
        click(w, "ERSMode2");
        EXPECT_FALSE(find<QWidget>(w, "BORSEL")->isEnabled());
        EXPECT_FALSE(find<QWidget>(w, "RadbQX65P58wdtOn")->isEnabled());
        EXPECT_FALSE(box(w, "lock7")->isEnabled());
        EXPECT_TRUE(find<QWidget>(w, "ERSTypePie")->isEnabled());
    });
}

// Disabled option controls are still encoded from what show restored.
TEST_F(Erase, EraseOnlyStillEncodesTheRestoredOptions) {
    // "3" restores the erase-only mode, in which the option controls are disabled.
    ws().lvr_message = "3";
    ws().lvrs_message = "1.5V";
    ws().lock_message[5] = "2";
    ws().lock_message[0] = "2";
    ws().page_message[0] = "2";
    open(Model::QX63T4863, [&](QWidget* w) {
        // The stored "1.5V" still selects BORSEL item 0 although the list is disabled.
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), 0);
        EXPECT_FALSE(find<QWidget>(w, "BORSEL")->isEnabled());
        EXPECT_TRUE(box(w, "lock5")->isChecked());
        EXPECT_FALSE(box(w, "lock0")->isChecked());
        EXPECT_FALSE(box(w, "PAGESL0")->isChecked());
        click(w, "ButtonQX35P64Ok");
    });
    // The restored BORSEL item is still encoded: CO1 bits 4..2 are 000.
    EXPECT_EQ(area(1) & 0x1C, 0x00);
    EXPECT_EQ(ws().lvrs_message, "1.5V");
    EXPECT_EQ(area(8), 0xDF);  // lock5 ticked, lock0 cleared
    // Bit 0 of CO10 is clear, and page slot 0 is rewritten as "1", because PAGESL0 was not ticked.
    EXPECT_EQ(area(10) & 0x01, 0x00);
    // Lock slot 0 is rewritten as "1" because lock0 was not ticked despite its stored "2".
    EXPECT_EQ(ws().lock_message[0], "1");
    EXPECT_EQ(ws().page_message[0], "1");
    // Bits 2..1 of CO12 read back as set.
    EXPECT_EQ(area(12) & 0x06, 0x06);
}

// ---- QX63P2683: the note follows the user's list changes, never show's

TEST_F(MtpN, Qx63p2683NotesOnUserChangesOnly) {
    // Stored 16M and FCPUS "1" give an 8 MHz CPU, and "1.2v" gives VLVRS item 15. Show raises no
    // note for this, but OK refuses it with the 8 MHz note.
    nothing_stored();
    ws().Fsys_message = "1";
    ws().xt_message = "16M";
    ws().lvrs_message = "1.2v";
    const std::string k8 = "注意：选择FCPU频率为8MHZ时，LVR电压值项只能选择2.5V或者更大的电压。否则，校准结果不正确。";
    const bool stayed = open(Model::QX63P2683, [&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 15);
        EXPECT_TRUE(boxes.shown.empty());
        click(w, "OK");  // refused: the note, nothing written
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, k8);
        EXPECT_EQ(boxes.shown[0].kind, kNoteKind);
        // 2.5V is enough at 8 MHz, so no new note appears.
        pick(w, "VLVRS", 2);  // 2.5V: fine
        EXPECT_EQ(boxes.shown.size(), 1u);
        // Divider item 1 halves the clock to 4 MHz, where 2.5V still passes.
        pick(w, "qx65p58clk", 1);  // 4 MHz, 2.5V: fine
        EXPECT_EQ(boxes.shown.size(), 1u);
        // 1.6V is below the 1.7V needed at 4 MHz, so a second note appears at once.
        pick(w, "VLVRS", 11);  // 1.6V at 4 MHz
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].text,
                  "注意：选择FCPU频率为4MHZ时，LVR电压值项只能选择1.7V或者更大的电压。否则，校准结果不正确。");
        for (const auto& b : boxes.shown) EXPECT_EQ(b.buttons, msg::Buttons::Yes);  // one Yes button
        // With a 1M oscillator, no level causes a note.
        pick(w, "FAS", 4);  // 1M oscillator: no note
        EXPECT_EQ(boxes.shown.size(), 2u);
    });
    // The refused OK was never retried, so the dialog stayed open until open() cancelled it.
    EXPECT_TRUE(stayed);
    // Nothing was written: the slot and option bytes keep their starting values.
    EXPECT_EQ(ws().lvrs_message, "1.2v");
    EXPECT_EQ(area(0), 0xFF);
    EXPECT_EQ(copy(1), 0xFF);
}

// Show matches slot texts with exact case. "2.7V" matches no item and shows VLVRS item 15, while
// "2.7v" selects item 0.
TEST_F(MtpN, Qx63p2683ShowComparesExactly) {
    nothing_stored();
    ws().lvrs_message = "2.7V";
    ws().xt_message = "455K";
    ws().lvd_message = "2";
    open(Model::QX63P2683, [&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 15);
        // A stored "455K" selects item 6 of the divider list.
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), 6);
        EXPECT_EQ(find<QComboBox>(w, "DSEL")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 5);
        EXPECT_TRUE(checked(w, "FOSCL1"));
        EXPECT_TRUE(checked(w, "rbROTP1"));
    });
    // The second opening differs only in the letter case of the slot.
    ws().lvrs_message = "2.7v";
    open(Model::QX63P2683, [&](QWidget* w) { EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 0); });
}

// ---- QX62P0598: the editable LVR and LVD lists

TEST_F(MtpN, Qx62p0598UnlistedLvrTextIsRefusedWhileTheRestIsEncoded) {
    // The LVR list is editable. A stored text that names no item is shown in the edit field with
    // index -1, and OK refuses it with the missing-LVRS error while writing none of CO2.
    nothing_stored();
    ws().vdsel_message = "3.0V";
    ws().odsel_message = "2.4V";
    // "9" lies outside FCPUS's range and shows item 0.
    ws().LCD_message = "9";
    const bool stayed = open(Model::QX62P0598, [&](QWidget* w) {
        auto* lvr = find<QComboBox>(w, "VLVRS");
        EXPECT_EQ(lvr->currentIndex(), -1);
        EXPECT_EQ(lvr->currentText(), "3.0V");
        EXPECT_EQ(find<QComboBox>(w, "VLVDS")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 0);
        click(w, "ButtonQX35P64Ok");
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "错误：LVRS项未选择，请选择。。。");
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(area(2), 0xFF);
    // The refused OK leaves the LVR slot as it was.
    EXPECT_EQ(ws().vdsel_message, "3.0V");
}

// Typed text selects an item only when it equals the item's full text. "1101:3.2V" is accepted,
// but "3.2V" alone is not. Each missing list adds its own error before the combination chain, in
// LVRS, LVDS, chain order.
TEST_F(MtpN, Qx62p0598TypedTextMustNameAnItem) {
    struct Row {
        const char* lvr;
        const char* lvd;
        std::vector<std::string> boxes;
        std::vector<std::pair<const char*, int>> picks = {};  // list items the user picks first
    };
    // The two missing-item errors come while the fields are written; the chain of
    // combination checks runs after them, on the other lists' items.
    const Row rows[] = {
        {"1101:3.2V", "0101:2.4V", {}},
        {"3.2V", "0101:2.4V", {"错误：LVRS项未选择，请选择。。。"}},
        {"", "", {"错误：LVRS项未选择，请选择。。。", "错误：LVDS项未选择，请选择。。。"}},
        {"",
         "",
         {"错误：LVRS项未选择，请选择。。。", "错误：LVDS项未选择，请选择。。。",
          "错误：当选择内部RC时，FCPUS禁止选择2T！详见用户手册"},
         {{"FOSC", 0}, {"FCPUS", 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lvr);
        nothing_stored();
        // Boxes and the image are reset between rows, so each row's checks see only its own
        // writes.
        boxes.clear();
        // Every byte starts at 0xFF again.
        ws().file_buf.fill(0xFF);
        const bool stayed = open(Model::QX62P0598, [&](QWidget* w) {
            for (auto [name, index] : r.picks) pick(w, name, index);
            // Each field is cleared and then typed into key by key, the way a user would edit it.
            for (auto [name, text] : {std::pair{"VLVRS", r.lvr}, std::pair{"VLVDS", r.lvd}}) {
                auto* edit = find<QComboBox>(w, name)->lineEdit();
                edit->clear();
                QTest::keyClicks(edit, QString::fromUtf8(text));
            }
            click(w, "ButtonQX35P64Ok");
        });
        EXPECT_EQ(stayed, !r.boxes.empty());
        EXPECT_EQ(boxes.texts(), r.boxes);
        if (r.boxes.empty()) {
            // The accepted row writes CO2 bits 3..0 as 1101 and CO9 as 0x75, and stores "3.2V" in
            // the slot.
            EXPECT_EQ(area(2) & 0x0F, 0x0D);
            EXPECT_EQ(area(9), 0x75);
            EXPECT_EQ(ws().vdsel_message, "3.2V");
        }
    }
}

// The caption of the QX62P0595 dialog names QX1120 only for the fixed text "QX1120".
TEST_F(MtpN, Qx62p0595CaptionComparesTheFixedName) {
    // Changes the chip name stored for QX1120. The caption compares the model's name with a fixed
    // text, so it falls back to QX62P0595.
    ws().chip_names[static_cast<size_t>(Model::QX1120)] = "QX1120-S";
    QString title;
    open(Model::QX1120, [&](QWidget* w) { title = w->windowTitle(); });
    EXPECT_EQ(title, QStringLiteral("配置 QX62P0595"));
}

// Opened for a model that none of its sharers names, the caption names no model.
TEST_F(MtpN, Qx62p0598CaptionNamesNoModelWithoutASharer) {
    // A model name that none of the dialog's sharing models uses.
    ws().chip_message = "QX9999";
    QString title;
    on_modal([&](QWidget* w) {
        title = w->windowTitle();
        click(w, "ButtonQX35P64CANCLE");
    });
    // Built directly instead of through a road, so no model is selected for it.
    TfrmCfgQX62P0598 dialog;
    dialog.exec();
    EXPECT_TRUE(script_done());
    // The caption keeps its prefix and has nothing after it.
    EXPECT_EQ(title, QStringLiteral("配置 "));
}

// Cancel, after changing every radio and list, leaves slots, option bytes and image
// as they were.
TEST_F(MtpN, CancelChangesNothing) {
    // One model per dialog in this file, so each dialog's Cancel path is covered.
    const Model models[] = {Model::QX3088, Model::QX63P0568, Model::QX63P0533, Model::QX63P0383, Model::QX63P0288,
                            Model::QX63P0636, Model::QX63P2383, Model::QX63P2363, Model::QX63T4863, Model::QX63P2683,
                            Model::QX62P0598, Model::QX62P0595, Model::QX62P0525};
    for (Model m : models) {
        SCOPED_TRACE(std::string(model_name(m)));
        nothing_stored();
        // 0x5A differs from any default, so a write by Cancel would show.
        ws().config_option.fill(0x5A);
        // A full copy of the image buffer, compared after Cancel.
        const auto image = ws().file_buf;
        open(m, [&](QWidget* w) {
            // Clicks each radio the user could reach, which runs every click handler.
            for (QRadioButton* r : w->findChildren<QRadioButton*>())
                if (r->isVisibleTo(w) && r->isEnabled() && !r->isChecked()) click(w, r->objectName().toLatin1().constData());
            // Picks item 0 of every non-empty list, which runs the user-choice handlers.
            for (QComboBox* c : w->findChildren<QComboBox*>())
                if (c->count() > 0) pick(w, c->objectName().toLatin1().constData(), 0);
            click(w, buttons_of(m).cancel);
            // Cancel must close the dialog on its own.
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_EQ(ws().wdt_message, "READ ERROR");
        EXPECT_EQ(ws().lock_message[0], "READ ERROR");
        EXPECT_EQ(ws().lvrs_message, "READ ERROR");
        EXPECT_EQ(ws().config_option[0], 0x5A);
        EXPECT_TRUE(ws().file_buf == image);
        // Picks can raise notes, so boxes are cleared before the next model.
        boxes.clear();
    }
}

// ---- every model of these dialogs opens its own dialog on both roads

TEST_F(MtpN, EachModelOpensItsDialogOnBothRoads) {
    // Every model with its expected caption. Sharing models such as QX1152 and QX1120 show their
    // own names.
    const std::pair<Model, const char*> models[] = {
        {Model::QX3088, "配置 QX3088"},
        {Model::QX63P0568, "配置 QX63P0568"},
        {Model::QX63P0533, "配置 QX63P0533"},
        {Model::QX63P0383, "配置 QX63P0383"},
        {Model::QX63P0288, "配置 QX63P0288"},
        {Model::QX63P0636, "配置 QX63P0636"},
        {Model::QX63P2383, "配置 QX63P2383"},
        {Model::QX63P2363, "配置QX63P2363"},
        {Model::QX63T4863, "配置 QX63T4863"},
        {Model::QX63P2683, "配置 QX63P2683"},
        {Model::QX62P0598, "配置 QX62P0598"},
        {Model::QX1152, "配置 QX1152"},
        {Model::QX62P7538, "配置 QX62P7538"},
        {Model::QX3033, "配置 QX3033"},
        {Model::QX62P0595, "配置 QX62P0595"},
        {Model::QX1120, "配置 QX1120"},
        {Model::QX62P0525, "配置 QX62P0525"},
    };
    // Each model is opened through both chip selection and the option command.
    for (auto [model, caption] : models)
        for (auto road : {catalogue::Road::ChipSelection, catalogue::Road::OptionCommand}) {
            SCOPED_TRACE(caption);
            QString title;
            open(model, [&](QWidget* w) { title = w->windowTitle(); }, road);
            EXPECT_EQ(title, QString::fromUtf8(caption));
            // Opening alone must never raise a message.
            EXPECT_TRUE(boxes.shown.empty());
        }
}

} // namespace
