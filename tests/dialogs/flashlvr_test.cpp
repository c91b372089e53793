// Flash option dialogs with LVR rules (QX63F4823 set, QX1102, QN1118) and J655:
// option bytes, slots and the program-target byte from the user's choices, show
// from stored slots, the LVR checks and notes on both sides of their thresholds,
// and both roads for every model served.
#include "catalogue/catalogue.h"
#include "options/programming_target.h"
#include "gui/chip_selection.h"
#include "gui/option_roads.h"
#include "dialogs/frame/programming_target.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

using namespace dialog_testing;

namespace {

// A user action: click a control, choose a list item, or type into an edit.
constexpr int kClick = -1;
constexpr int kNoItem = -2;  // the list left without a selection
struct Act {
    const char* name;
    int item = kClick;
    const char* text = nullptr;
};

using Slots = std::vector<std::pair<const char*, const char*>>;
using Bytes = std::vector<std::pair<int, uint8_t>>;

struct Case {
    const char* what;
    Model model;
    Slots given;                 // slots before show (the others empty)
    std::vector<Act> acts;
    Bytes bytes;                 // CO k -> value (placed, or built when the OK is refused)
    int target;                  // program-target byte, -1: not checked
    Slots after;                 // slots after an accepted OK
    const char* message = nullptr;            // the one box the OK shows, if any
    msg::Kind kind = msg::Kind::Error;        // its kind: Error refuses, Info goes on
};

class FlashLvr : public DialogTest {
protected:
    // Opens the model's dialog through the option command, looks, acts, presses OK
    // and, when the OK is refused, Cancel. Returns whether the OK was refused.
    bool run(Model model, const std::vector<Act>& acts, const std::function<void(QWidget*)>& look = {}) {
        // The model has to be selected first, because the option command opens the dialog of
        // whichever model is selected at that moment.
        testing_support::select_model(model);
        bool refused = false;
        // The script is queued before the command that shows the dialog, and script_done checks
        // afterwards that it was used. look runs before any act, so it sees only the state built
        // from the stored slots.
        on_modal([&](QWidget* w) {
            if (look) look(w);
            // An act with text is typed, even though its item stays kClick. An act with an item is
            // chosen. An act with neither is a click on the named control.
            for (const Act& a : acts) {
                if (a.text)
                    type(w, a.name, QString::fromUtf8(a.text));
                else if (a.item != kClick)
                    choose(w, a.name, a.item == kNoItem ? -1 : a.item);
                else
                    click(w, a.name);
            }
            click(w, "OK");
            // A refused OK leaves the dialog on screen, so its visibility right after the click is
            // the refusal signal. Cancel then closes it so the scripted dialog still ends.
            refused = w->isVisible();
            if (refused) click(w, "CANCLE");
        });
        roads::option_command();
        EXPECT_TRUE(script_done());
        return refused;
    }

    // Runs one table row. It resets the slots, the file buffer and the download targets, runs the
    // acts, and checks the message box. It then checks either the bytes the capture saw (refused)
    // or the placed bytes and the stored slots (accepted).
    void check_case(const Case& c) {
        SCOPED_TRACE(c.what);
        // All slots are emptied first, so a row's given slots are the only stored values. A row
        // that names no slot tests the empty-slot defaults.
        fill_slots("");
        for (auto [k, v] : c.given) slot_named(k) = v;
        // Every byte starts at 0xFF, so a byte the dialog does not write reads back as 0xFF. The
        // "untouched" entries in the tables, such as CO31, rely on this.
        ws().file_buf.fill(0xFF);
        // Flash only, eeprom off and the bootloader flag kept. Each row then starts from the same
        // targets, whatever the MTP_MODE choice of the previous row set.
        set_download_targets({.flash = true, .eeprom = false, .bootloader = ws().targets.bootloader});
        // Snapshots for the refused path, which must find the buffer and both slot arrays exactly
        // as they were before the dialog opened.
        const Image before = ws().file_buf;
        const auto locks_before = ws().lock_message;
        const auto pages_before = ws().page_message;
        // While guard lives, message boxes go to seen, and so do the option bytes and target byte
        // that OK builds. Everything else in the row reads from seen.
        Capturing seen;
        msg::ScopedBackend guard(&seen);
        const bool refused = run(c.model, c.acts);
        if (c.message) {
            // ASSERT ends the row when the count is not one, so shown[0] is read only when exactly
            // one box appeared.
            ASSERT_EQ(seen.shown.size(), 1u);
            EXPECT_EQ(seen.shown[0].text, c.message);
            EXPECT_EQ(seen.shown[0].kind, c.kind);
            EXPECT_EQ(seen.shown[0].buttons, msg::Buttons::Ok);
        } else {
            // The streamed text is built only when the expectation fails, that is only when shown
            // is not empty, so front() names the unexpected box.
            EXPECT_TRUE(seen.shown.empty()) << seen.shown.front().text;
        }
        // An Info box lets OK go on, so only an Error message means refusal. The kAdvise27 rows,
        // for example, show a box yet still store their choices.
        const bool should_refuse = c.message && c.kind == msg::Kind::Error;
        EXPECT_EQ(refused, should_refuse);
        if (refused) {
            // The bytes OK had built; then everything as it was when the dialog opened.
            ASSERT_TRUE(seen.option.has_value());
            // Refused rows read the bytes from the capture, since nothing reaches the file buffer.
            // k is the CO index into that array.
            for (auto [k, v] : c.bytes) EXPECT_EQ((*seen.option)[static_cast<size_t>(k)], v) << "CO" << k;
            if (c.target >= 0) { EXPECT_EQ(seen.target, c.target); }
            EXPECT_TRUE(ws().file_buf == before);
            EXPECT_EQ(ws().lock_message, locks_before);
            EXPECT_EQ(ws().page_message, pages_before);
            return;
        }
        // An accepted row must find each listed byte at the same value in both area and copy.
        for (auto [k, v] : c.bytes) {
            EXPECT_EQ(area(k), v) << "CO" << k;
            EXPECT_EQ(copy(k), v) << "copy CO" << k;
        }
        if (c.target >= 0) { EXPECT_EQ(target_byte(), c.target); }
        // Only the named slots are checked. A row lists the slots its acts change, or the slots OK
        // fills in from the defaults.
        for (auto [k, v] : c.after) EXPECT_EQ(slot_named(k), v) << k;
    }
};

// Bytes first .. last all at value.
Bytes run_of(int first, int last, uint8_t value) {
    // Inclusive at both ends: run_of(22, 31, 0xFF) gives ten pairs. A first index greater than the
    // last gives an empty list.
    Bytes out;
    for (int k = first; k <= last; ++k) out.push_back({k, value});
    return out;
}
// a is taken by value, so the caller's list stays as it was. The result is a followed by b.
Bytes join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- divider-bound LVR (QX63F4823, QX63F4828, QX9553)

const char kOnly41[] = "错误：当前配置下LVR仅支持4.1V,请重新选择LVR或分频！详见用户手册";
// The doubled backslash in the source stores a single backslash in the text.
// RefusalTextsKeepTheirBackslashes counts these.
const char kOnly27[] = "错误：当前配置下LVR仅支持2.7\\4.1V,请重新选择LVR或分频！详见用户手册";
const char kOnly20[] = "错误：当前配置下LVR仅支持2.0\\2.7\\4.1V,请重新选择LVR或分频！详见用户手册";

// CO3..CO5 fixed, CO6..CO31 untouched.
const Bytes k4823Tail = {{3, 0x00}, {4, 0x17}, {5, 0x1F}, {6, 0xFF}, {20, 0xFF}, {31, 0xFF}};

// In these rows CO2 packs both lists. Its low three bits follow the FCPUS item: 0x78 to 0x7C for
// items 0 to 4 at the 1.8V default. Its upper bits follow LVRVS: 0x18, 0x48, 0x68 and 0x78 for
// items 0 to 3 at FHOSC/2. The refusal rule the rows show: FHOSC/2 takes only 4.1V, FHOSC/4 takes
// 2.7V or higher, FHOSC/8 and FHOSC/16 take 2.0V or higher, and FHOSC/32 also takes 1.8V.
const Case k4823[] = {
    {"nothing stored: every default", Model::QX63F4823, {}, {},
     {{0, 0xFF}, {1, 0x06}, {2, 0x7D}, {3, 0x00}, {4, 0x17}, {5, 0x1F}, {6, 0xFF}, {20, 0xFF}, {31, 0xFF}}, 0xFD,
     {{"lock9", "2"}, {"lock10", "2"}, {"lock11", "2"}, {"lock12", "2"}, {"lock13", "3"}, {"lock14", "4"},
      {"lock15", "2"}, {"page0", "2"}, {"page3", "6"}, {"page4", "2"}, {"page5", "8"}, {"freq", "1"}}},
    {"every slot 1, 4.1V", Model::QX63F4828,
     {{"lock9", "1"}, {"lock10", "1"}, {"lock11", "1"}, {"lock12", "1"}, {"lock13", "1"}, {"lock14", "1"},
      {"lock15", "1"}, {"page0", "1"}, {"page3", "1"}, {"page4", "1"}, {"page5", "2"}, {"freq", "3"}},
     {},
     {{0, 0x00}, {1, 0x00}, {2, 0x10}, {3, 0x00}, {4, 0x17}, {5, 0x1F}, {6, 0xFF}}, 0xFF,
     {{"lock9", "1"}, {"lock13", "1"}, {"lock14", "1"}, {"page3", "1"}, {"page5", "2"}, {"freq", "3"}}},
    {"user choices, EEPROM only", Model::QX9553, {},
     {{"ENCR_0"}, {"DBGPIN0_0"}, {"RSTEN_0"}, {"WDTM_01"}, {"SPDS_0"}, {"LVRMD_0"}, {"MTP_MODE", 1}},
     {{0, 0xD4}, {1, 0x04}, {2, 0x75}}, 0xFE,
     {{"lock9", "1"}, {"lock10", "1"}, {"lock11", "2"}, {"lock12", "1"}, {"lock13", "2"}, {"lock15", "1"},
      {"page0", "2"}, {"page4", "1"}, {"freq", "2"}}},
    {"WDT 256ms: CO0 bit 6 clear, bit 7 set, CO1 bit 0 clear", Model::QX63F4823, {}, {{"WDTT", 2}},
     {{0, 0xBF}, {1, 0x06}}, -1, {{"lock14", "3"}}},
    {"WDT 64ms", Model::QX63F4823, {}, {{"WDTT", 1}}, {{0, 0x7F}, {1, 0x06}}, -1, {{"lock14", "2"}}},
    // A list without a selection is judged and stored as what the dialog opened
    // again shows: the kept slot's item, or the item OK stores.
    {"WDT time without a selection: the 1024ms the kept slot shows", Model::QX63F4823, {{"lock14", "x"}},
     {{"WDTT", kNoItem}}, {{0, 0xFF}, {1, 0x06}}, -1, {{"lock14", "4"}}},
    {"voltage without a selection: the 1.8V OK stores, refused with FHOSC/2", Model::QX63F4823, {},
     {{"FCPUS", 0}, {"LVRVS", kNoItem}}, {{2, 0x78}}, -1, {}, kOnly41},
    {"typed voltage: the 1.8V OK stores, refused with FHOSC/2", Model::QX63F4823, {},
     {{"FCPUS", 0}, {"LVRVS", kClick, "2.9V"}}, {{2, 0x78}}, -1, {}, kOnly41},
    {"divider without a selection: FHOSC/64", Model::QX63F4823, {{"page3", "2"}}, {{"FCPUS", kNoItem}},
     {{2, 0x7D}}, -1, {{"page3", "6"}}},
    {"FHOSC/2 with 4.1V accepted", Model::QX63F4823, {}, {{"FCPUS", 0}, {"LVRVS", 0}}, join({{2, 0x18}}, k4823Tail),
     0xFD, {{"page3", "1"}, {"page5", "2"}}},
    {"FHOSC/2 with 2.7V refused", Model::QX63F4823, {}, {{"FCPUS", 0}, {"LVRVS", 1}}, join({{2, 0x48}}, k4823Tail),
     0xFD, {}, kOnly41},
    {"FHOSC/2 with 2.0V refused", Model::QX63F4828, {}, {{"FCPUS", 0}, {"LVRVS", 2}}, {{2, 0x68}}, -1, {}, kOnly41},
    {"FHOSC/2 with 1.8V refused", Model::QX9553, {}, {{"FCPUS", 0}}, {{2, 0x78}}, -1, {}, kOnly41},
    {"FHOSC/4 with 2.7V accepted", Model::QX63F4823, {}, {{"FCPUS", 1}, {"LVRVS", 1}}, {{2, 0x49}}, -1,
     {{"page3", "2"}, {"page5", "5"}}},
    {"FHOSC/4 with 2.0V refused", Model::QX63F4823, {}, {{"FCPUS", 1}, {"LVRVS", 2}}, {{2, 0x69}}, -1, {}, kOnly27},
    {"FHOSC/4 with 1.8V refused", Model::QX9553, {}, {{"FCPUS", 1}}, {{2, 0x79}}, -1, {}, kOnly27},
    {"FHOSC/8 with 2.0V accepted", Model::QX63F4823, {}, {{"FCPUS", 2}, {"LVRVS", 2}}, {{2, 0x6A}}, -1,
     {{"page3", "3"}, {"page5", "7"}}},
    {"FHOSC/8 with 1.8V refused", Model::QX63F4828, {}, {{"FCPUS", 2}}, {{2, 0x7A}}, -1, {}, kOnly20},
    {"FHOSC/16 with 2.0V accepted", Model::QX63F4823, {}, {{"FCPUS", 3}, {"LVRVS", 2}}, {{2, 0x6B}}, -1,
     {{"page3", "4"}}},
    {"FHOSC/16 with 1.8V refused", Model::QX63F4823, {}, {{"FCPUS", 3}, {"LVRVS", 3}}, {{2, 0x7B}}, -1, {}, kOnly20},
    {"FHOSC/32 with 1.8V accepted", Model::QX63F4823, {}, {{"FCPUS", 4}, {"LVRVS", 3}}, {{2, 0x7C}}, -1,
     {{"page3", "5"}, {"page5", "8"}}},
};

// Three models share one table, so a rule broken for one of them fails under that row's trace
// text. page3 stores the FCPUS item plus one (item 4 gives "5"). page5 stores "2", "5", "7" and
// "8" for the four voltages.
TEST_F(FlashLvr, DividerBoundLvr) {
    for (const Case& c : k4823) check_case(c);
}

// The texts keep their backslashes between voltages and the ASCII comma before 请.
TEST_F(FlashLvr, RefusalTextsKeepTheirBackslashes) {
    // Expected backslash counts are none, one and two, one between each pair of voltages in the
    // text.
    const std::pair<const char*, long> texts[] = {{kOnly41, 0}, {kOnly27, 1}, {kOnly20, 2}};
    for (auto [text, backslashes] : texts) {
        const std::string t = text;
        EXPECT_EQ(std::count(t.begin(), t.end(), '\\'), backslashes) << t;
        // The text must contain "V,请" with an ASCII comma; a full-width comma would not match.
        EXPECT_NE(t.find("V,请"), std::string::npos) << t;
    }
    EXPECT_NE(std::string(kOnly20).find("2.0\\2.7\\4.1V"), std::string::npos);
}

// Each combo shows the item one below its stored slot. lock14 "3" selects 256ms (item 2), page3
// "4" selects FHOSC/16 (item 3) and freq "2" selects EEPROM.
TEST_F(FlashLvr, DividerBoundLvrShowsStoredSlots) {
    fill_slots("");
    ws().lock_message[13] = "2";
    ws().lock_message[14] = "3";
    ws().lock_message[12] = "1";
    ws().page_message[3] = "4";
    ws().page_message[5] = "5";
    ws().freq_message = "2";
    run(Model::QX63F4828, {}, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63F4828"));
        EXPECT_TRUE(checked(w, "WDTM_01"));
        EXPECT_TRUE(checked(w, "RSTEN_0"));
        EXPECT_TRUE(checked(w, "ENCR_1"));
        EXPECT_EQ(find<QAbstractButton>(w, "RSTEN_1")->text(), QStringLiteral("1：P14为外部复位脚"));
        EXPECT_EQ(find<QAbstractButton>(w, "SPDS_0")->text(), QStringLiteral("0： 低速输出"));
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentText(), QStringLiteral("010：256ms "));
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentText(), QStringLiteral("011：FCPU=FHOSC/16"));
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentText(), QStringLiteral("100：2.7"));
        // The placeholder is what the list shows when no item is current, as after choose with
        // kNoItem.
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->placeholderText(), QStringLiteral("000：关闭（实际为POR=1.5V)"));
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentText(), QStringLiteral("EEPROM"));
    });
    // Slot texts outside the lists show the defaults, without a message.
    for (const char* nothing : {"", "READ ERROR", "9"}) {
        SCOPED_TRACE(nothing);
        fill_slots(nothing);
        // boxes keeps collecting across runs, so it is cleared for each text to tie any box to
        // this run.
        boxes.clear();
        run(Model::QX9553, {}, [](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 3);
            EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 5);
            EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentIndex(), 3);
            EXPECT_TRUE(checked(w, "WDTM_11"));
            EXPECT_TRUE(checked(w, "SMTS_1"));
            EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentText(), QStringLiteral("FLASH"));
        });
        // Reading an unusable slot must raise no message box.
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// ---- LVR advice (QX1102) and the shared QN1118 dialog

const char kAdvise27[] = "当前配置下LVR建议最低为2.7V，详见用户手册";
const char kAdvise20[] = "当前配置下LVR建议最低为2.0V，详见用户手册";
// Unlike the two advice texts, this one is an Error and refuses OK. Only the dialog shared by
// three models uses it.
const char kLowest20[] = "错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册";
constexpr msg::Kind kInfo = msg::Kind::Info;

// QX1102's fixed bytes CO0..CO3 and CO7..CO21, and CO22..CO31 untouched.
const Bytes k1102Fixed = join(join({{0, 0x07}, {1, 0x00}, {2, 0x1F}, {3, 0x00}, {7, 0x00}, {8, 0x0B}, {9, 0x13},
                                    {10, 0x0F}, {11, 0x00}, {12, 0xFF}, {13, 0x0F}, {14, 0x7F}, {15, 0x1F},
                                    {16, 0x7F}, {17, 0x00}, {18, 0x7F}, {19, 0x00}, {20, 0x7F}, {21, 0x00}},
                                   run_of(22, 31, 0xFF)),
                              {});
// QN1118's zero bytes CO0..CO5 and CO9..CO11, and CO12..CO31 untouched.
const Bytes k1118Fixed = join(join(run_of(0, 5, 0x00), run_of(9, 11, 0x00)), run_of(12, 31, 0xFF));

// In the 1102 rows CO6 packs FCPUS in its low bits and LVRVS above them. 0x89 is LVRVS item 7 at
// FHOSC/4, and 0xE9 is the default item 13 at FHOSC/4. The advice rule: FHOSC/4 notes anything
// below 2.7V, FHOSC/8 and FHOSC/16 note 1.8V, and FHOSC/32 and FHOSC/256 note nothing. In the
// shared-dialog rows only FHOSC/2 with 1.8V refuses, and a voltage list with no item is judged as
// 1.8V.
const Case kAdvice[] = {
    {"1102 nothing stored: every default, no note", Model::QX1102, {}, {},
     join(k1102Fixed, {{4, 0xFF}, {5, 0x03}, {6, 0xEF}}), 0xFD,
     {{"lock8", "2"}, {"lock9", "2"}, {"lock10", "2"}, {"lock11", "2"}, {"lock12", "3"}, {"lock13", "6"},
      {"lock14", "2"}, {"lock15", "7"}, {"page1", "2"}, {"page2", "14"}, {"page3", "FF"}, {"page4", "FF"},
      {"freq", "1"}}},
    {"1102 user choices, flash and EEPROM", Model::QX1102, {{"page3", "12"}, {"page4", ""}},
     {{"ENCR_0"}, {"DBGPIN1_0"}, {"WDTM_00"}, {"SPDS_0"}, {"LVRMD_0"}, {"MTP_MODE", 2}},
     join(k1102Fixed, {{4, 0xCA}, {5, 0x01}, {6, 0xE7}}), 0xFF,
     {{"lock8", "1"}, {"lock9", "2"}, {"lock10", "1"}, {"lock12", "1"}, {"lock14", "1"}, {"page1", "1"},
      {"page3", "FF"}, {"page4", "FF"}, {"freq", "3"}}},
    {"1102 WDT 1024ms: CO4 bit 6 set, bit 7 clear, CO5 bit 0 set", Model::QX1102, {}, {{"WDTT", 3}},
     {{4, 0x7F}, {5, 0x03}}, -1, {{"lock13", "4"}}},
    {"1102 WDT 16ms", Model::QX1102, {}, {{"WDTT", 0}}, {{4, 0x7F}, {5, 0x02}}, -1, {{"lock13", "1"}}},
    {"1102 WDT time without a selection: the item the kept slot shows", Model::QX1102, {{"lock13", "x"}},
     {{"WDTT", kNoItem}}, {{4, 0xFF}, {5, 0x03}}, -1, {{"lock13", "6"}}},
    {"1102 FHOSC/4 with 2.7V: no note", Model::QX1102, {}, {{"FCPUS", 0}, {"LVRVS", 7}}, {{6, 0x89}}, -1,
     {{"lock15", "1"}, {"page2", "8"}}},
    {"1102 FHOSC/4 with 2.6V: the 2.7V note, stored as chosen", Model::QX1102, {}, {{"FCPUS", 0}, {"LVRVS", 8}},
     join(k1102Fixed, {{6, 0x99}}), 0xFD, {{"lock15", "1"}, {"page2", "9"}}, kAdvise27, kInfo},
    {"1102 FHOSC/4 with 1.8V: the 2.7V note only", Model::QX1102, {}, {{"FCPUS", 0}}, {{6, 0xE9}}, -1,
     {{"page2", "14"}}, kAdvise27, kInfo},
    {"1102 FHOSC/8 with 2.0V: no note", Model::QX1102, {}, {{"FCPUS", 1}, {"LVRVS", 12}}, {{6, 0xDA}}, -1,
     {{"lock15", "2"}, {"page2", "13"}}},
    {"1102 FHOSC/8 with 1.8V: the 2.0V note", Model::QX1102, {}, {{"FCPUS", 1}}, {{6, 0xEA}}, -1, {}, kAdvise20,
     kInfo},
    {"1102 FHOSC/16 with 1.8V: the 2.0V note", Model::QX1102, {}, {{"FCPUS", 2}}, {{6, 0xEB}}, -1, {}, kAdvise20,
     kInfo},
    {"1102 FHOSC/32 with 1.8V: no note", Model::QX1102, {}, {{"FCPUS", 3}}, {{6, 0xEC}}, -1, {{"lock15", "4"}}},
    {"1102 divider without a selection: FHOSC/256, no note", Model::QX1102, {}, {{"FCPUS", kNoItem}, {"LVRVS", 8}},
     {{6, 0x9F}}, -1, {{"lock15", "7"}}},

    {"1118 nothing stored: voltage without an item, 1.8V and no check", Model::QN1118, {}, {},
     join(k1118Fixed, {{6, 0xE1}, {7, 0x17}, {8, 0x7B}}), 0xFD,
     {{"lock8", "2"}, {"lock12", "2"}, {"lock13", "3"}, {"lock14", "8"}, {"page2", "4"}, {"page3", "2"},
      {"page4", "8"}, {"freq", "1"}}},
    {"1118 voltage without an item: the 1.8V OK stores, refused with FHOSC/2", Model::RHL54, {{"page4", ""}},
     {{"FCPUS", 0}}, {{8, 0x78}}, -1, {}, kLowest20},
    {"1118 FHOSC/2 with 1.8V refused", Model::QN1118, {}, {{"FCPUS", 0}, {"LVRVS", 2}},
     join(k1118Fixed, {{8, 0x78}}), 0xFD, {}, kLowest20},
    {"1118 FHOSC/2 with 2.0V accepted", Model::RHL57, {}, {{"FCPUS", 0}, {"LVRVS", 1}}, {{8, 0x68}}, -1,
     {{"page4", "7"}}},
    {"1118 FHOSC/4 with 1.8V accepted", Model::QN1118, {}, {{"FCPUS", 1}, {"LVRVS", 2}}, {{8, 0x79}}, -1,
     {{"page2", "2"}, {"page4", "8"}}},
    {"1118 16ms, WDT on, encrypted", Model::QN1118, {{"lock12", "1"}},
     {{"WDTT", 7}, {"WDTM_11"}, {"ENCR_1"}, {"LVRMD_0"}},
     {{6, 0xE1}, {7, 0x17}, {8, 0x73}}, -1, {{"lock12", "2"}, {"lock14", "8"}, {"page3", "1"}}},
    {"1118 16ms, not encrypted", Model::QN1118, {}, {{"WDTT", 7}, {"ENCR_0"}}, {{6, 0xE0}, {7, 0x17}}, -1,
     {{"lock8", "1"}}},
    {"1118 8192ms", Model::QN1118, {}, {{"WDTT", 0}}, {{6, 0x61}, {7, 0x14}}, -1, {{"lock14", "1"}}},
    {"1118 1024ms, WDT off in low power", Model::QN1118, {}, {{"WDTT", 3}, {"WDTM_01"}}, {{6, 0xA1}, {7, 0x15}},
     -1, {{"lock13", "2"}, {"lock14", "4"}}},
    {"1118 WDT time without a selection: the item the kept slot shows", Model::QN1118, {{"lock14", "x"}},
     {{"WDTT", kNoItem}}, {{6, 0xE1}, {7, 0x17}}, -1, {{"lock14", "8"}}},
};

// check_case expects the Info note in seen but does not count it as a refusal, so those rows still
// check placed bytes and stored slots.
TEST_F(FlashLvr, LvrAdviceAndSharedQN1118) {
    for (const Case& c : kAdvice) check_case(c);
}

// In the 1102 dialog, lock13 "5" shows WDTT item 4, lock15 "3" shows FHOSC/16 (item 2), page2 "12"
// shows LVRVS item 11 and freq "3" shows flash plus EEPROM.
TEST_F(FlashLvr, AdviceAndQN1118ShowStoredSlots) {
    fill_slots("");
    ws().lock_message[13] = "5";
    ws().lock_message[15] = "3";
    ws().page_message[2] = "12";
    ws().freq_message = "3";
    run(Model::QX1102, {}, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX1102"));
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentText(), QStringLiteral("110：2048ms"));
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentText(), QStringLiteral("011：FCPU=FHOSC/16"));
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentText(), QStringLiteral("1100：LVR电压=2.2V "));
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentText(), QStringLiteral("FLASH+EEPROM"));
        EXPECT_EQ(find<QAbstractButton>(w, "RSTEN_0")->text(), QStringLiteral("0：P24为输入/输出脚"));
        EXPECT_EQ(find<QAbstractButton>(w, "WDTM_01")->text(), QStringLiteral("WDT低功耗模式下关闭"));
        EXPECT_TRUE(checked(w, "WDTM_11"));
    });
    fill_slots("");
    ws().page_message[4] = "7";
    ws().page_message[2] = "1";
    ws().lock_message[14] = "4";
    // With this model selected, the shared dialog reads page4 "7", page2 "1" and lock14 "4". That
    // gives 2.0V, FHOSC/2 and 1024ms.
    run(Model::RHL54, {}, [](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentText(), QStringLiteral("110：LVR电压=2.0V"));
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentText(), QStringLiteral("000：Fsys=FHOSC/2"));
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentText(), QStringLiteral("011：1024m"));
    });
    // Other texts: the defaults, and no voltage item at all.
    for (const char* nothing : {"", "READ ERROR", "99"}) {
        SCOPED_TRACE(nothing);
        fill_slots(nothing);
        boxes.clear();
        run(Model::QN1118, {}, [](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentIndex(), -1);
            EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 3);
            EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 7);
            EXPECT_TRUE(checked(w, "ENCR_1"));
            EXPECT_TRUE(checked(w, "LVRMD_1"));
        });
        // The slots are refilled because the first run's accepted OK wrote its defaults into them.
        fill_slots(nothing);
        run(Model::QX1102, {}, [](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, "LVRVS")->currentIndex(), 13);
            EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 6);
            EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 5);
        });
        // The check covers both runs, since boxes was cleared only once per text.
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// ---- analog calibration trims (J655)

// Fixed bytes of every J655 OK, and CO30..CO31 untouched.
const Bytes kJ655Fixed = {{1, 0x00}, {3, 0x00}, {4, 0x00}, {5, 0x00}, {10, 0x00}, {11, 0x00}, {21, 0x00},
                          {30, 0xFF}, {31, 0xFF}};
// Every trim typed as its form text.
const std::vector<Act> kFormTrims = {{"PTIME", kClick, "FF"},   {"ETIME", kClick, "FF"},  {"HIRCCAL", kClick, "FFF"},
                                     {"LVRCAL", kClick, "F"},    {"DISCICAL", kClick, "FF"}, {"ADVCAL", kClick, "FF"},
                                     {"CPVCAL", kClick, "FF"},   {"LDOCAL", kClick, "F"},  {"LIRCCAL", kClick, "FF"},
                                     {"TSVCAL", kClick, "FF"},   {"SCCICAL", kClick, "FF"}, {"TSBASE", kClick, "FF"}};

// The trim rows show how typed hex becomes bytes. PTIME keeps five bits: "123" gives 0x03 and "FF"
// gives 0x1F. LDOCAL keeps four bits ("A7" gives 0x07) and SCCICAL five ("E5" gives 0x05). LIRCCAL
// and TSVCAL keep the whole low byte ("123" gives 0x23). HIRCCAL splits over two bytes. CO16 is
// the value of the last two characters. CO17 is bit 0 of the third-last character, or of the first
// character when fewer are typed. So "1A5" gives 0xA5 and 0x01, and "5" gives 0x05 and 0x01.
const Case kJ655[] = {
    {"empty slots: every default, empty trims", Model::J655, {}, {},
     join(kJ655Fixed, {{0, 0x07}, {2, 0x1F}, {6, 0xFD}, {7, 0x77}, {8, 0x7F}, {9, 0x3F}, {12, 0x0F}, {13, 0x03},
                       {14, 0x00}, {15, 0x00}, {16, 0x00}, {17, 0x00}, {18, 0x00}, {19, 0x00}, {20, 0xFC},
                       {22, 0x00}, {23, 0x00}, {24, 0x03}, {25, 0x00}, {26, 0x00}, {27, 0x00}, {28, 0x00},
                       {29, 0x00}}),
     0xFD,
     {{"lock0", "2"}, {"lock7", "2"}, {"lock8", "2"}, {"lock9", ""}, {"lock13", "3"}, {"lock14", "8"},
      {"page5", "4"}, {"page2", "8"}, {"page4", "8"}, {"info14", "16"}, {"info0", "4"}, {"page10", "9"},
      {"page11", "2"}, {"temp0", "2"}, {"info4", "4"}, {"info8", "4"}, {"page12", ""}, {"page14", ""},
      {"info13", ""}, {"freq", "1"}}},
    {"every trim at its form text", Model::J655, {}, kFormTrims,
     {{14, 0x1F}, {15, 0x1F}, {16, 0xFF}, {17, 0x01}, {18, 0x0F}, {19, 0x7F}, {22, 0x7F}, {23, 0x7F}, {25, 0x0F},
      {26, 0xFF}, {27, 0xFF}, {28, 0x1F}, {29, 0xFF}},
     -1, {{"page12", "FF"}, {"page14", "FFF"}, {"page15", "F"}, {"info9", "F"}, {"info13", "FF"}}},
    {"HIRCCAL 1A5", Model::J655, {}, {{"HIRCCAL", kClick, "1A5"}}, {{16, 0xA5}, {17, 0x01}}, -1,
     {{"page14", "1A5"}}},
    {"HIRCCAL 0A5", Model::J655, {}, {{"HIRCCAL", kClick, "0A5"}}, {{16, 0xA5}, {17, 0x00}}, -1,
     {{"page14", "0A5"}}},
    {"HIRCCAL A5: bit 8 is bit 0 of A", Model::J655, {}, {{"HIRCCAL", kClick, "A5"}}, {{16, 0xA5}, {17, 0x00}}, -1,
     {{"page14", "A5"}}},
    {"HIRCCAL B5: bit 8 is bit 0 of B", Model::J655, {}, {{"HIRCCAL", kClick, "B5"}}, {{16, 0xB5}, {17, 0x01}}, -1,
     {{"page14", "B5"}}},
    {"HIRCCAL 5: the one character gives both parts (0x105)", Model::J655, {}, {{"HIRCCAL", kClick, "5"}},
     {{16, 0x05}, {17, 0x01}}, -1, {{"page14", "5"}}},
    {"HIRCCAL 4: 0x004", Model::J655, {}, {{"HIRCCAL", kClick, "4"}}, {{16, 0x04}, {17, 0x00}}, -1, {}},
    {"HIRCCAL 2FA5: only the last three characters count", Model::J655, {}, {{"HIRCCAL", kClick, "2FA5"}},
     {{16, 0xA5}, {17, 0x01}}, -1, {{"page14", "2FA5"}}},
    {"trims: higher digits dropped, whole bytes unmasked, a non-digit by strtohex", Model::J655, {},
     {{"PTIME", kClick, "123"}, {"ETIME", kClick, "3F"}, {"LIRCCAL", kClick, "123"}, {"TSVCAL", kClick, "80"},
      {"ADVCAL", kClick, "G"}, {"SCCICAL", kClick, "E5"}, {"LDOCAL", kClick, "A7"}, {"TSBASE", kClick, ""}},
     {{14, 0x03}, {15, 0x1F}, {26, 0x23}, {27, 0x80}, {22, 0x10}, {28, 0x05}, {25, 0x07}, {29, 0x00}}, -1,
     {{"page12", "123"}, {"info10", "123"}, {"info6", "G"}, {"info13", ""}}},
    {"analog output: others", Model::J655, {{"page10", "3"}}, {{"VOUTS", 8}}, {{12, 0x0F}}, -1, {{"page10", "9"}}},
    {"analog output: DISC", Model::J655, {}, {{"VOUTS", 7}}, {{12, 0x07}}, -1, {{"page10", "8"}}},
    {"DLVR off with LDO 2.4V", Model::J655, {}, {{"DLVRVS", 0}, {"LDOVS", 3}}, {{9, 0x30}}, -1,
     {{"info14", "1"}, {"info0", "4"}}},
    {"DLVR 1.50V with LDO 1.8V", Model::J655, {}, {{"DLVRVS", 10}, {"LDOVS", 1}}, {{9, 0x1A}}, -1,
     {{"info14", "11"}, {"info0", "2"}}},
    {"WDT time without a selection: the item the kept slot shows", Model::J655, {{"lock14", "x"}},
     {{"WDTT", kNoItem}, {"WDTM_00"}}, {{6, 0x9D}, {7, 0x77}}, -1, {{"lock14", "8"}, {"lock13", "1"}}},
    {"typed WDT time: the item the kept slot shows", Model::J655, {{"lock14", "x"}},
     {{"WDTT", kClick, "5ms"}, {"WDTM_00"}}, {{6, 0x9D}, {7, 0x77}}, -1, {{"lock14", "8"}, {"lock13", "1"}}},
    {"other lists without a selection write their last items", Model::J655, {{"page2", "1"}, {"page4", "1"}},
     {{"FCPUS", kNoItem}, {"LVRVS", kNoItem}, {"VOUTS", kNoItem}, {"DLVRVS", kNoItem}, {"SCCIBNS", kNoItem}},
     {{8, 0x7F}, {9, 0x3F}, {12, 0x0F}, {24, 0x03}}, -1,
     {{"page2", "8"}, {"page4", "8"}, {"page10", "9"}, {"info14", "16"}, {"info8", "4"}}},
    {"user choices, EEPROM only", Model::J655, {},
     {{"COPTVS_0"}, {"PAGE_0"}, {"IORD_0"}, {"ENCR_0"}, {"DBGPIN1_0"}, {"WDTM_01"}, {"WDTT", 2}, {"SPDS_0"},
      {"HIRCFS", 0}, {"FCPUS", 1}, {"LVRMD_0"}, {"LVRVS", 3}, {"CPEN_0"}, {"TSCHPCKS", 1}, {"DISCOAEN_0"},
      {"SCCIBNS", 0}, {"STBLDO_0"}, {"MTP_MODE", 1}},
     join(kJ655Fixed, {{0, 0x06}, {2, 0x16}, {6, 0x34}, {7, 0x11}, {8, 0x31}, {13, 0x01}, {20, 0x38}, {24, 0x00}}),
     0xFE,
     {{"lock0", "1"}, {"lock1", "2"}, {"lock3", "1"}, {"lock6", "1"}, {"lock8", "1"}, {"lock10", "2"},
      {"lock11", "1"}, {"lock13", "2"}, {"lock14", "3"}, {"lock15", "1"}, {"page1", "2"}, {"page5", "1"},
      {"page2", "2"}, {"page3", "1"}, {"page4", "4"}, {"info1", "1"}, {"info2", "2"}, {"info4", "2"},
      {"info5", "1"}, {"info8", "1"}, {"temp0", "1"}, {"freq", "2"}}},
};

// CO9 holds DLVRVS in its low four bits and LDOVS above them. Item 10 with LDOVS item 1 gives
// 0x1A, item 0 with item 3 gives 0x30, and the defaults give 0x3F. info14 and info0 store each
// item plus one.
TEST_F(FlashLvr, AnalogCalibrationTrims) {
    for (const Case& c : kJ655) check_case(c);
}

// An empty trim slot shows an empty edit, and a slot text that is not hex, such as "xyz", is shown
// as stored. Combos map each slot one item down, so lock14 "4" shows 1024ms and info14 "11" shows
// DLVRVS item 10.
TEST_F(FlashLvr, TrimsShowTheirSlotsOrTheirFormTexts) {
    fill_slots("");
    ws().page_message[14] = "1A5";
    ws().info_message[13] = "xyz";
    ws().page_message[13] = "";
    ws().lock_message[14] = "4";
    ws().info_message[14] = "11";
    ws().page_message[10] = "9";
    ws().temp_message[0] = "1";
    run(Model::J655, {}, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 J655"));
        EXPECT_EQ(find<QLineEdit>(w, "HIRCCAL")->text(), QStringLiteral("1A5"));
        EXPECT_EQ(find<QLineEdit>(w, "TSBASE")->text(), QStringLiteral("xyz"));
        EXPECT_EQ(find<QLineEdit>(w, "ETIME")->text(), QString());
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentText(), QStringLiteral("011：1024m"));
        EXPECT_EQ(find<QComboBox>(w, "DLVRVS")->currentText(), QStringLiteral("1010：DLVR电压=1.50V"));
        EXPECT_EQ(find<QComboBox>(w, "VOUTS")->currentText(), QStringLiteral("其他：不输出"));
        EXPECT_EQ(find<QComboBox>(w, "LVRVS")->itemText(0), QStringLiteral("000：LVR关闭（POR电压=1.5V）"));
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->itemText(7), QStringLiteral("111：FCPU=FHOSC/256"));
        EXPECT_EQ(find<QComboBox>(w, "DLVRVS")->itemText(1), QStringLiteral("0001：DLVR电压=1.86V"));
        EXPECT_EQ(find<QComboBox>(w, "DLVRVS")->itemText(15), QStringLiteral("1111：DLVR电压=1.30V"));
        EXPECT_EQ(find<QAbstractButton>(w, "PAGE_0")->text(), QStringLiteral("0：8K * 16-16bit"));
        EXPECT_EQ(find<QAbstractButton>(w, "RSTEN_1")->text(), QStringLiteral("1：P02为外部复位脚"));
        EXPECT_TRUE(checked(w, "STBLDO_0"));
        EXPECT_TRUE(checked(w, "COPTVS_1"));
    });
    // Nothing stored (the first use of the model): the trims keep their form texts,
    // the lists and radios their defaults, and no message.
    fill_slots("READ ERROR");
    // "READ ERROR" in every slot counts as nothing stored. The trims show their form texts rather
    // than the empty text an empty slot gives.
    boxes.clear();
    run(Model::J655, {}, [](QWidget* w) {
        EXPECT_EQ(find<QLineEdit>(w, "PTIME")->text(), QStringLiteral("FF"));
        EXPECT_EQ(find<QLineEdit>(w, "HIRCCAL")->text(), QStringLiteral("FFF"));
        EXPECT_EQ(find<QLineEdit>(w, "LVRCAL")->text(), QStringLiteral("F"));
        EXPECT_EQ(find<QLineEdit>(w, "LDOCAL")->text(), QStringLiteral("F"));
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 7);
        EXPECT_EQ(find<QComboBox>(w, "DLVRVS")->currentIndex(), 15);
        EXPECT_EQ(find<QComboBox>(w, "VOUTS")->currentIndex(), 8);
        EXPECT_TRUE(checked(w, "SWDMASK_1"));
    });
    EXPECT_TRUE(boxes.shown.empty());
    // The accepted OK then places the form texts: "FFF" gives 0xFF and 0x01, and "FF" gives 0x7F
    // for DISCICAL and 0xFF for LIRCCAL. The slots store the form texts too.
    EXPECT_EQ(area(16), 0xFF);
    EXPECT_EQ(area(17), 0x01);
    EXPECT_EQ(area(19), 0x7F);
    EXPECT_EQ(area(26), 0xFF);
    EXPECT_EQ(ws().page_message[14], "FFF");
    EXPECT_EQ(ws().info_message[9], "F");
}

// ---- both roads for every model served

struct Served {
    Model model;
    const char* object;
    const char* caption;
};

// One object name serves three models, each with its own caption. Both roads therefore check the
// object name and the caption separately.
const Served kServed[] = {
    {Model::QX63F4823, "frmCfgQX63F4823", "配置 QX63F4823"},
    {Model::QX63F4828, "frmCfgQX63F4828", "配置 QX63F4828"},
    {Model::QX9553, "frmCfgQX9553", "配置 QX9553"},
    {Model::QX1102, "frmCfgQX1102", "配置 QX1102"},
    {Model::QN1118, "frmCfgQN1118", "配置 QN1118"},
    {Model::RHL54, "frmCfgQN1118", "配置 RHL54"},
    {Model::RHL57, "frmCfgQN1118", "配置 RHL57"},
    {Model::J655, "frmCfgJ655", "配置 J655"},
};

// This is the option-command road: each model must open the dialog with this object name and
// caption.
TEST_F(FlashLvr, EveryModelOpensItsDialogOnTheOptionCommand) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        expect_option_command_opens(s.model, s.object, QString::fromUtf8(s.caption));
    }
}

using FlashLvrSelection = SelectionTest;

// Chip selection opens the model's dialog; its OK then places what the dialog builds.
TEST_F(FlashLvrSelection, ChipSelectionOpensTheDialogOfEachModel) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        // This is the chip-selection road. The same dialog must open, and its OK must place what
        // it builds.
        ASSERT_NO_FATAL_FAILURE(through_chip_selection(s.model, [&](QWidget* w) {
            EXPECT_EQ(w->objectName(), s.object);
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(s.caption));
            // MTP_MODE item 2 is chosen in every dialog, so the placed target byte must be 0xFF
            // and the eeprom download target must be switched on.
            choose(w, "MTP_MODE", 2);
            click(w, "OK");
            EXPECT_FALSE(w->isVisible());
            // A refused OK is cancelled so the loop can go on to the next model. The failed
            // EXPECT_FALSE has already recorded the refusal.
            if (w->isVisible()) click(w, "CANCLE");
        }));
        // The accepted OK also records the chosen model's name as the chip.
        EXPECT_EQ(ws().chip_message, model_name(s.model));
        EXPECT_EQ(target_byte(), 0xFF);
        EXPECT_TRUE(ws().targets.eeprom);
    }
}

} // namespace
