// Multi-byte combo dialogs: option bytes in the option area and the option copy,
// slots and calibration window from the user's choices; show from the slots;
// the brown-out note; Cancel; both roads.
#include "core/settings.h"
#include "gui/option_roads.h"
#include "dialogs/frame/option_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <optional>

using namespace dialog_testing;

namespace {

using WS = WorkingState;
using Slots = std::vector<std::pair<std::string WS::*, const char*>>;
using Bytes = std::array<uint8_t, 6>;
using Window = std::array<uint8_t, 6>;

// A user's act: click a control (index < 0) or choose an item of a list.
struct Act {
    // Object name of the control to act on, looked up inside the open dialog.
    const char* name;
    // Below zero, the act clicks the control; zero or more chooses that item of the named list.
    // For example {"WDTSelect", 5} picks the sixth item and {"tbOSCM01"} clicks a button.
    int index = -1;
};

// Calibration window expected after OK for QX66P04, QX66P09 and QX68P88. In the rows, the second
// set appears exactly where ComboBox1's second item is chosen, and the first set everywhere else
// for those models.
const Window kFirstSet = {0x04, 0xE6, 0x04, 0xDE, 0x04, 0xE2};
const Window kSecondSet = {0x04, 0xEF, 0x04, 0xE7, 0x04, 0xEB};
// All 0xFF: the six window bytes in file_buf were left as they started. This is the default for
// every model not named above.
const Window kUntouched = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Maps a model to its dialog's class name, case included. The first character is dropped when
// compared with the dialog's objectName, so "TfrmCfgQX66P09" must match "frmCfgQX66P09". Models
// not listed give an empty string.
const char* class_of(Model m) {
    switch (m) {
    case Model::QX65P58: return "TFrmCfgQX65P58";
    case Model::QX63P38: return "TFrmCfgQX63P38";
    case Model::QX63P79: return "TFrmCfgQX63P79";
    case Model::QX63P438: return "TFrmCfgQX63P438";
    case Model::QX63P738: return "TFrmCfgQX63P738";
    case Model::QX63P0285: return "TFrmCfgQX63P0285";
    case Model::QX63E33: return "TFrmCfgQX63E33";
    case Model::QX66P087: return "TFrmCfgQX66P087";
    case Model::QX66P19: return "TFrmCfgQX66P19";
    case Model::QX66P04: return "TFrmCfgQX66P04";
    case Model::QX66P09: return "TfrmCfgQX66P09";
    case Model::QX68P88: return "TfrmCfgQX68P88";
    default: return "";
    }
}

// The same twelve models that class_of names, used by the tests that visit every dialog.
const Model kModels[] = {Model::QX65P58,   Model::QX63P38, Model::QX63P79,  Model::QX63P438,
                         Model::QX63P738,  Model::QX63P0285, Model::QX63E33, Model::QX66P087,
                         Model::QX66P19,   Model::QX66P04, Model::QX66P09,  Model::QX68P88};

// Fixture for the multi-byte option dialogs. Area, copy, ws, on_modal, click and choose come from
// DialogTest.
class Combo : public DialogTest {
protected:
    // Opens the model's dialog through the option command, runs act, presses OK.
    void ok_with(Model m, const std::function<void(QWidget*)>& act) {
        // Select the model first so the option command opens that model's dialog class.
        testing_support::select_model(m);
        // The script must be registered before the command runs. The dialog is modal, so the
        // command only returns after the script has pressed OK or Cancel.
        on_modal([&](QWidget* w) {
            act(w);
            click(w, "ButtonQX35P64Ok");
        });
        // Blocks in the dialog's modal loop; on_modal's script runs inside it.
        roads::option_command();
        // Fails when the dialog never came up, so the scripted acts were never applied.
        ASSERT_TRUE(script_done());
    }
    // Runs the acts in order. The order matters where one choice excludes another, as with the
    // oscillator radios.
    static void apply(QWidget* w, const std::vector<Act>& acts) {
        for (const Act& a : acts) {
            if (a.index < 0)
                click(w, a.name);
            else
                choose(w, a.name, a.index);
        }
    }
    static int item(QWidget* w, const char* name) {
        auto* c = find<QComboBox>(w, name);
        // -2 marks a missing list, so it cannot be mistaken for -1, QComboBox's "no current item".
        return c ? c->currentIndex() : -2;
    }
    // Reads the six calibration-window bytes at file_buf offsets 0x7D0E to 0x7D13 of the working
    // state.
    Window window() const {
        Window v{};
        // The offset 0x7D0E + i for i in 0..5 must lie inside file_buf. The casts keep the index
        // arithmetic in size_t.
        for (int i = 0; i < 6; ++i) v[static_cast<size_t>(i)] = ws().file_buf[static_cast<size_t>(0x7D0E + i)];
        return v;
    }
};

// One scripted OK run: the slots to preset, the user's acts, and what the option bytes, slots and
// window must be afterwards.
struct Row {
    // Label shown by SCOPED_TRACE when a check in this row fails.
    const char* what;
    Model model;
    // Slot texts written into the working state before the dialog opens, which the dialog shows
    // from.
    Slots given;
    std::vector<Act> acts;
    // Expected option-area bytes 0 to 5. Bytes 6 to 31 are always expected to stay 0xFF.
    Bytes area;
    // For example, "QX63P38 choices" expects area byte 1 0xE9 but copy byte 1 0x69: protection
    // clears bit 7 in the copy only.
    std::optional<Bytes> copy;  // as the area unless given
    // Slot texts expected after OK; slots not listed are not checked.
    Slots expect;
    // Only the QX66P04, QX66P09 and QX68P88 rows override this.
    Window window = kUntouched;
};

// Built once on first call and reused. Each row's bytes were derived from the choices, e.g.
// QX63P38 defaults give area 0x71 0xDE.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        // all slots empty, OK at once: the show defaults
        {"QX63P38 defaults", Model::QX63P38, {}, {},
         {0x71, 0xDE, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt,
         {{&WS::wdt_message, "OF"}, {&WS::Fs_message, "1"}, {&WS::xt_message, "32K"}, {&WS::p12f_message, "OFF"},
          {&WS::freq_message, "3"}, {&WS::lvrs_message, "3.6V"}, {&WS::pw_message, "OFF"}}},
        // watchdog time 6 splits into byte 0 bits 3-2 = 01 and byte 1 bit 5 = 1
        {"QX63P38 choices", Model::QX63P38, {},
         {{"RadbQX65P58wdtOn"}, {"WDTSelect", 5}, {"qx65p58clk", 0}, {"RadbQX65P58rstOn"}, {"tbOSCM01"},
          {"BORSEL", 2}, {"RadbQX65P58prtOn"}},
         {0x87, 0xE9, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0x87, 0x69, 0xFF, 0xFF, 0xFF, 0xFF},
         {{&WS::wdt_message, "ON"}, {&WS::Fs_message, "6"}, {&WS::xt_message, "16M"}, {&WS::p12f_message, "ON"},
          {&WS::freq_message, "2"}, {&WS::lvrs_message, "2.0V"}, {&WS::pw_message, "ON"}}},
        // the empty ninth clock item is written as the last one
        {"QX63P38 empty clock item", Model::QX63P38, {},
         {{"RadbQX65P58wdtOff"}, {"WDTSelect", 3}, {"qx65p58clk", 8}, {"tbOSCM00"}},
         {0x7C, 0xDC, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt,
         {{&WS::wdt_message, "OFF"}, {&WS::Fs_message, "4"}, {&WS::xt_message, "32K"}, {&WS::freq_message, "1"}}},
        // the third oscillator radio excludes the one show checked
        {"QX63P38 third oscillator", Model::QX63P38, {{&WS::freq_message, "1"}}, {{"tbOSCM10"}},
         {0x71, 0xDE, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt, {{&WS::freq_message, "3"}}},
        {"QX63P79 third oscillator", Model::QX63P79, {{&WS::freq_message, "2"}}, {{"tbOSCM10"}},
         {0x71, 0xDF, 0xFF, 0xEF, 0xFF, 0xFF}, std::nullopt, {{&WS::freq_message, "3"}}},
        // third oscillator code 11, byte 3 bit 4 always 0, locks; the hidden OEDL list keeps its slot
        {"QX63P79 choices", Model::QX63P79, {{&WS::osc_message, "2"}},
         {{"RadbQX65P58wdtOff"}, {"WDTSelect", 7}, {"qx65p58clk", 3}, {"BORSEL", 7}, {"RadbQX65P58prtOn"},
          {"VLDO", 1}, {"lock0"}, {"lock9"}},
         {0x3C, 0xFF, 0xFF, 0xED, 0xFE, 0xFD}, Bytes{0x3C, 0x7F, 0xFF, 0xED, 0xFE, 0xFD},
         {{&WS::wdt_message, "OFF"}, {&WS::Fs_message, "8"}, {&WS::xt_message, "2M"}, {&WS::freq_message, "3"},
          {&WS::lvrs_message, "3.6V"}, {&WS::pw_message, "ON"}, {&WS::lvd_message, "2"}, {&WS::osc_message, "2"}}},
        {"QX63P79 empty LDO item", Model::QX63P79, {}, {{"VLDO", 4}},
         {0x71, 0xDF, 0xFF, 0xEF, 0xFF, 0xFF}, std::nullopt,
         {{&WS::lvd_message, "4"}, {&WS::freq_message, "3"}}},
        // the filter always writes "with filter"; byte 3 from the trim's parity
        {"QX63P438 defaults", Model::QX63P438, {{&WS::LCD_message, "OFF"}}, {},
         {0x71, 0xDF, 0xFF, 0x02, 0xFF, 0xFF}, std::nullopt,
         {{&WS::LCD_message, "ON"}, {&WS::tadj_message, "16"}}},
        {"QX63P438 odd trim", Model::QX63P438, {{&WS::tadj_message, "4"}}, {{"RadbQX65P58prtOn"}},
         {0x71, 0xDF, 0xFF, 0x02, 0xFF, 0xFF}, Bytes{0x71, 0x5F, 0xFF, 0x02, 0xFF, 0xFF},
         {{&WS::tadj_message, "4"}, {&WS::pw_message, "ON"}}},
        {"QX63P738 even trim", Model::QX63P738, {{&WS::tadj_message, "5"}, {&WS::LCD_message, "OFF"}},
         {{"qx65p58clk", 8}},
         {0x71, 0xDF, 0xFF, 0x00, 0xFF, 0xFF}, std::nullopt,
         {{&WS::tadj_message, "5"}, {&WS::LCD_message, "ON"}, {&WS::xt_message, "32K"}}},
        {"QX63P738 trim out of range", Model::QX63P738, {{&WS::tadj_message, "17"}}, {},
         {0x71, 0xDF, 0xFF, 0x02, 0xFF, 0xFF}, std::nullopt, {{&WS::tadj_message, "16"}}},
        // protection in both copies; byte 1 bits 6 and 0 fixed at 1
        {"QX63P0285 protected", Model::QX63P0285, {},
         {{"RadbQX65P58prtOn"}, {"BORSEL", 6}, {"RadbQX65P58wdtOn"}, {"WDTSelect", 7}, {"qx65p58clk", 0}},
         {0x0F, 0x7B, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt,
         {{&WS::pw_message, "ON"}, {&WS::lvrs_message, "3.0V"}, {&WS::Fs_message, "8"}, {&WS::xt_message, "16M"},
          {&WS::wdt_message, "ON"}}},
        {"QX63P0285 defaults", Model::QX63P0285, {}, {},
         {0x71, 0xDF, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt, {{&WS::pw_message, "OFF"}}},
        // both areas protected: bits 7 and 6 cleared in both copies; pw_message untouched
        {"QX63E33 both protected", Model::QX63E33, {{&WS::pw_message, "keep"}}, {{"rbDENCR0"}, {"rbCENCR0"}},
         {0x71, 0x1E, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt,
         {{&WS::LCD_message, "1"}, {&WS::lvd_message, "1"}, {&WS::pw_message, "keep"}, {&WS::freq_message, "3"}}},
        {"QX63E33 data area only", Model::QX63E33, {{&WS::LCD_message, "1"}, {&WS::lvd_message, "2"}}, {},
         {0x71, 0x9E, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt,
         {{&WS::LCD_message, "1"}, {&WS::lvd_message, "2"}}},
        {"QX65P58 defaults", Model::QX65P58, {}, {},
         {0x77, 0x30, 0xFF, 0x30, 0xFF, 0xFF}, std::nullopt,
         {{&WS::lvrs_message, "3.6V"}, {&WS::p12f_message, "OFF"}, {&WS::xt_message, "8M"}, {&WS::freq_message, "1"},
          {&WS::Fs_message, "1"}, {&WS::wdt_message, "OFF"}, {&WS::lvr_message, "OFF"}, {&WS::ofreq_message, "OFF"},
          {&WS::cw_message, "OFF"}, {&WS::osc_message, "4"}, {&WS::pw_message, "OFF"}}},
        // 4T writes "2"; protection in byte 3 bit 5 of the copy only
        {"QX65P58 choices", Model::QX65P58, {},
         {{"BORSEL", 0}, {"RadbQX65P58rstOn"}, {"qx65p58clk", 3}, {"QX65P58_4T"}, {"WDTSelect", 0},
          {"RadbQX65P58wdtOn"}, {"PortReadFromPin"}, {"SMT_Enable"}, {"CompactFeeling"}, {"tbOSCM01"},
          {"RadbQX65P58prtOn"}},
         {0xC8, 0x3F, 0xFF, 0x2F, 0xFF, 0xFF}, Bytes{0xC8, 0x3F, 0xFF, 0x0F, 0xFF, 0xFF},
         {{&WS::lvrs_message, "1.5V"}, {&WS::p12f_message, "ON"}, {&WS::xt_message, "1M"}, {&WS::freq_message, "2"},
          {&WS::Fs_message, "8"}, {&WS::wdt_message, "ON"}, {&WS::lvr_message, "ON"}, {&WS::ofreq_message, "ON"},
          {&WS::cw_message, "ON"}, {&WS::osc_message, "2"}, {&WS::pw_message, "ON"}}},
        // the empty clock item writes 444KHZ as 010; tbOSCM10 is code 11, text "3"
        {"QX65P58 others", Model::QX65P58, {}, {{"qx65p58clk", 5}, {"tbOSCM10"}, {"WDTSelect", 7}},
         {0x27, 0x30, 0xFF, 0x38, 0xFF, 0xFF}, std::nullopt,
         {{&WS::xt_message, "444KHZ"}, {&WS::osc_message, "3"}, {&WS::Fs_message, "1"}}},
        // the 444KHZ item is an others choice too (010); tbOSCM00 is code 00, text "1"
        {"QX65P58 first oscillator", Model::QX65P58, {}, {{"qx65p58clk", 4}, {"tbOSCM00"}},
         {0x27, 0x30, 0xFF, 0x20, 0xFF, 0xFF}, std::nullopt,
         {{&WS::xt_message, "444KHZ"}, {&WS::osc_message, "1"}}},
        // first LVR item: "3.6V" with 111
        {"QX66P087 defaults, first LVR item", Model::QX66P087, {}, {{"BORSEL", 0}},
         {0x71, 0xDD, 0xFF, 0xFF, 0xF8, 0xFF}, std::nullopt,
         {{&WS::lvrs_message, "3.6V"}, {&WS::tadj_message, "32"}, {&WS::lvd_message, "8"}, {&WS::freq_message, "2"},
          {&WS::osc_message, "1"}, {&WS::LCD_message, "OFF"}}},
        {"QX66P087 choices", Model::QX66P087, {},
         {{"BORSEL", 7}, {"tbLOSC0"}, {"tbHOSC1"}, {"RAMselect"}, {"RadbQX65P58prtOn"}, {"TEMP", 5}, {"VDSEL"},
          {"XTDRVB"}, {"LVD", 2}},
         {0x71, 0x9E, 0xFF, 0x2F, 0xD5, 0xFF}, Bytes{0x71, 0x1E, 0xFF, 0x2F, 0xD5, 0xFF},
         {{&WS::lvrs_message, "1.5V"}, {&WS::freq_message, "1"}, {&WS::osc_message, "2"}, {&WS::LCD_message, "ON"},
          {&WS::tadj_message, "6"}, {&WS::lvd_message, "3"}, {&WS::pw_message, "ON"}}},
        // the second LVR item writes 000
        {"QX66P087 second LVR item", Model::QX66P087, {}, {{"BORSEL", 1}},
         {0x71, 0xC1, 0xFF, 0xFF, 0xF8, 0xFF}, std::nullopt, {{&WS::lvrs_message, "3.0V"}}},
        // bytes 2 to 5 set whole, then the trim into byte 3
        {"QX66P19 trim after the fill", Model::QX66P19, {}, {{"TEMP", 0}, {"BORSEL", 7}, {"HMSEL"}},
         {0x71, 0xC1, 0xFF, 0x07, 0xFA, 0xFF}, std::nullopt,
         {{&WS::lvrs_message, "3.6V"}, {&WS::tadj_message, "1"}}},
        {"QX66P19 first LVR item, last trim", Model::QX66P19, {}, {{"BORSEL", 0}, {"TEMP", 31}},
         {0x71, 0xDD, 0xFF, 0xFF, 0xF8, 0xFF}, std::nullopt,
         {{&WS::lvrs_message, "1.5V"}, {&WS::tadj_message, "32"}}},
        {"QX66P04 defaults", Model::QX66P04, {}, {},
         {0x71, 0x81, 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt,
         {{&WS::LCD_message, "OFF"}, {&WS::freq_message, "2"}, {&WS::lvd_message, "4"}, {&WS::cw_message, "1"},
          {&WS::tadj_message, "32"}, {&WS::osc_message, "1"}},
         kFirstSet},
        // RAM box sets bit 6; byte 4 bit 3 follows the external oscillator
        {"QX66P04 choices", Model::QX66P04, {},
         {{"tbHOSC1"}, {"RAMselect"}, {"HMSEL_L"}, {"LVD", 1}, {"ComboBox1", 1}, {"BORSEL", 0}, {"RadbQX65P58prtOn"},
          {"WDTSelect", 4}},
         {0x71, 0xFF, 0xFF, 0xFF, 0xE5, 0xFF}, Bytes{0x71, 0x7F, 0xFF, 0xFF, 0xE5, 0xFF},
         {{&WS::cw_message, "2"}, {&WS::LCD_message, "ON"}, {&WS::osc_message, "2"}, {&WS::freq_message, "1"},
          {&WS::lvd_message, "2"}, {&WS::Fs_message, "5"}, {&WS::lvrs_message, "1.5V"}},
         kSecondSet},
        // the third IROUT item writes the second's code; the trim text stays, byte 3 all ones
        {"QX66P09 third IROUT item", Model::QX66P09, {{&WS::tadj_message, "7"}}, {{"LVD", 2}},
         {0x71, 0x81, 0xFF, 0xFF, 0xEF, 0xFF}, std::nullopt,
         {{&WS::lvd_message, "3"}, {&WS::tadj_message, "7"}}, kFirstSet},
        {"QX68P88 defaults", Model::QX68P88, {}, {},
         {0xFD, 0x1F, 0xFF, 0x1F, 0xFF, 0xFF}, std::nullopt,
         {{&WS::wdt_message, "OF"}, {&WS::Fs_message, "4"}, {&WS::xt_message, "2M"}, {&WS::p12f_message, "OFF"},
          {&WS::lvrs_message, "2.2V"}, {&WS::tadj_message, "32"}, {&WS::pw_message, "OFF"}, {&WS::cw_message, "1"}},
         kFirstSet},
        // Fs_message and p12f_message are forced; protection clears byte 1 bits 7-4 in the copy
        {"QX68P88 choices", Model::QX68P88, {{&WS::Fs_message, "1"}, {&WS::p12f_message, "ON"}},
         {{"RadbQX65P58prtOn"}, {"BORSEL", 1}, {"qx65p58clk", 0}, {"RadbQX65P58wdtOn"}, {"ComboBox1", 1}},
         {0xE7, 0x1F, 0xFF, 0x1F, 0xFF, 0xFF}, Bytes{0xE7, 0x0F, 0xFF, 0x1F, 0xFF, 0xFF},
         {{&WS::Fs_message, "4"}, {&WS::p12f_message, "OFF"}, {&WS::lvrs_message, "1.8V"}, {&WS::xt_message, "8M"},
          {&WS::wdt_message, "ON"}, {&WS::cw_message, "2"}, {&WS::pw_message, "ON"}},
         kSecondSet},
        {"QX68P88 third IROUT item", Model::QX68P88, {}, {{"BORSEL", 2}, {"qx65p58clk", 1}},
         {0xE9, 0x1F, 0xFF, 0x1F, 0xFF, 0xFF}, std::nullopt,
         {{&WS::lvrs_message, "2.0V"}, {&WS::xt_message, "4M"}}, kFirstSet},
    };
    // The static vector outlives every call, so returning a reference is valid.
    return r;
}

// Drives every row through OK and checks all six option bytes in both copies, the untouched tail,
// the slots, the window and the ROM row.
TEST_F(Combo, ChoicesGiveBytesSlotsAndWindow) {
    // Taken once before any row so each row can start from the same working state.
    const optdlg::Snapshot start = optdlg::Snapshot::take();
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.what);
        // Without the restore, the slots and bytes written by one row would become the next row's
        // starting point.
        start.restore();
        // Each slot is reached through a pointer to a std::string member of WorkingState, so one
        // table can name any slot.
        for (auto [member, text] : r.given) ws().*member = text;
        ok_with(r.model, [&](QWidget* w) { apply(w, r.acts); });
        // nullopt means the copy is expected to equal the area.
        const Bytes copy_bytes = r.copy.value_or(r.area);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(area(i), r.area[static_cast<size_t>(i)]) << "area byte " << i;
            EXPECT_EQ(copy(i), copy_bytes[static_cast<size_t>(i)]) << "copy byte " << i;
        }
        // The dialogs write only the first six bytes. Anything in bytes 6 to 31 other than 0xFF
        // means a write went too far.
        for (int i = 6; i < 32; ++i) {
            EXPECT_EQ(area(i), 0xFF) << "area byte " << i;
            EXPECT_EQ(copy(i), 0xFF) << "copy byte " << i;
        }
        for (auto [member, text] : r.expect) EXPECT_EQ(ws().*member, text);
        EXPECT_EQ(window(), r.window);
        // QX63P38, QX66P087 and QX66P19 expect ROM row 0x226; all other models expect 0x21A.
        const bool far = r.model == Model::QX63P38 || r.model == Model::QX66P087 || r.model == Model::QX66P19;
        EXPECT_EQ(main.rom_row, far ? 0x226 : 0x21A);
    }
}

// QX63P79 keeps sixteen ROM lock boxes. Lock n clears bit n % 8 of area byte 4 for n below 8, else
// of byte 5. Lock 8 gives byte 5 = 0xFE and leaves byte 4 at 0xFF.
TEST_F(Combo, RomLocksOfQx63p79) {
    // 0, 7, 8 and 15 are the first and last bit of each of the two bytes.
    for (int n : {0, 7, 8, 15}) {
        SCOPED_TRACE(n);
        const std::string name = "lock" + std::to_string(n);
        // Preset junk so the check below proves all sixteen lock slots are rewritten, not just the
        // chosen one.
        for (int k = 0; k < 16; ++k) ws().lock_message[static_cast<size_t>(k)] = "bogus";
        ok_with(Model::QX63P79, [&](QWidget* w) { click(w, name.c_str()); });
        const int byte = n < 8 ? 4 : 5;
        // ~ on an unsigned int yields a 32-bit value, e.g. 0xFFFFFFFE for n = 8. The cast
        // truncates it to the byte 0xFE.
        EXPECT_EQ(area(byte), static_cast<uint8_t>(~(1u << (n % 8)))) ;
        // The other lock byte must stay all ones, so a lock never leaks into the second byte.
        EXPECT_EQ(area(n < 8 ? 5 : 4), 0xFF);
        // After OK the locked block's slot reads "2" and every other lock slot reads "1".
        for (int k = 0; k < 16; ++k) EXPECT_EQ(ws().lock_message[static_cast<size_t>(k)], k == n ? "2" : "1") << k;
        // the locked block shows checked at the next opening
        testing_support::select_model(Model::QX63P79);
        // Second opening with Cancel, checking that the lock is shown again from the slots just
        // written.
        on_modal([&](QWidget* w) {
            EXPECT_TRUE(checked(w, name.c_str()));
            // Any other box must stay unchecked. For n = 0 that is lock1, because lock0 is the
            // checked one.
            EXPECT_FALSE(checked(w, n == 0 ? "lock1" : "lock0"));
            click(w, "ButtonQX35P64CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// What show selects: a list's item index, or a button's checked state (1/0).
struct Shown {
    // Object name of a list or of a button in the dialog.
    const char* name;
    // For a list, the expected currentIndex (-1 means no item); for a button, 1 for checked, 0 for
    // unchecked.
    int value;
};
struct ShowRow {
    const char* what;
    Model model;
    Slots given;
    std::vector<Shown> expect;
};

// Presets slots, opens each dialog, checks what it shows, then cancels. Covers exact matches,
// unmatched texts falling back to defaults, and controls the slots never move.
TEST_F(Combo, ShowFromSlots) {
    const ShowRow rows[] = {
        {"QX63P38 matched", Model::QX63P38,
         {{&WS::wdt_message, "ON"}, {&WS::Fs_message, "8"}, {&WS::xt_message, "500K"}, {&WS::p12f_message, "ON"},
          {&WS::freq_message, "2"}, {&WS::lvrs_message, "2.4V"}, {&WS::pw_message, "ON"}},
         {{"RadbQX65P58wdtOn", 1}, {"WDTSelect", 7}, {"qx65p58clk", 5}, {"RadbQX65P58rstOn", 1}, {"tbOSCM01", 1},
          {"BORSEL", 4}, {"RadbQX65P58prtOn", 1}}},
        // other case or a trailing blank match nothing: the defaults
        {"QX63P38 unmatched", Model::QX63P38,
         {{&WS::wdt_message, "on"}, {&WS::Fs_message, "9"}, {&WS::xt_message, "16m"}, {&WS::p12f_message, "ON "},
          {&WS::freq_message, ""}, {&WS::lvrs_message, "READ ERROR"}, {&WS::pw_message, "on"}},
         {{"RadbQX65P58wdtOffwhenStop", 1}, {"WDTSelect", 0}, {"qx65p58clk", 7}, {"RadbQX65P58rstOff", 1},
          {"tbOSCM10", 1}, {"BORSEL", 7}, {"RadbQX65P58prtOff", 1}}},
        {"QX63P79 hidden lists", Model::QX63P79, {{&WS::osc_message, "3"}, {&WS::lvd_message, "2"}},
         {{"OEDL", 2}, {"VLDO", 1}, {"IN15P", 1}, {"EXP22", 0}}},
        {"QX63P79 defaults", Model::QX63P79, {{&WS::osc_message, "x"}, {&WS::lvd_message, "x"}},
         {{"OEDL", 3}, {"VLDO", 3}}},
        {"QX63P438 filter fixed", Model::QX63P438, {{&WS::LCD_message, "OFF"}, {&WS::tadj_message, "16"}},
         {{"fil1", 1}, {"fil0", 0}, {"TEMP", 15}, {"tbOSCM00", 1}}},
        {"QX63P438 trim unmatched", Model::QX63P438, {{&WS::tadj_message, "0"}}, {{"TEMP", -1}}},
        {"QX63P0285 oscillator untouched", Model::QX63P0285, {{&WS::freq_message, "1"}},
         {{"tbOSCM00", 0}, {"tbOSCM01", 0}, {"tbOSCM10", 0}}},
        {"QX63E33 areas", Model::QX63E33, {{&WS::LCD_message, "1"}, {&WS::lvd_message, "x"}},
         {{"rbDENCR0", 1}, {"rbCENCR1", 1}}},
        {"QX65P58 matched", Model::QX65P58,
         {{&WS::Fs_message, "8"}, {&WS::xt_message, "444KHZ"}, {&WS::osc_message, "3"}, {&WS::freq_message, "2"},
          {&WS::lvrs_message, "3.0V"}, {&WS::lvr_message, "ON"}, {&WS::ofreq_message, "ON"}, {&WS::cw_message, "ON"},
          {&WS::wdt_message, "ON"}},
         {{"WDTSelect", 0}, {"qx65p58clk", 4}, {"tbOSCM10", 1}, {"QX65P58_4T", 1}, {"BORSEL", 6},
          {"PortReadFromPin", 1}, {"SMT_Enable", 1}, {"CompactFeeling", 1}, {"RadbQX65P58wdtOn", 1},
          {"tbTOTPR11", 1}}},
        // an unknown clock shows the first item, an unknown oscillator tbOSCM11
        {"QX65P58 defaults", Model::QX65P58,
         {{&WS::Fs_message, "x"}, {&WS::xt_message, "bogus"}, {&WS::osc_message, ""}, {&WS::freq_message, "1"}},
         {{"WDTSelect", 7}, {"qx65p58clk", 0}, {"tbOSCM11", 1}, {"QX65P58_2T", 1}, {"PortReadFromReg", 1},
          {"SMT_Disable", 1}, {"CompactEMC", 1}, {"RadbQX65P58wdtOff", 1}}},
        {"QX66P087 reversed LVR", Model::QX66P087,
         {{&WS::lvrs_message, "1.5V"}, {&WS::LCD_message, "ON"}, {&WS::lvd_message, "8"}, {&WS::tadj_message, "32"},
          {&WS::freq_message, "1"}, {&WS::osc_message, "2"}},
         {{"BORSEL", 7}, {"RAMselect", 1}, {"LVD", 7}, {"TEMP", 31}, {"tbLOSC0", 1}, {"tbHOSC1", 1},
          {"VDSEL", 0}, {"HMSEL", 0}, {"XTDRVB", 0}}},
        {"QX66P087 LVR 3.0V, defaults", Model::QX66P087,
         {{&WS::lvrs_message, "3.0V"}, {&WS::lvd_message, "9"}, {&WS::freq_message, "x"}, {&WS::osc_message, "x"}},
         {{"BORSEL", 1}, {"LVD", -1}, {"tbLOSC1", 1}, {"tbHOSC0", 1}}},
        {"QX66P087 LVR 3.6V", Model::QX66P087, {{&WS::lvrs_message, "3.6V"}}, {{"BORSEL", 0}}},
        {"QX66P04", Model::QX66P04,
         {{&WS::freq_message, "1"}, {&WS::lvd_message, "3"}, {&WS::cw_message, "2"}, {&WS::LCD_message, "ON"}},
         {{"HMSEL_L", 1}, {"LVD", 2}, {"ComboBox1", 1}, {"RAMselect", 1}}},
        {"QX66P09 defaults", Model::QX66P09, {{&WS::freq_message, "x"}, {&WS::lvd_message, "5"}, {&WS::cw_message, "x"}},
         {{"HMSEL_H", 1}, {"LVD", -1}, {"ComboBox1", 0}, {"RAMselect", 0}}},
        // the switch drive rate and VDSEL are fixed whatever the slots hold
        {"QX68P88", Model::QX68P88,
         {{&WS::Fs_message, "1"}, {&WS::p12f_message, "ON"}, {&WS::xt_message, "2M"}, {&WS::lvrs_message, "2.0V"},
          {&WS::cw_message, "2"}},
         {{"WDTSelect", 3}, {"RadbQX65P58rstOff", 1}, {"qx65p58clk", 2}, {"BORSEL", 2}, {"ComboBox1", 1}}},
        {"QX68P88 defaults", Model::QX68P88, {{&WS::xt_message, "16M"}, {&WS::lvrs_message, ""}},
         {{"qx65p58clk", -1}, {"BORSEL", 3}, {"ComboBox1", 0}}},
    };
    for (const ShowRow& r : rows) {
        SCOPED_TRACE(r.what);
        for (auto [member, text] : r.given) ws().*member = text;
        testing_support::select_model(r.model);
        on_modal([&](QWidget* w) {
            for (const Shown& s : r.expect) {
                // A name that resolves to a QComboBox is checked by index; anything else is
                // treated as a button.
                if (auto* c = w->findChild<QComboBox*>(s.name)) {
                    EXPECT_EQ(c->currentIndex(), s.value) << s.name;
                } else {
                    EXPECT_EQ(checked(w, s.name), s.value == 1) << s.name;
                }
            }
            // Cancel leaves the slots as preset, so the next row's defaults are not disturbed by
            // this opening.
            click(w, "ButtonQX35P64CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        // Reset only the slots this row set, to the empty string, before the next row.
        for (auto [member, text] : r.given) ws().*member = "";
    }
    // Showing from the slots must never raise the brown-out note or any other message box.
    EXPECT_TRUE(boxes.shown.empty());
}

// For each listed model, checks which controls its dialog hides or disables. A name the dialog
// does not contain is skipped.
TEST_F(Combo, HiddenAndDisabledControls) {
    struct Row {
        Model model;
        std::vector<const char*> hidden, disabled;
    };
    const Row rows[] = {
        {Model::QX63P79, {"OEDL", "EXP22", "IN15P"}, {}},
        {Model::QX63P438, {"TEMP", "tbOSCM00", "tbOSCM01"}, {"fil0", "fil1"}},
        {Model::QX63P0285, {"tbOSCM00", "tbOSCM01", "tbOSCM10"}, {}},
        {Model::QX65P58, {"tbTOTPR00", "tbTOTPR11"}, {}},
        {Model::QX66P04, {"TEMP", "tbLOSC0", "VDSEL", "XTDRVB", "PSEL", "FIL"}, {"VDSEL", "XTDRVB"}},
        {Model::QX68P88, {"WDTSelect", "RadbQX65P58rstOn", "TEMP"}, {"WDTSelect", "TEMP"}},
    };
    for (const Row& r : rows) {
        // class_of gives a readable trace label, since Model may not print.
        SCOPED_TRACE(class_of(r.model));
        testing_support::select_model(r.model);
        on_modal([&](QWidget* w) {
            for (const char* n : r.hidden) {
                auto* c = find<QWidget>(w, n);
                // A missing control passes; only one that exists must be invisible.
                if (c) { EXPECT_FALSE(c->isVisible()) << n; }
            }
            for (const char* n : r.disabled) {
                auto* c = find<QWidget>(w, n);
                if (c) { EXPECT_FALSE(c->isEnabled()) << n; }
            }
            click(w, "ButtonQX35P64CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// Counts the clock list's items per model. A count of 9 includes a trailing empty item (QX63P738,
// QX63P38); 8, 6 and 3 have none.
TEST_F(Combo, ClockListsWithAndWithoutTheEmptyItem) {
    for (auto [m, count] : {std::pair{Model::QX63P438, 8}, {Model::QX63P738, 9}, {Model::QX63P0285, 8},
                            {Model::QX63P38, 9}, {Model::QX65P58, 6}, {Model::QX68P88, 3}}) {
        testing_support::select_model(m);
        // count is a structured binding, which a C++17 lambda cannot capture directly, so it is
        // copied in by name.
        on_modal([&, count = count](QWidget* w) {
            // Models without this list skip the count but still check editability.
            auto* c = find<QComboBox>(w, "qx65p58clk");
            if (c) { EXPECT_EQ(c->count(), count) << class_of(m); }
            // every list is editable and starts from a placeholder
            for (QComboBox* box : w->findChildren<QComboBox*>()) EXPECT_TRUE(box->isEditable()) << box->objectName().toStdString();
            // Cancel, so the next model starts from unchanged bytes.
            click(w, "ButtonQX35P64CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// The note must appear only when the user changes the LVR list, not when the dialog selects an
// item from the slot.
TEST_F(Combo, BrownOutNoteOnAUsersChoiceOnly) {
    // "2.0V" is shown as item 2 of QX65P58's LVR list.
    ws().lvrs_message = "2.0V";
    testing_support::select_model(Model::QX65P58);
    const std::string note =
        "注意：不同的工作频率，对系统的最低工作电压点有要求。具体请参考规格书第4章有关LVR复位的说明";
    on_modal([&](QWidget* w) {
        auto* bor = find<QComboBox>(w, "BORSEL");
        ASSERT_NE(bor, nullptr);
        EXPECT_EQ(bor->currentIndex(), 2);
        EXPECT_TRUE(boxes.shown.empty());  // show selected an item without the note
        // Focus first, so the key presses reach the list as a user's input.
        bor->setFocus();
        // Each Down press moves one item (2 to 3, then 3 to 4) and counts as a user's choice.
        QTest::keyClick(bor, Qt::Key_Down);
        QTest::keyClick(bor, Qt::Key_Down);
        EXPECT_EQ(bor->currentIndex(), 4);
        click(w, "ButtonQX35P64Ok");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    // One note per Down press, hence two.
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const auto& b : boxes.shown) {
        EXPECT_EQ(b.text, note);
        EXPECT_EQ(b.kind, msg::Kind::Question);
        // Shown as a Question with only Yes, so nothing the user answers can undo the choice.
        EXPECT_EQ(b.buttons, msg::Buttons::Yes);  // a note: the single Yes button
    }
    // Item 4 is written as "2.4V" on OK.
    EXPECT_EQ(ws().lvrs_message, "2.4V");
    // Only the low three bits of byte 0 hold the LVR code: item 4 gives 100, while the defaults'
    // 0x77 carries 111.
    EXPECT_EQ(area(0) & 0x07, 0x04);
}

// Every list can be typed into: a typed item text is that item, any other text is
// the field's others branch, whatever item the list showed before.
TEST_F(Combo, TypedTextIsTheItemItNamesOrTheOthersBranch) {
    // A list name and the text typed over its edit field.
    struct Typed {
        const char* list;
        const char* text;
    };
    // A masked check: (byte & mask) must equal value, in both the area and the copy.
    struct Bit {
        int byte;
        uint8_t mask, value;
    };
    // Each row presets slots, types into lists, presses OK, and checks slots and masked bits.
    const struct {
        const char* what;
        Model model;
        std::vector<std::pair<std::string WorkingState::*, const char*>> given;
        std::vector<Typed> typed;
        std::vector<std::pair<std::string WorkingState::*, const char*>> expect;
        std::vector<Bit> bits;
    } kRows[] = {
        {"QX63P38 unknown texts", Model::QX63P38,
         {{&WorkingState::xt_message, "16M"}, {&WorkingState::lvrs_message, "1.5V"}, {&WorkingState::Fs_message, "8"}},
         {{"qx65p58clk", "zzz"}, {"BORSEL", "2.0"}, {"WDTSelect", "4ms"}},
         {{&WorkingState::xt_message, "32K"}, {&WorkingState::lvrs_message, "3.6V"}, {&WorkingState::Fs_message, "1"}},
         {{0, 0x7C, 0x70}, {1, 0x3C, 0x1C}}},  // clock 111, WDT time 000 (bits 3-2, bit 5), LVR 111
        {"QX63P38 an item's text", Model::QX63P38, {{&WorkingState::xt_message, "16M"}},
         {{"qx65p58clk", "011:Fosc/16"}}, {{&WorkingState::xt_message, "2M"}}, {{0, 0x70, 0x30}}},
        {"QX63P79 LDO", Model::QX63P79, {{&WorkingState::lvd_message, "1"}}, {{"VLDO", "3.3V"}},
         {{&WorkingState::lvd_message, "4"}}, {{3, 0x03, 0x03}}},
    };
    // As in the first table test, every row starts from this state.
    const optdlg::Snapshot start = optdlg::Snapshot::take();
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.what);
        start.restore();
        for (auto [member, text] : r.given) ws().*member = text;
        ok_with(r.model, [&](QWidget* w) {
            for (const Typed& t : r.typed) {
                auto* c = find<QComboBox>(w, t.list);
                // Typing needs an editable list with a line edit. On a non-editable list,
                // lineEdit() would give nothing to type into.
                ASSERT_TRUE(c->isEditable());
                // The preset slot must have chosen a real item, so the typed text replaces a
                // selection rather than an empty field.
                EXPECT_GE(c->currentIndex(), 0);  // the slot chose an item
                c->setFocus();
                // Select all so the key clicks replace the item's text instead of appending to it.
                c->lineEdit()->selectAll();
                // ok_with presses OK right after this lambda, with the typed text still in the
                // field.
                QTest::keyClicks(c->lineEdit(), QString::fromUtf8(t.text));
            }
        });
        // "zzz" in the clock list gives "32K" and clock code 111 (byte 0 bits 6-4 = 0x70). Typing
        // an item's own text, "011:Fosc/16", gives code 011 (0x30) and "2M".
        for (auto [member, text] : r.expect) EXPECT_EQ(ws().*member, text);
        for (const Bit& b : r.bits) {
            EXPECT_EQ(area(b.byte) & b.mask, b.value) << "area byte " << b.byte;
            EXPECT_EQ(copy(b.byte) & b.mask, b.value) << "copy byte " << b.byte;
        }
    }
}

// Chooses an item, presses OK, reopens, and checks the same index comes back. It includes items
// whose bits coincide with another item's.
TEST_F(Combo, ReopeningShowsTheChosenItem) {
    struct Row {
        Model model;
        const char* list;
        int index;
    };
    // items that share their bits with another item still come back as chosen
    const Row rows[] = {{Model::QX66P087, "BORSEL", 0}, {Model::QX66P087, "BORSEL", 7}, {Model::QX66P04, "LVD", 2},
                        {Model::QX66P09, "LVD", 1}, {Model::QX68P88, "BORSEL", 2}, {Model::QX68P88, "BORSEL", 1}};
    for (const Row& r : rows) {
        // Trace label of the class, the list and the index, so a failing row is identifiable.
        SCOPED_TRACE(std::string(class_of(r.model)) + " " + r.list + " " + std::to_string(r.index));
        // First opening: choose the item and press OK, writing the bytes and slots.
        ok_with(r.model, [&](QWidget* w) { choose(w, r.list, r.index); });
        on_modal([&](QWidget* w) {
            // item gives -2 if the list is missing, which can never equal a listed index.
            EXPECT_EQ(item(w, r.list), r.index);
            click(w, "ButtonQX35P64CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// Fills the slots and both byte buffers with distinctive values, changes controls, and cancels. It
// expects every one of them, the settings file and the main window's enabled state to be as
// before.
TEST_F(Combo, CancelLeavesEverythingAsItWas) {
    for (Model m : kModels) {
        SCOPED_TRACE(class_of(m));
        auto& s = ws();
        s.wdt_message = "ON";
        s.lvrs_message = "2.0V";
        s.tadj_message = "3";
        s.cw_message = "2";
        // 0x5A and 0xA5 differ from every default byte, so any write by the dialog would show in
        // the comparison.
        s.config_option.fill(0x5A);
        s.file_buf.fill(0xA5);
        const auto before = optdlg::Snapshot::take();
        testing_support::select_model(m);
        on_modal([&](QWidget* w) {
            // Only buttons the model's dialog has are clicked; the names cover controls from
            // several models.
            for (const char* name : {"RadbQX65P58wdtOff", "RadbQX65P58prtOn", "tbHOSC1", "RAMselect"})
                if (w->findChild<QAbstractButton*>(name)) click(w, name);
            // Hidden lists are skipped; only visible ones a user could change are moved to item 0.
            for (QComboBox* c : w->findChildren<QComboBox*>())
                if (c->isVisible()) c->setCurrentIndex(0);
            click(w, "ButtonQX35P64CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        const auto after = optdlg::Snapshot::take();
        EXPECT_EQ(after.named, before.named);
        EXPECT_TRUE(after.image == before.image);
        EXPECT_EQ(after.option, before.option);
        // An empty settings file means Cancel saved nothing.
        EXPECT_TRUE(testing_support::read_file(settings_path()).empty());
        EXPECT_TRUE(main.main_enabled);
    }
}

// Opens each of the twelve dialogs from the chip selection (pressing OK) and from the option
// command (pressing Cancel), checking name, title and the missing close button.
TEST_F(Combo, EveryModelOpensItsDialogOnBothRoads) {
    for (Model m : kModels) {
        for (auto road : {catalogue::Road::ChipSelection, catalogue::Road::OptionCommand}) {
            SCOPED_TRACE(class_of(m));
            testing_support::select_model(m);
            on_modal([&](QWidget* w) {
                // substr(1) drops the class name's leading character, e.g. "TFrmCfgQX63E33"
                // becomes "FrmCfgQX63E33".
                EXPECT_EQ(w->objectName().toStdString(), std::string(class_of(m)).substr(1));
                EXPECT_EQ(w->windowTitle().toStdString(), "配置 " + slot(m));
                // No close button, so the dialog can only be left through its own OK or Cancel.
                EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
                click(w, road == catalogue::Road::ChipSelection ? "ButtonQX35P64Ok" : "ButtonQX35P64CANCLE");
            });
            // road selects which of the two entry points opens the dialog.
            roads::open_option_dialog(road);
            ASSERT_TRUE(script_done());
        }
    }
    // Any message box raised on either road fails the test, with its text reported.
    for (const auto& b : boxes.shown) ADD_FAILURE() << b.text;
}

// On QX63P38, OK leaves the dialog with QDialog::Rejected, yet the choices are still written and
// saved.
TEST_F(Combo, Qx63p38OkEndsWithTheCancelResultYetWrites) {
    int result = -1;
    testing_support::select_model(Model::QX63P38);
    on_modal([&](QWidget* w) {
        click(w, "RadbQX65P58prtOn");
        click(w, "ButtonQX35P64Ok");
        // Read inside the script, right after OK is clicked, while the dialog object still exists.
        result = static_cast<QDialog*>(w)->result();
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    EXPECT_EQ(result, QDialog::Rejected);
    // The default byte 1 0xDE with protection clearing bit 7 gives 0x5E in the copy.
    EXPECT_EQ(copy(1), 0x5E);
    EXPECT_EQ(ws().pw_message, "ON");
    // A non-empty settings file shows that the write path ran despite the Rejected result.
    EXPECT_FALSE(testing_support::read_file(settings_path()).empty());
}

} // namespace
