// Later lock and page slot dialogs (QX63P0248 to QX65P2865): option bytes and slot
// texts from the user's choices, show from stored slots, the LVR combination checks,
// the bad-point words of QX65P2865, and both roads that open the dialogs.
#include "gui/chip_selection.h"
#include "gui/option_roads.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/catalogue_nodes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <set>

using namespace dialog_testing;

namespace {

// "lock4", "page3", "info0": the option slot of that name.
std::string& slot_of(const std::string& key) {
    // The text after the four-letter prefix is the slot number, so "lock14" is lock_message[14].
    // at() throws past the end, and any prefix other than lock or page falls to info_message.
    const int n = std::stoi(key.substr(4));
    auto& s = ws();
    if (key.rfind("lock", 0) == 0) return s.lock_message.at(static_cast<size_t>(n));
    if (key.rfind("page", 0) == 0) return s.page_message.at(static_cast<size_t>(n));
    return s.info_message.at(static_cast<size_t>(n));
}

using Slots = std::vector<std::pair<std::string, std::string>>;

// One scripted step on the open dialog; name is the widget's object name.
struct Act {
    char kind;  // 'c' click, 'l' choose a list item (0-based), 't' type into an edit
    const char* name;
    // index is read only by 'l' steps, and text only by 't' steps.
    int index = 0;
    const char* text = "";
};
// Shorthands for the three kinds of step: C clicks, L chooses by 0-based index, T types.
Act C(const char* n) { return {'c', n}; }
Act L(const char* n, int i) { return {'l', n, i}; }
Act T(const char* n, const char* t) { return {'t', n, 0, t}; }

// These two models carry the ButtonQX35P64 button names; every other model here uses OK and
// btncancle.
bool old_buttons(Model m) { return m == Model::QX63P0248 || m == Model::QX63P0528; }
const char* ok_name(Model m) { return old_buttons(m) ? "ButtonQX35P64Ok" : "OK"; }
const char* cancel_name(Model m) { return old_buttons(m) ? "ButtonQX35P64CANCLE" : "btncancle"; }

class LateLock : public DialogTest {
protected:
    // Opens the model's dialog with the given slots by the option command, acts,
    // presses OK, and Cancel when the OK was refused. True when the OK went through.
    bool run(Model model, const Slots& given, const std::vector<Act>& acts,
             const std::function<void(QWidget*)>& on_show = {}) {
        // Selects the model first, then clears the option image and every slot, so only the case's
        // own slots reach the dialog.
        testing_support::select_model(model);
        ws().file_buf.fill(0xFF);
        for (auto* a : {&ws().lock_message, &ws().page_message, &ws().info_message})
            for (auto& t : *a) t.clear();
        // The given slots go in after the clearing and before the dialog opens.
        for (auto& [k, v] : given) slot_of(k) = v;
        bool accepted = false;
        // The script is registered before option_command and runs once the modal dialog shows, so
        // the on_show checks see the dialog as it opened, before any step.
        on_modal([&](QWidget* w) {
            if (on_show) on_show(w);
            // Steps run in order, so a later step can override an earlier choice.
            for (const Act& a : acts) {
                if (a.kind == 'c') click(w, a.name);
                if (a.kind == 'l') choose(w, a.name, a.index);
                if (a.kind == 't') type(w, a.name, QString::fromUtf8(a.text));
            }
            click(w, ok_name(model));
            // The OK counts as accepted when it closes the dialog; a refused OK leaves the dialog
            // open, and Cancel then closes it so the modal loop ends.
            accepted = !w->isVisible();
            if (!accepted) click(w, cancel_name(model));
        });
        // option_command opens the current model's dialog, which the script registered above
        // drives.
        roads::option_command();
        EXPECT_TRUE(script_done());
        return accepted;
    }
    // Every option byte of both areas: the listed ones, 0xFF elsewhere.
    void expect_bytes(const std::map<int, uint8_t>& bytes) {
        // Checks CO0 to CO31 both in area and in copy; a byte the map omits must still hold the
        // 0xFF of the fill in run.
        for (int i = 0; i < 32; ++i) {
            const auto it = bytes.find(i);
            const uint8_t want = it == bytes.end() ? 0xFF : it->second;
            EXPECT_EQ(area(i), want) << "CO" << i;
            EXPECT_EQ(copy(i), want) << "copy CO" << i;
        }
    }
    // Current index of the named list, which Qt gives as -1 when no item is selected.
    static int index_of(QWidget* w, const char* list) { return find<QComboBox>(w, list)->currentIndex(); }
};

// ---- option bytes and slots of an accepted OK -----------------------------------

struct ByteCase {
    const char* label;
    Model model;
    Slots given;
    std::vector<Act> acts;
    std::map<int, uint8_t> bytes;  // CO0..CO31 not listed stay 0xFF
    Slots after;                   // slot texts after the OK
};

// Each case opens one model's dialog with the given slots, performs the steps and presses OK;
// slots not listed start empty. A case without steps shows what the dialog reads back from stored
// slots. For QX63T0528 the slots "12", "", "x" and "READ ERROR" come back as "1", "1", "2" and
// "1": the first character of "12" is taken, and the others come back as the item the dialog falls
// back to.
const ByteCase kBytes[] = {
    {"QX63P0248 chosen",
     Model::QX63P0248,
     {},
     {C("PAGE_1"), C("WDT01"), C("RSTEN0"), C("ENCR0"), L("LVRVS", 1), L("FCPUS", 0), L("WDTT", 3)},
     {{0, 0xE3}, {1, 0xA5}, {2, 0x69}, {3, 0x82}},
     {{"lock0", "2"}, {"lock1", "2"}, {"lock2", "1"}, {"lock3", "2"}, {"lock4", "3"}, {"lock5", "5"},
      {"lock6", "1"}, {"lock7", "1"}}},
    {"QX63P0248 slot 1 shows 3.6V, WDT slot 4 shows 16ms",
     Model::QX63P0248,
     {{"lock4", "1"}, {"lock5", "4"}},
     {},
     {{0, 0xE2}, {1, 0xA5}, {2, 0xDF}, {3, 0xBF}},
     {{"lock0", "3"}, {"lock4", "2"}, {"lock5", "8"}, {"lock6", "8"}}},
    {"QX63P0248 unlisted LVR slot writes nothing",
     Model::QX63P0248,
     {{"lock4", "5"}, {"lock5", "6"}},
     {},
     {{0, 0xE2}, {1, 0xA5}, {3, 0xBF}},
     {{"lock4", "5"}, {"lock5", "8"}}},
    {"QX63P0528 8M crystal",
     Model::QX63P0528,
     {},
     {C("PAGE_0"), C("WDT00"), C("LVRMD0"), C("ENCR0"), C("SMTVS_0"), C("DRVS_0"), L("OSCS", 3), L("FCPUS", 0),
      L("LVRVS", 0), L("WDTT", 0)},
     {{0, 0xE5}, {1, 0xA5}, {2, 0x14}, {3, 0x84}, {4, 0x1D}, {5, 0x7C}},
     {{"lock0", "1"}, {"lock1", "1"}, {"lock2", "2"}, {"lock3", "1"}, {"lock4", "2"}, {"lock5", "1"},
      {"lock6", "2"}, {"lock7", "1"}, {"page3", "4"}, {"page6", "1"}, {"info0", "1"}}},
    {"QX63P0528 4M crystal: same oscillator bits, own drive and filter",
     Model::QX63P0528,
     {},
     {L("OSCS", 4), L("LVRVS", 4)},
     {{0, 0xE2}, {1, 0xA5}, {2, 0xDF}, {3, 0xBF}, {4, 0x25}, {5, 0x7F}},
     {{"lock4", "6"}, {"lock6", "8"}, {"page3", "5"}, {"page6", "2"}, {"info0", "2"}}},
    {"QX1163",
     Model::QX1163,
     {},
     {L("Page", 0), L("VLVRS", 4), L("WDTT", 1), L("FCPUS", 2), C("WDTM_0"), C("SMTSEL_0"), C("ENCR_0"),
      C("P11RDC_0"), C("MCUSEL_0"), T("UIDBL", "5A"), T("UIDBH", "3C")},
     {{0, 0xFD}, {1, 0x25}, {3, 0x1F}, {4, 0x6C}, {5, 0x25}, {7, 0x1F}, {8, 0xEA}, {9, 0x2D}, {11, 0x25},
      {13, 0x1A}, {14, 0x5A}, {15, 0x25}, {16, 0x3C}, {17, 0x1A}},
     {{"lock0", "1"}, {"lock5", "5"}, {"lock6", "1"}, {"lock7", "2"}, {"lock10", "2"}, {"lock11", "1"},
      {"lock14", "3"}, {"lock15", "2"}, {"page0", "1"}, {"page3", "1"}, {"page7", "5A"}, {"page8", "3C"}}},
    {"QX1163 divider slot out of range leaves its bits",
     Model::QX1163,
     {{"lock14", "7"}, {"page7", "FF"}, {"page8", "FF"}},
     {},
     {{0, 0xFA}, {1, 0x25}, {3, 0x1F}, {5, 0x2F}, {7, 0x1F}, {9, 0x2F}, {11, 0x25}, {13, 0x1A}, {15, 0x25},
      {17, 0x1A}},
     {{"lock0", "3"}, {"lock5", "8"}, {"lock10", "4"}, {"lock14", "7"}}},
    {"QX1127",
     Model::QX1127,
     {},
     {L("Page", 1), C("WDTC_01"), L("WDTT", 3), L("FCPUS", 0), L("VLVRS", 7), C("ENCR_0"), C("LVRPDS_0"),
      C("SPDS_0")},
     {{0, 0xFB}, {1, 0xA5}, {8, 0x15}, {9, 0x47}, {10, 0xF9}},
     {{"lock0", "2"}, {"lock8", "2"}, {"lock9", "4"}, {"lock10", "1"}, {"lock11", "8"}, {"lock12", "1"},
      {"lock13", "1"}, {"lock14", "1"}}},
    {"QX1127 fallbacks",
     Model::QX1127,
     {},
     {},
     {{0, 0xFA}, {1, 0xA5}, {9, 0xF7}},
     {{"lock0", "3"}, {"lock8", "3"}, {"lock9", "6"}, {"lock10", "8"}, {"lock11", "14"}}},
    {"QX63T0528 first characters, fixed slots",
     Model::QX63T0528,
     {{"lock6", "12"}, {"lock8", ""}, {"lock0", "x"}, {"lock15", "9"}, {"page0", "9"}, {"lock3", "READ ERROR"}},
     {},
     {{0, 0xE5}, {1, 0xA5}, {2, 0x10}, {3, 0x84}, {4, 0xD8}, {5, 0x7C}, {9, 0x7F}, {11, 0xBF}, {13, 0x7F},
      {15, 0xBF}, {17, 0x7F}},
     {{"lock0", "2"}, {"lock1", "1"}, {"lock2", "1"}, {"lock15", "1"}, {"page0", "2"}, {"lock3", "1"},
      {"lock6", "1"}, {"lock8", "1"}}},
    {"QX63T0528 last items",
     Model::QX63T0528,
     {},
     {L("WDTM", 2), L("RSTEN", 1), L("LVRMD", 1), L("LVRVS", 3), L("WDTT", 3), L("FCPUS", 6), L("ENCR", 1),
      L("OSCS", 6), L("SMTVS", 1), L("DRVS", 1)},
     {{0, 0xE5}, {1, 0xA5}, {2, 0x4F}, {3, 0xBE}, {4, 0xDF}, {5, 0x7F}, {9, 0x7F}, {11, 0xBF}, {13, 0x7F},
      {15, 0xBF}, {17, 0x7F}},
     {{"lock3", "3"}, {"lock6", "4"}, {"lock7", "4"}, {"lock8", "7"}, {"lock10", "7"}, {"lock14", "2"}}},
    {"QX65P7345 nothing chosen in the lists",
     Model::QX65P7345,
     {},
     {},
     {{0, 0xFA}, {1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}},
     {{"lock0", "3"}, {"page1", "2"}, {"lock4", ""}, {"lock14", ""}, {"lock10", ""}}},
    {"QX65P7345 low clock",
     Model::QX65P7345,
     {},
     {L("Page", 1), C("OSCM_0"), L("VLVRS", 0), L("HIRCDS", 0), L("WDTT", 2), C("SMTSEL_0"), C("WDTM_0"),
      C("P130MS_0"), C("ENCR_0"), C("MCUSEL_0"), C("SMTEN_0")},
     {{0, 0xFB}, {1, 0x25}, {3, 0x1A}, {4, 0x00}, {5, 0x25}, {6, 0xA2}, {7, 0x1A}},
     {{"lock0", "2"}, {"page1", "1"}, {"lock4", "1"}, {"lock14", "1"}, {"lock10", "3"}, {"lock7", "1"},
      {"page2", "1"}, {"page3", "1"}}},
    {"QX65P7315",
     Model::QX65P7315,
     {},
     {L("HIRCDS", 5), L("VLVRS", 0), L("WDTT", 3)},
     {{0, 0xFA}, {1, 0x25}, {3, 0x1A}, {4, 0xF9}, {5, 0x25}, {6, 0x7F}, {7, 0x1A}, {9, 0x25}, {11, 0x1A}},
     {{"lock4", "1"}, {"lock14", "6"}, {"lock10", "4"}}},
    {"QX65P4875 trims from their slots",
     Model::QX65P4875,
     {{"lock3", "1F"}, {"lock12", "5A"}, {"page5", "3"}, {"lock0", "3"}, {"page6", "2"}, {"page7", "1"}},
     {L("VLVRS", 3), L("HIRCDS", 0), C("RSTEN_0"), C("SPDS_0")},
     {{0, 0xFD}, {1, 0x25}, {2, 0x5A}, {3, 0x1A}, {4, 0xBD}, {5, 0x25}, {6, 0x7A}, {7, 0x1A}, {8, 0xF3},
      {9, 0x25}, {11, 0x1A}},
     {{"lock0", "1"}, {"page6", "5"}, {"page7", "2"}, {"lock3", "1F"}, {"lock12", "5A"}, {"page5", "3"},
      {"lock4", "6"}, {"page4", "1"}, {"lock7", "1"}}},
    {"QX65P4875 trim 0",
     Model::QX65P4875,
     {{"lock3", "0"}, {"lock12", "FF"}, {"page5", "F"}},
     {},
     {{0, 0x05}, {1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}, {9, 0x25}, {11, 0x1A}},
     {{"lock3", "0"}}},
    {"QX65P4875 nothing stored: hidden trims keep their form texts, no message",
     Model::QX65P4875,
     {{"lock3", "READ ERROR"}, {"lock12", "READ ERROR"}, {"page5", "READ ERROR"}},
     {},
     {{0, 0x3D}, {1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}, {9, 0x25}, {11, 0x1A}},
     {{"lock3", "7"}, {"lock12", "FF"}, {"page5", "FF"}}},
    {"QX65P4875 text that is not hexadecimal goes through strtohex, no message",
     Model::QX65P4875,
     {{"lock3", "zz"}, {"lock12", "FF"}, {"page5", "F"}},
     {},
     {{0, 0x9D}, {1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}, {9, 0x25}, {11, 0x1A}},
     {{"lock3", "zz"}}},
    {"QX65P7325B empty slots: every list on item 1",
     Model::QX65P7325B,
     {},
     {},
     {{0, 0xFD}, {1, 0x25}, {3, 0x1A}, {4, 0xCF}, {5, 0x25}, {6, 0x08}, {7, 0x1A}, {8, 0x02}, {9, 0x25},
      {10, 0xF0}, {11, 0x1A}},
     {{"lock0", "1"}, {"lock4", "1"}, {"lock5", "1"}, {"lock9", "1"}, {"lock14", "1"}, {"page0", "1"},
      {"page1", "1"}, {"page2", "1"}}},
    {"QX65P7325B empty items write item 1",
     Model::QX65P7325B,
     {{"lock4", "2"}},
     {L("Page", 2), L("LVRVS", 1), L("SMTVS", 1), L("WDTM", 1), L("IOHS", 1), L("ENCR", 1), L("HIRCDS", 5),
      L("MCUSEL", 1), L("WDTT", 3), L("SMTEN", 1), L("LIRCS", 1), L("OSCM", 4), L("LXTDRV", 2), L("LXTCAP", 1)},
     {{0, 0xFA}, {1, 0x25}, {3, 0x1A}, {4, 0xCF}, {5, 0x25}, {6, 0xFB}, {7, 0x1A}, {9, 0x25}, {10, 0xF8},
      {11, 0x1A}},
     {{"lock0", "3"}, {"lock4", "1"}, {"lock5", "2"}, {"lock10", "6"}, {"lock12", "4"}, {"page0", "1"},
      {"page1", "1"}, {"page2", "2"}}},
    {"QX65P7345B first items",
     Model::QX65P7345B,
     {{"lock5", "4"}},
     {},
     {{0, 0xFD}, {1, 0x25}, {3, 0x1A}, {4, 0xBF}, {5, 0x25}, {6, 0x00}, {7, 0x1A}, {8, 0x02}, {9, 0x25},
      {10, 0xFE}, {11, 0x1A}},
     {{"lock0", "1"}, {"lock5", "1"}, {"lock6", "1"}, {"lock15", "1"}, {"page0", "1"}}},
    {"QX65P7345B LVR 3.6V, empty oscillator item",
     Model::QX65P7345B,
     {{"lock5", "8"}},
     {L("OSCM", 3), L("HIRCDS", 5), L("VPPOMS", 1), L("LIRCS", 1)},
     {{0, 0xFD}, {1, 0x25}, {3, 0x1A}, {4, 0xBF}, {5, 0x25}, {6, 0x07}, {7, 0x1A}, {8, 0x87}, {9, 0x25},
      {11, 0x1A}},
     {{"lock5", "8"}, {"lock6", "1"}, {"lock11", "6"}, {"lock15", "2"}, {"page0", "2"}}},
    {"QX1122B leaves CO4",
     Model::QX1122B,
     {},
     {},
     {{0, 0xFD}, {1, 0x25}, {3, 0x1A}, {5, 0x25}, {6, 0x00}, {7, 0x1A}, {8, 0x02}, {9, 0x25}, {10, 0xFE},
      {11, 0x1A}},
     {{"lock5", "1"}, {"lock13", "1"}}},
    {"W550 trims and bad point",
     Model::W550,
     {{"lock0", "2"}, {"lock1", "15"}, {"lock2", "A5"}, {"lock3", "3F"}, {"page1", "3FFF"}, {"page2", "1234"}},
     {},
     {{0, 0x56}, {1, 0x25}, {2, 0xA5}, {3, 0x1A}, {4, 0xBF}, {5, 0x25}, {6, 0x00}, {7, 0x1A}, {8, 0x02},
      {9, 0x25}, {10, 0xFE}, {11, 0x1A}, {28, 0xFF}, {29, 0x3F}, {30, 0x34}, {31, 0x12}},
     {{"lock0", "2"}, {"lock1", "15"}, {"lock2", "A5"}, {"lock3", "3F"}, {"lock4", "1"}, {"lock5", "1"},
      {"page1", "3FFF"}, {"page2", "1234"}}},
    {"W550 typed trims, LVR and LIRC",
     Model::W550,
     {},
     {T("IBPCAL", "1"), T("LIRCCAL", "3F"), T("OSCCAL", "80"), T("LVRCAL", "1"), T("BADDOTADDR", "12"),
      T("BADDOTDATA", "0"), L("LIRCFS", 1), L("LVRVS", 6)},
     {{0, 0xFD}, {1, 0x25}, {2, 0x80}, {3, 0x1A}, {4, 0xC1}, {5, 0x25}, {6, 0x06}, {7, 0x1A}, {8, 0x02},
      {9, 0x25}, {10, 0xFE}, {11, 0x1A}, {28, 0x12}, {29, 0x00}, {30, 0x00}, {31, 0x00}},
     {{"lock0", "1"}, {"lock1", "3F"}, {"lock4", "2"}, {"lock5", "7"}, {"page1", "12"}}},
    // strtohex("0xG1"): "G" counts as digit 16, so 0x101; no message, the text kept.
    {"W550 text that is not hexadecimal is read without a message",
     Model::W550,
     {{"lock1", "15"}},
     {T("OSCCAL", "G1"), T("IBPCAL", "2")},
     {{0, 0x56}, {1, 0x25}, {2, 0x01}, {3, 0x1A}, {4, 0x80}, {5, 0x25}, {6, 0x00}, {7, 0x1A}, {8, 0x02},
      {9, 0x25}, {10, 0xFE}, {11, 0x1A}, {28, 0x00}, {29, 0x00}, {30, 0x00}, {31, 0x00}},
     {{"lock2", "G1"}}},
    {"QX65P2865",
     Model::QX65P2865,
     {{"page0", "1F"}, {"page7", "123"}, {"page8", "0"}},
     {C("ISEL_0"), C("rbMCU1"), C("FOSC_0"), C("PWRT_0"), C("ENCR_0"), C("RDPORT_0"), T("ERADDR1", "12")},
     {{0, 0xDF}, {1, 0x25}, {2, 0xF1}, {3, 0x1F}, {4, 0x23}, {5, 0x11}, {6, 0xFC}, {7, 0x1F}, {14, 0xFF},
      {15, 0x3F}, {16, 0xFF}, {17, 0x3F}, {18, 0x12}, {19, 0x00}, {20, 0xFF}, {21, 0x3F}},
     {{"page1", "1"}, {"page2", "2"}, {"page3", "2"}, {"page4", "1"}, {"page5", "1"}, {"page6", "1"},
      {"page9", "1"}, {"page0", "1F"}, {"page7", "123"}, {"page8", "0"}}},
    {"QX65P2865 as opened",
     Model::QX65P2865,
     {{"page0", "0"}, {"page7", "7FF"}, {"page8", "1"}},
     {},
     {{0, 0xE0}, {1, 0x25}, {2, 0xFE}, {3, 0x1F}, {5, 0x1F}, {7, 0x1F}, {14, 0xFF}, {15, 0x3F}, {16, 0xFF},
      {17, 0x3F}, {18, 0xFF}, {19, 0x3F}, {20, 0xFF}, {21, 0x3F}},
     {{"page3", "3"}}},
};

// Every case must be accepted without any message box; then all 32 bytes of both areas and the
// listed slots are compared.
TEST_F(LateLock, OkWritesBytesAndSlots) {
    for (const ByteCase& c : kBytes) {
        SCOPED_TRACE(c.label);
        // boxes collects the message boxes shown; clearing it keeps one case's boxes out of the
        // next.
        boxes.clear();
        EXPECT_TRUE(run(c.model, c.given, c.acts));
        // On failure the first box's text is printed, to show which message stopped the case.
        EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
        expect_bytes(c.bytes);
        // Only the listed slots are compared.
        for (auto& [k, v] : c.after) EXPECT_EQ(slot_of(k), v) << k;
    }
}

// ---- checks ------------------------------------------------------------------

struct CheckCase {
    const char* label;
    Model model;
    std::vector<Act> acts;
    const char* text;  // nullptr: no message
    // Compared only when text is set.
    msg::Kind kind;
    // Whether the OK is expected to close the dialog.
    bool accepted;
};

// The three refusal texts differ in the sentence around the level: the first ends in 或分频, the
// second in 模式, and the third is the frequency-configuration form.
std::string lvr_div(const char* v) { return std::string("错误：当前配置下LVR最低为") + v + "V，请重新选择LVR或分频！详见用户手册"; }
std::string lvr_mode(const char* v) { return std::string("错误：当前配置下LVR最低为") + v + "V，请重新选择LVR模式！详见用户手册"; }
std::string lvr_freq(const char* v) { return std::string("错误：选择的频率配置，LVR最低为") + v + "V，请重新选择LVR！详见用户手册"; }

const std::string k24d = lvr_div("2.4"), k20d = lvr_div("2.0"), k18d = lvr_div("1.8"), k27d = lvr_div("2.7");
const std::string k18m = lvr_mode("1.8"), k20m = lvr_mode("2.0"), k22m = lvr_mode("2.2"), k24m = lvr_mode("2.4"),
                  k27m = lvr_mode("2.7"), k36m = lvr_mode("3.6");
const std::string k18f = lvr_freq("1.8"), k20f = lvr_freq("2.0"), k27f = lvr_freq("2.7");
// k15 is the LIRC refusal; the two warnings are the texts QX1163 and QX1127 show.
const char* const k15 = "错误：选择内部低频RC振荡器时，LVR最高为1.5V，请重新选择LVR！详见用户手册";
const char* const kWarn27 = "该分频下，建议LVR最低选择为2.7V！";
const char* const kWarn20 = "该分频下，建议LVR最低选择为2.0V！";
// Shorthands for the message kind; rows without a text still carry one, which goes unread.
constexpr auto E = msg::Kind::Error;
constexpr auto W = msg::Kind::Warning;

// Each row chooses 0-based items and expects one outcome. An "edge" row moves one list a single
// item away from a refused row and must pass. "0528 row 1" is OSCS 2, FCPUS 7, LVRVS 5 in item
// numbers and is refused with 2.4 V; its edge picks LVRVS 4 and goes through.
const CheckCase kChecks[] = {
    // QX63P0248: the check's message names 2.4 V as the lowest level allowed with
    // FHOSC/2, so 2.4 V passes, and the list holds nothing lower.
    {"0248 /2 with 3.6V", Model::QX63P0248, {L("FCPUS", 7), L("LVRVS", 0)}, nullptr, E, true},
    {"0248 /2 with 2.7V", Model::QX63P0248, {L("FCPUS", 7), L("LVRVS", 1)}, nullptr, E, true},
    {"0248 /2 with 2.4V", Model::QX63P0248, {L("FCPUS", 7), L("LVRVS", 2)}, nullptr, E, true},
    // QX63P0528
    {"0528 row 1", Model::QX63P0528, {L("OSCS", 1), L("FCPUS", 6), L("LVRVS", 4)}, k24d.c_str(), E, false},
    {"0528 row 1 edge", Model::QX63P0528, {L("OSCS", 1), L("FCPUS", 6), L("LVRVS", 3)}, nullptr, E, true},
    {"0528 row 2", Model::QX63P0528, {L("OSCS", 0), L("FCPUS", 5), L("LVRVS", 5)}, k20d.c_str(), E, false},
    {"0528 row 2 edge", Model::QX63P0528, {L("OSCS", 0), L("FCPUS", 5), L("LVRVS", 4)}, nullptr, E, true},
    {"0528 row 3", Model::QX63P0528, {L("OSCS", 0), L("FCPUS", 4), L("LVRVS", 6)}, k18d.c_str(), E, false},
    {"0528 HIRC /128 1.5V passes", Model::QX63P0528, {L("OSCS", 0), L("FCPUS", 0), L("LVRVS", 6)}, nullptr, E, true},
    {"0528 row 4", Model::QX63P0528, {L("OSCS", 1), L("FCPUS", 0), L("LVRVS", 6)}, k18d.c_str(), E, false},
    {"0528 row 5", Model::QX63P0528, {L("OSCS", 2), L("FCPUS", 0), L("LVRVS", 3)}, k27d.c_str(), E, false},
    {"0528 row 5 edge", Model::QX63P0528, {L("OSCS", 2), L("FCPUS", 0), L("LVRVS", 2)}, nullptr, E, true},
    {"0528 row 6", Model::QX63P0528, {L("OSCS", 3), L("FCPUS", 3), L("LVRVS", 4)}, k24d.c_str(), E, false},
    {"0528 row 7", Model::QX63P0528, {L("OSCS", 5), L("FCPUS", 3), L("LVRVS", 5)}, k20d.c_str(), E, false},
    {"0528 row 8", Model::QX63P0528, {L("OSCS", 6), L("FCPUS", 6), L("LVRVS", 6)}, k18d.c_str(), E, false},
    {"0528 row 8 edge", Model::QX63P0528, {L("OSCS", 6), L("FCPUS", 6), L("LVRVS", 5)}, nullptr, E, true},
    // QX1163, QX1127: warnings only
    {"1163 warn 2.7", Model::QX1163, {L("FCPUS", 0), L("VLVRS", 5)}, kWarn27, W, true},
    {"1163 /2 with LVR off", Model::QX1163, {L("FCPUS", 0), L("VLVRS", 0)}, nullptr, W, true},
    {"1163 /2 with 2.7V", Model::QX1163, {L("FCPUS", 0), L("VLVRS", 4)}, nullptr, W, true},
    {"1163 warn 2.0", Model::QX1163, {L("FCPUS", 3), L("VLVRS", 7)}, kWarn20, W, true},
    {"1163 /32 with 1.7V", Model::QX1163, {L("FCPUS", 4), L("VLVRS", 7)}, nullptr, W, true},
    {"1127 /4 with 2.7V", Model::QX1127, {L("FCPUS", 0), L("VLVRS", 7)}, nullptr, W, true},
    {"1127 /4 with 2.6V", Model::QX1127, {L("FCPUS", 0), L("VLVRS", 8)}, kWarn27, W, true},
    {"1127 /16 with 1.8V", Model::QX1127, {L("FCPUS", 2), L("VLVRS", 13)}, kWarn20, W, true},
    {"1127 /32 with 1.8V", Model::QX1127, {L("FCPUS", 3), L("VLVRS", 13)}, nullptr, W, true},
    // QX63T0528
    {"T0528 row 1", Model::QX63T0528, {L("OSCS", 1), L("FCPUS", 5), L("LVRVS", 5)}, k20m.c_str(), E, false},
    {"T0528 row 2", Model::QX63T0528, {L("OSCS", 0), L("FCPUS", 6), L("LVRVS", 5)}, k24m.c_str(), E, false},
    {"T0528 LEXT passes", Model::QX63T0528, {L("OSCS", 6), L("FCPUS", 6), L("LVRVS", 5)}, nullptr, E, true},
    {"T0528 row 3", Model::QX63T0528, {L("OSCS", 2), L("LVRVS", 3)}, k27m.c_str(), E, false},
    {"T0528 row 4", Model::QX63T0528, {L("OSCS", 3), L("LVRVS", 4)}, k24m.c_str(), E, false},
    {"T0528 row 4 edge", Model::QX63T0528, {L("OSCS", 3), L("LVRVS", 3)}, nullptr, E, true},
    {"T0528 row 5", Model::QX63T0528, {L("OSCS", 4), L("LVRVS", 5)}, k20m.c_str(), E, false},
    // QX65P7345
    {"7345 LIRC with LVR off", Model::QX65P7345, {C("OSCM_0"), L("VLVRS", 0)}, nullptr, E, true},
    {"7345 LIRC with 1.8V", Model::QX65P7345, {C("OSCM_0"), L("VLVRS", 1)}, k15, E, false},
    {"7345 /8 LVR off", Model::QX65P7345, {L("HIRCDS", 2), L("VLVRS", 0)}, k18m.c_str(), E, false},
    {"7345 /16 LVR off", Model::QX65P7345, {L("HIRCDS", 1), L("VLVRS", 0)}, nullptr, E, true},
    {"7345 /4 1.8V", Model::QX65P7345, {L("HIRCDS", 3), L("VLVRS", 1)}, k20m.c_str(), E, false},
    {"7345 /2 2.0V", Model::QX65P7345, {L("HIRCDS", 4), L("VLVRS", 2)}, nullptr, E, true},
    {"7345 /1 2.0V", Model::QX65P7345, {L("HIRCDS", 5), L("VLVRS", 2)}, k27m.c_str(), E, false},
    {"7345 /1 2.7V", Model::QX65P7345, {L("HIRCDS", 5), L("VLVRS", 3)}, nullptr, E, true},
    // QX65P7315
    {"7315 /4 1.8V", Model::QX65P7315, {L("HIRCDS", 3), L("VLVRS", 3)}, k22m.c_str(), E, false},
    {"7315 /4 2.2V", Model::QX65P7315, {L("HIRCDS", 3), L("VLVRS", 1)}, nullptr, E, true},
    {"7315 /1 2.7V", Model::QX65P7315, {L("HIRCDS", 5), L("VLVRS", 2)}, k36m.c_str(), E, false},
    {"7315 LIRC /1 1.8V", Model::QX65P7315, {C("OSCM_0"), L("HIRCDS", 5), L("VLVRS", 3)}, nullptr, E, true},
    // QX65P4875
    {"4875 /8 LVR off", Model::QX65P4875, {L("HIRCDS", 2), L("VLVRS", 0)}, k18m.c_str(), E, false},
    {"4875 /8 1.8V", Model::QX65P4875, {L("HIRCDS", 2), L("VLVRS", 1)}, nullptr, E, true},
    {"4875 /2 1.8V", Model::QX65P4875, {L("HIRCDS", 4), L("VLVRS", 1)}, k20m.c_str(), E, false},
    {"4875 /1 2.7V", Model::QX65P4875, {L("HIRCDS", 5), L("VLVRS", 3)}, k36m.c_str(), E, false},
    {"4875 /1 3.6V", Model::QX65P4875, {L("HIRCDS", 5), L("VLVRS", 4)}, nullptr, E, true},
    {"4875 LIRC", Model::QX65P4875, {C("OSCM_0"), L("HIRCDS", 5), L("VLVRS", 0)}, nullptr, E, true},
    // QX65P7325B
    {"7325B LIRC never checked", Model::QX65P7325B, {L("OSCM", 0), L("HIRCDS", 5), L("LVRVS", 0)}, nullptr, E, true},
    {"7325B crystal never checked", Model::QX65P7325B, {L("OSCM", 1), L("HIRCDS", 5), L("LVRVS", 4)}, nullptr, E, true},
    {"7325B row 1", Model::QX65P7325B, {L("OSCM", 3), L("HIRCDS", 0), L("LVRVS", 0)}, k18f.c_str(), E, false},
    {"7325B /2 2.0V", Model::QX65P7325B, {L("OSCM", 2), L("HIRCDS", 4), L("LVRVS", 3)}, nullptr, E, true},
    {"7325B /2 1.8V", Model::QX65P7325B, {L("OSCM", 2), L("HIRCDS", 4), L("LVRVS", 4)}, k20f.c_str(), E, false},
    {"7325B /1 2.3V", Model::QX65P7325B, {L("OSCM", 3), L("HIRCDS", 5), L("LVRVS", 2)}, k27f.c_str(), E, false},
    {"7325B /1 2.7V", Model::QX65P7325B, {L("OSCM", 3), L("HIRCDS", 5), L("LVRVS", 1)}, nullptr, E, true},
    // QX65P7345B and QX1122B. The middle row's message names 2.2 V as the lowest
    // level, so it refuses "010：2.0V" too; "101：2.7V" passes.
    {"7345B /8 LVR off", Model::QX65P7345B, {L("OSCM", 1), L("HIRCDS", 2), L("LVRVS", 0)}, k18m.c_str(), E, false},
    {"7345B /8 1.8V", Model::QX65P7345B, {L("OSCM", 1), L("HIRCDS", 2), L("LVRVS", 1)}, nullptr, E, true},
    {"7345B /4 1.8V", Model::QX65P7345B, {L("OSCM", 1), L("HIRCDS", 3), L("LVRVS", 1)}, k22m.c_str(), E, false},
    {"7345B /4 2.0V", Model::QX65P7345B, {L("OSCM", 1), L("HIRCDS", 3), L("LVRVS", 2)}, k22m.c_str(), E, false},
    {"7345B /2 2.7V", Model::QX65P7345B, {L("OSCM", 1), L("HIRCDS", 4), L("LVRVS", 3)}, nullptr, E, true},
    {"7345B /1 2.0V", Model::QX65P7345B, {L("OSCM", 1), L("HIRCDS", 5), L("LVRVS", 2)}, k27m.c_str(), E, false},
    {"7345B LIRC", Model::QX65P7345B, {L("OSCM", 0), L("HIRCDS", 5), L("LVRVS", 0)}, nullptr, E, true},
    {"7345B empty oscillator item", Model::QX65P7345B, {L("OSCM", 2), L("HIRCDS", 5), L("LVRVS", 0)}, nullptr, E, true},
    {"1122B /2 2.0V", Model::QX1122B, {L("OSCM", 1), L("HIRCDS", 4), L("LVRVS", 2)}, k22m.c_str(), E, false},
    {"W550 no checks", Model::W550, {L("OSCM", 1), L("HIRCDS", 5), L("LVRVS", 0)}, nullptr, E, true},
};

// Runs every row of kChecks. It checks the OK's outcome, the single box when a text is expected,
// and what a refused OK leaves behind.
TEST_F(LateLock, ChecksShowTheirMessage) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.label);
        boxes.clear();
        // lock0 marks the restore of a refused OK (W550 keeps a trim there)
        const Slots lock = c.model == Model::W550 ? Slots{} : Slots{{"lock0", "x"}};
        // run returns whether the OK closed the dialog, which must match the row.
        EXPECT_EQ(run(c.model, lock, c.acts), c.accepted);
        if (!c.text) {
            EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
        } else {
            // ASSERT ends the test on a wrong count, so shown[0] is read only when exactly one box
            // appeared.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, c.kind);
            EXPECT_EQ(boxes.shown[0].text, c.text);
        }
        if (!c.accepted) {
            // a refused OK stores and places nothing, and Cancel restores the slots
            EXPECT_EQ(area(0), 0xFF);
            EXPECT_EQ(copy(0), 0xFF);
            EXPECT_EQ(ws().lock_message[0], "x");
        }
    }
}

// ---- show -------------------------------------------------------------------

TEST_F(LateLock, ShowFromSlots) {
    // A list expected at an index, where -1 means no item is selected.
    struct ListAt {
        const char* name;
        int index;
    };
    // caption is the expected window title; checked names buttons that must be checked; edits
    // pairs an edit's name with its expected text.
    struct ShowCase {
        const char* label;
        Model model;
        const char* caption;
        Slots given;
        std::vector<ListAt> lists;
        std::vector<const char*> checked;
        std::vector<std::pair<const char*, const char*>> edits;
    };
    // Cases open the dialog through the option command and cancel it, so only what the dialog
    // shows is checked. A slot that names no item leaves its list with no selection or at a
    // fallback item. For QX63P0248, a READ ERROR LVR slot shows LVRVS at -1, while FCPUS slot "9"
    // shows index 7.
    const ShowCase cases[] = {
        {"0248", Model::QX63P0248, "配置 QX63P0248", {{"lock0", "1"}, {"lock4", "1"}, {"lock5", "6"}, {"lock6", "3"}},
         {{"LVRVS", 0}, {"WDTT", 5}, {"FCPUS", 2}}, {"PAGE_0", "WDT11"}, {}},
        {"0248 unlisted", Model::QX63P0248, "配置 QX63P0248", {{"lock4", "READ ERROR"}, {"lock6", "9"}, {"lock1", "2"}},
         {{"LVRVS", -1}, {"FCPUS", 7}}, {"PAGE_2", "WDT01"}, {}},
        {"0528", Model::QX63P0528, "配置 QX63P0528", {{"lock4", "2"}, {"lock6", "1"}, {"page3", "5"}, {"info0", "1"}},
         {{"LVRVS", 0}, {"FCPUS", 6}, {"OSCS", 4}}, {"DRVS_0", "SMTVS_1"}, {}},
        {"1163", Model::QX1163, "配置 QX1163", {{"lock14", "6"}, {"lock5", "0"}, {"page7", "5A"}},
         {{"FCPUS", 5}, {"VLVRS", 7}, {"Page", 2}, {"WDTT", 3}}, {"MCUSEL_1"}, {{"UIDBL", "5A"}}},
        {"1163 nothing stored", Model::QX1163, "配置 QX1163", {{"lock14", "READ ERROR"}, {"page7", "READ ERROR"}},
         {{"FCPUS", -1}}, {}, {{"UIDBL", "FF"}}},
        {"1127", Model::QX1127, "配置 QX1127", {{"lock11", "14"}, {"lock10", "1"}, {"lock8", "1"}},
         {{"VLVRS", 13}, {"FCPUS", 0}, {"WDTT", 5}}, {"WDTC_00"}, {}},
        {"T0528 first characters", Model::QX63T0528, "配置 QX63T0528",
         {{"lock6", "12"}, {"lock8", ""}, {"lock10", "7x"}, {"lock4", "3"}, {"lock3", "READ ERROR"}},
         {{"LVRVS", 0}, {"FCPUS", 0}, {"OSCS", 6}, {"RSTEN", 0}, {"WDTM", 0}}, {}, {}},
        {"7345", Model::QX65P7345, "配置 QX65P7345", {{"lock14", "7"}, {"lock4", "5"}, {"page1", "1"}},
         {{"HIRCDS", -1}, {"VLVRS", 4}, {"Page", 2}}, {"OSCM_0"}, {}},
        {"7315", Model::QX65P7315, "配置 QX65P7315", {{"lock4", "9"}},
         {{"VLVRS", 3}}, {"OSCM_1", "P130MS_1"}, {}},
        {"4875 hidden controls", Model::QX65P4875, "配置 QX65P4875",
         {{"lock0", "2"}, {"page6", "4"}, {"page7", "1"}, {"lock3", "1F"}, {"lock4", "6"}},
         {{"Page", 1}, {"VOUTS", 3}, {"VLVRS", 3}}, {"VOUTPINS_0"}, {{"LVRCAL", "1F"}}},
        {"4875 nothing stored", Model::QX65P4875, "配置 QX65P4875",
         {{"page6", "READ ERROR"}, {"lock3", "READ ERROR"}, {"lock12", "READ ERROR"}, {"lock4", "4"}},
         {{"VOUTS", 4}, {"VLVRS", -1}}, {"VOUTPINS_1"}, {{"LVRCAL", "7"}, {"OSCCAL", "FF"}}},
        {"7325B", Model::QX65P7325B, "配置 QX65P7325B", {{"lock5", "7"}, {"lock10", "3"}, {"lock4", "2"}, {"page0", "4"}},
         {{"LVRVS", 0}, {"HIRCDS", 2}, {"VOUTS", -1}, {"OSCM", 3}}, {}, {}},
        {"7345B", Model::QX65P7345B, "配置 QX65P7345B", {{"lock5", "6"}, {"lock6", "READ ERROR"}},
         {{"LVRVS", 3}, {"OSCM", 0}, {"Page", 0}}, {}, {}},
        {"1122B", Model::QX1122B, "配置 QX1122B", {{"lock5", "5"}}, {{"LVRVS", 0}}, {}, {}},
        {"W550", Model::W550, "配置 W550", {{"lock5", "4"}, {"lock2", "A5"}}, {{"LVRVS", 3}}, {}, {{"OSCCAL", "A5"}}},
        {"2865", Model::QX65P2865, "配置 QX65P2865", {{"page3", "2"}, {"page0", "1F"}, {"page1", "x"}},
         {}, {"rbMCU1", "ISEL_1"}, {{"LDO", "1F"}, {"ERADDR0", "3FFF"}, {"ERDAT1", "3FFF"}}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a reset working state, with default names, a temporary file path
        // and the main window installed; the slots are stored before the model is selected.
        reset_working_state();
        testing_support::fill_default_names();
        ws().file_path = testing_support::temp_dir();
        main.install();
        boxes.clear();
        for (auto& [k, v] : c.given) slot_of(k) = v;
        testing_support::select_model(c.model);
        on_modal([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
            for (const ListAt& l : c.lists) EXPECT_EQ(index_of(w, l.name), l.index) << l.name;
            for (const char* n : c.checked) EXPECT_TRUE(checked(w, n)) << n;
            for (auto [n, t] : c.edits) EXPECT_EQ(find<QLineEdit>(w, n)->text(), QString::fromUtf8(t)) << n;
            // Cancel closes the dialog so the modal loop ends.
            click(w, cancel_name(c.model));
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        // Opening and showing the dialog must raise no message box.
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// Checks button captions and list item texts per model; QX65P7315 and QX65P7345 are expected to
// carry different captions under the same SMTEN_1 name.
TEST_F(LateLock, CaptionsOfTheSharedForms) {
    struct Text {
        Model model;
        const char* name;
        const char* text;
    };
    const Text texts[] = {
        {Model::QX63P0248, "RSTEN0", "0：P14为输入/输出脚"},
        {Model::QX63P0528, "RSTEN1", "1：P13为外部复位脚"},
        {Model::QX65P7315, "P130MS_0", "0：源电流限流输出"},
        {Model::QX65P7315, "SMTEN_1", "输入SMT功能有效"},
        {Model::QX65P7345, "SMTEN_1", "输入SMT功能开启"},
        {Model::QX65P4875, "SPDS_0", "0：限流驱动"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        testing_support::select_model(t.model);
        on_modal([&](QWidget* w) {
            // QAbstractButton matches radios and checkboxes alike, so the same lookup serves both.
            EXPECT_EQ(find<QAbstractButton>(w, t.name)->text(), QString::fromUtf8(t.text));
            click(w, cancel_name(t.model));
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
    struct Item {
        Model model;
        const char* list;
        int index;
        const char* text;
    };
    // Item texts are compared whole, trailing spaces and full-width punctuation included.
    const Item items[] = {
        {Model::QX65P7315, "HIRCDS", 0, "FHIRC/32"},   {Model::QX65P7315, "WDTT", 3, "TWDT=18ms"},
        {Model::QX65P4875, "WDTT", 0, "00：TWDT=72ms；"}, {Model::QX1122B, "WDTT", 0, "00：TWDT=57.6ms"},
        {Model::QX1122B, "LIRCS", 1, "1：80K"},         {Model::QX65P7345B, "LIRCS", 1, "1：64K"},
        {Model::QX63P0248, "WDTT", 0, "000：4096ms "},  {Model::QX63T0528, "SMTVS", 0, "0：2.0V/0.8V  "},
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.list);
        testing_support::select_model(it.model);
        on_modal([&](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, it.list)->itemText(it.index), QString::fromUtf8(it.text));
            click(w, cancel_name(it.model));
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// ---- QX65P2865 bad-point words ------------------------------------------------

TEST_F(LateLock, BadPointWordsAreRangeChecked) {
    // kind and text describe the single box; caption is compared only for Plain boxes.
    struct BadCase {
        const char* label;
        std::vector<Act> acts;
        msg::Kind kind;  // the one box shown
        const char* text;
        const char* caption;
    };
    // A word above 3FFF, or an eight-digit text with its top bit set, is refused with the range
    // box. A text that the conversion rejects shows an error box instead, quoting the text with 0x
    // put in front: "0x12" appears as '0x0x12' and an empty edit as '0x'.
    const BadCase cases[] = {
        {"address above 3FFF", {T("ERADDR0", "4000"), T("ERDAT1", "4000")}, msg::Kind::Plain,
         "坏点地址超出范围：0000----3FFFH", "出错"},
        {"data above 3FFF", {T("ERDAT0", "FFFF")}, msg::Kind::Plain, "坏点数据超出范围：0000----3FFFH", "出错"},
        {"eight digits, top bit set", {T("ERDAT1", "80000000")}, msg::Kind::Plain, "坏点数据超出范围：0000----3FFFH",
         "出错"},
        {"own prefix", {T("ERADDR0", "0x12"), T("ERDAT0", "4000")}, msg::Kind::Error,
         "'0x0x12' is not a valid integer value", ""},
        {"empty", {T("ERADDR1", "")}, msg::Kind::Error, "'0x' is not a valid integer value", ""},
        {"nine digits", {T("ERDAT1", "000000012")}, msg::Kind::Error, "'0x000000012' is not a valid integer value", ""},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        boxes.clear();
        // Every case clicks ISEL_0 first, then performs the case's steps; page1 "2" is the slot
        // that Cancel must restore.
        EXPECT_FALSE(run(Model::QX65P2865, {{"page1", "2"}}, [&] {
            std::vector<Act> acts = {C("ISEL_0")};
            acts.insert(acts.end(), c.acts.begin(), c.acts.end());
            return acts;
        }()));
        ASSERT_EQ(boxes.shown.size(), 1u);  // the later edits are not read
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
        EXPECT_EQ(boxes.shown[0].text, c.text);
        // Error boxes are compared without a caption.
        if (c.kind == msg::Kind::Plain) { EXPECT_EQ(boxes.shown[0].caption, c.caption); }
        // A refused OK must not write CO14.
        EXPECT_EQ(area(14), 0xFF);
        EXPECT_EQ(ws().page_message[1], "2");  // restored by Cancel
    }
    boxes.clear();
    // Lower-case hex is accepted, and each word is stored low byte first. ERADDR0 "3fff" gives
    // CO14 0xFF and CO15 0x3F; ERDAT0 "0" gives 0x00 in CO16 and CO17; ERDAT1 "0123" gives CO20
    // 0x23 and CO21 0x01.
    EXPECT_TRUE(run(Model::QX65P2865, {}, {T("ERADDR0", "3fff"), T("ERDAT0", "0"), T("ERDAT1", "0123")}));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(area(14), 0xFF);
    EXPECT_EQ(area(15), 0x3F);
    EXPECT_EQ(area(16), 0x00);
    EXPECT_EQ(area(17), 0x00);
    EXPECT_EQ(area(20), 0x23);
    EXPECT_EQ(area(21), 0x01);
}

// First use: W550's trims show their form texts and OK reads them the lenient way,
// "IBPCAL" included, without a message.
TEST_F(LateLock, W550FirstUseTakesTheFormTexts) {
    Slots nothing;
    // Every lock and page slot from 0 to 15 holds READ ERROR.
    for (int i = 0; i < 16; ++i) {
        nothing.push_back({"lock" + std::to_string(i), "READ ERROR"});
        nothing.push_back({"page" + std::to_string(i), "READ ERROR"});
    }
    boxes.clear();
    // The on_show check runs before OK, on the texts the dialog put into the edits.
    EXPECT_TRUE(run(Model::W550, nothing, {}, [](QWidget* w) {
        EXPECT_EQ(find<QLineEdit>(w, "IBPCAL")->text(), QStringLiteral("IBPCAL"));
        EXPECT_EQ(find<QLineEdit>(w, "OSCCAL")->text(), QStringLiteral("7"));
    }));
    EXPECT_TRUE(boxes.shown.empty());
    // strtohex("0xIBPCAL") ends in binary 01; LIRCCAL "7" gives bits 7..2 = 000111.
    EXPECT_EQ(area(0), 0x1D);
    EXPECT_EQ(area(2), 0x07);
}

// W550's trim and bad-point edits carry two labels each: the field name and the
// bits it fills, as two texts ("IBPCAL", then "BIT[1:0]" beside the edit).
TEST_F(LateLock, W550TrimLabelsNameFieldAndBits) {
    // Each trim edit, with its name label text and its bit-range buddy label.
    const struct {
        const char* edit;
        const char* name;
        const char* bits;
    } kTrims[] = {
        {"IBPCAL", "IBPCAL", "BIT[1:0]"},
        {"LIRCCAL", "LIRCCAL", "BIT[7:2]"},
        {"OSCCAL", "OSCCAL", "BIT[7:0]"},
        {"LVRCAL", "LVRCAL", "BIT[5:0]"},
        {"BADDOTADDR", "坏点地址0x800E", "BIT[13:0]"},
        {"BADDOTDATA", "坏点数据0x800F", "BIT[13:0]"},
    };
    testing_support::select_model(Model::W550);
    on_modal([&](QWidget* w) {
        std::set<std::string> texts;
        // All label texts of the dialog, used to check that each field name is shown; the set
        // keeps one copy of each text, so count is 1 when the name is present.
        for (QLabel* l : w->findChildren<QLabel*>()) texts.insert(l->text().toStdString());
        for (const auto& t : kTrims) {
            SCOPED_TRACE(t.edit);
            QWidget* edit = find<QWidget>(w, t.edit);
            std::string buddy;
            // The bit label is the one whose buddy is the edit; with no such label, buddy stays
            // empty and the check fails.
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy() == edit) buddy = l->text().toStdString();
            EXPECT_EQ(buddy, t.bits);
            EXPECT_EQ(texts.count(t.name), 1u);
        }
        click(w, "btncancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
}

// ---- Cancel, and both roads ---------------------------------------------------

TEST_F(LateLock, CancelLeavesEverything) {
    // An LVR item and an OSCCAL text are changed and then cancelled; lock5, lock2 and CO6 must
    // stay as they were before the dialog opened.
    ws().lock_message[5] = "3";
    testing_support::select_model(Model::W550);
    ws().file_buf.fill(0xFF);
    on_modal([](QWidget* w) {
        choose(w, "LVRVS", 7);
        type(w, "OSCCAL", "12");
        click(w, "btncancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    EXPECT_EQ(ws().lock_message[5], "3");
    EXPECT_EQ(ws().lock_message[2], "");
    EXPECT_EQ(area(6), 0xFF);
    EXPECT_TRUE(boxes.shown.empty());
}

// Each model's dialog is opened first through the chip selection dialog, then through the option
// command; both roads must show the form named instance.
TEST_F(LateLock, BothRoadsOpenEachModelsDialog) {
    struct Road {
        Model model;
        const char* instance;
    };
    const Road roads_[] = {
        {Model::QX1127, "frmCfgQX1127"},          {Model::QX63P0248, "FrmCfgQX63P0248"},
        {Model::QX63P0528, "FrmCfgQX63P0528"},    {Model::QX63T0528, "frmCfgQX63T0528"},
        {Model::QX65P7325B, "frmCfgQX65P7325B"},  {Model::QX65P2865, "frmCfgQX65P2865"},
        {Model::QX1163, "frmCfgQX1163"},          {Model::QX65P7345, "frmCfgQX65P7345"},
        {Model::QX65P7345B, "frmCfgQX65P7345B"},  {Model::QX65P7315, "frmCfgQX65P7315"},
        {Model::QX65P4875, "frmCfgQX65P4875"},    {Model::QX1122B, "frmCfgQX1122B"},
        {Model::W550, "frmCfgW550"},
    };
    for (const Road& r : roads_) {
        SCOPED_TRACE(r.instance);
        boxes.clear();
        // Starting from QX63P0688 makes each selection a change of model.
        testing_support::select_model(Model::QX63P0688);
        open_chip_selection();
        ASSERT_NE(frmDevSel, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmDevSel));
        // The model's catalogue node is selected; clicking BitBtn1 below then opens that model's
        // option dialog, which the script records.
        frmDevSel->selectNode(testing_support::node_of(r.model));
        std::string seen;
        on_modal([&](QWidget* w) {
            seen = w->objectName().toStdString();
            // OK is pressed on the dialog as opened; if it is refused, Cancel closes the dialog.
            click(w, ok_name(r.model));
            if (w->isVisible()) click(w, cancel_name(r.model));
        });
        QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
        // The script must have run by the time the click returns.
        ASSERT_TRUE(script_done());
        // frmDevSel is deleted and nulled, so the next pass checks a freshly opened selection
        // dialog.
        delete frmDevSel;
        frmDevSel = nullptr;
        EXPECT_EQ(seen, r.instance);
        // The chosen model's name must end up in chip_message.
        EXPECT_EQ(ws().chip_message, model_name(r.model));

        seen.clear();
        // Second road: the option command on the model now selected.
        on_modal([&](QWidget* w) {
            seen = w->objectName().toStdString();
            click(w, cancel_name(r.model));
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        EXPECT_EQ(seen, r.instance);
        // Neither road may show a box with either of these two texts.
        for (const auto& b : boxes.shown) {
            EXPECT_NE(b.text, "新器件,即将发布");
            EXPECT_NE(b.text, "未知芯片");
        }
    }
}

} // namespace
