// Lock and page slot dialogs: option bytes and slots from the user's choices, show
// from the slots, and the clock/LVR combination checks.
#include "gui/option_roads.h"
#include "dialogs/lockpage/qx1184_dialog.h"
#include "dialogs/lockpage/qx63p0628_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace dialog_testing;

namespace {

// Fixture whose run() covers one visit to a lock and page dialog. The script is queued with
// on_modal before roads::option_command() opens the window, because the command does not return
// until that window is closed.
class LockPage : public DialogTest {
protected:
    // Opens the dialog of `model`, runs `act` on it, then presses OK (and Cancel
    // when the OK is refused: `refused` tells what happened).
    void run(Model model, const std::function<void(QWidget*)>& act, bool* refused = nullptr) {
        // The selected model decides which dialog the option command opens, so it has to be set
        // before the command runs.
        testing_support::select_model(model);
        // Every run starts from an image of 0xFF bytes, so bits the dialog leaves alone read as 1
        // and each case starts from the same bytes.
        ws().file_buf.fill(0xFF);
        // Empty lock slots keep texts stored by an earlier case in the same loop from reaching
        // what show restores.
        for (auto& t : ws().lock_message) t.clear();
        on_modal([&](QWidget* w) {
            act(w);
            click(w, "OK");
            // If the window is still visible after OK, the OK was refused: the dialog stayed open
            // instead of being accepted.
            const bool open = w->isVisible();
            if (refused) *refused = open;
            if (open) {
                // Gives a test the refused window to inspect before it is cancelled.
                after_refusal(w);
                // The refused window has to be closed, or the modal loop inside option_command
                // would never return.
                click(w, "CANCLE");
            }
        });
        roads::option_command();
        // Checks that the queued script was consumed by a modal window. A model that opened no
        // window fails here instead of passing silently.
        ASSERT_TRUE(script_done());
    }
    // The default hook does nothing, so run() simply cancels a refused dialog.
    std::function<void(QWidget*)> after_refusal = [](QWidget*) {};
};

// One golden row: the model, the object names clicked in order, the list items chosen, and the
// option bytes expected afterwards. Bytes that are not listed are not checked.
struct ByteCase {
    Model model;
    std::vector<const char*> clicks;
    std::vector<std::pair<const char*, int>> lists;
    std::vector<std::pair<int, uint8_t>> bytes;  // option byte -> expected
};

// Each row's choices must be accepted, and every listed option byte must come out the same in both
// the area and its copy.
TEST_F(LockPage, GoldenBytes) {
    const ByteCase cases[] = {
        // Defaults of the QX1184 pair except the lists; every fixed bit cleared.
        {Model::QX1184, {}, {{"VLVRS", 4}, {"WDTT", 0}, {"FCPUS", 3}, {"OSCM", 3}},
         {{0, 0xFD}, {1, 0xA5}, {2, 0xDF}, {3, 0xB8}, {4, 0xDF}, {5, 0x7F}, {6, 0xFF}, {7, 0x7B}, {9, 0xBF},
          {11, 0x7F}, {13, 0xBF}, {14, 0xFF}, {23, 0x7F}, {24, 0xFF}}},
        {Model::QX1193,
         {"PAGE_011", "WDTM_01", "RSTEN_0", "LVRSLP_0", "CLKSET_0", "ENCR_0", "P00RDS_0", "P06RDS_0"},
         {{"VLVRS", 0}, {"WDTT", 5}, {"FCPUS", 0}, {"OSCM", 0}},
         {{0, 0xFB}, {2, 0x11}, {3, 0x8F}, {4, 0xA6}, {5, 0x40}}},
        {Model::QX1184, {"PAGE_010", "WDTM_00"}, {{"OSCM", 2}, {"FCPUS", 0}, {"VLVRS", 0}},
         {{0, 0xFA}, {2, 0x9C}, {3, 0xA7}, {5, 0x75}}},
        // QX63P4898 set: ROM mode fixed at 101.
        {Model::QX63P4898, {"WDTM_00", "SMTVS_0", "P17URS_0"}, {{"VLVRS", 1}, {"WDTT", 0}, {"FCPUS", 0}},
         {{0, 0xFD}, {1, 0xA5}, {2, 0xBC}, {3, 0xBA}, {4, 0xA9}, {5, 0x7F}, {7, 0x7F}, {9, 0xBF}, {15, 0x7F},
          {23, 0xFF}}},
        {Model::QX1124, {"ENCR_0", "P16DRS_0"}, {{"VLVRS", 0}, {"WDTT", 3}, {"FCPUS", 4}},
         {{0, 0xFD}, {2, 0x9F}, {3, 0x9F}, {4, 0xEE}}},
        // QX63P0628: no ROM mode byte; speed on CO15 bits 1..0.
        {Model::QX63P0628, {"SPDS_0", "XTLEN_0", "SMTVS_0"}, {{"VLVRS", 0}, {"WDTT", 0}, {"FCPUS", 0}},
         {{0, 0xFF}, {1, 0xA5}, {2, 0x9F}, {3, 0xB8}, {4, 0xE0}, {15, 0x7C}, {23, 0x7F}}},
        {Model::QX63P0628C, {}, {{"VLVRS", 0}}, {{2, 0x9F}, {3, 0xBF}, {4, 0xFE}, {15, 0x7F}}},
    };
    for (const ByteCase& c : cases) {
        // Several rows share a model, so the trace shows the model number of the failing row.
        SCOPED_TRACE(static_cast<int>(c.model));
        // Starts as true, so a run whose script never reported back still fails the EXPECT_FALSE
        // below.
        bool refused = true;
        run(c.model,
            [&](QWidget* w) {
                // All clicks come first and list choices after them, in the row's order.
                for (const char* n : c.clicks) click(w, n);
                for (auto [n, i] : c.lists) choose(w, n, i);
            },
            &refused);
        // Every golden row is a combination that the OK checks accept.
        EXPECT_FALSE(refused);
        // Each listed byte is compared twice, once in the option area and once in its copy.
        for (auto [i, v] : c.bytes) {
            EXPECT_EQ(area(i), v) << "CO" << i;
            EXPECT_EQ(copy(i), v) << "copy CO" << i;
        }
    }
}

// Slots store the chosen list item as its 1-based number in text. VLVRS item 6 becomes "7" in slot
// 4 and OSCM item 1 becomes "2" in slot 14.
TEST_F(LockPage, SlotsTakeItemNumbers) {
    run(Model::QX1184, [](QWidget* w) {
        click(w, "PAGE_010");
        click(w, "LVRSLP_0");
        choose(w, "VLVRS", 6);
        choose(w, "OSCM", 1);
    });
    EXPECT_EQ(ws().lock_message[0], "2");
    EXPECT_EQ(ws().lock_message[1], "3");
    EXPECT_EQ(ws().lock_message[3], "1");
    EXPECT_EQ(ws().lock_message[4], "7");
    EXPECT_EQ(ws().lock_message[14], "2");
}

// The reverse direction: slot texts set before the dialog opens decide which radio is checked and
// which item is selected, and OK then writes them back.
TEST_F(LockPage, ShowFromSlots) {
    auto& s = ws();
    s.lock_message[0] = "1";
    s.lock_message[1] = "2";
    s.lock_message[2] = "x";
    s.lock_message[4] = "8";  // beyond the list: no selection
    // "6" in the FCPUS slot selects item 5, which is the item number minus one.
    s.lock_message[13] = "6";
    s.lock_message[7] = "3";
    s.page_message[0] = "5A";
    testing_support::select_model(Model::QX1193);
    on_modal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX1193"));
        EXPECT_TRUE(checked(w, "PAGE_011"));
        EXPECT_TRUE(checked(w, "WDTM_01"));
        EXPECT_TRUE(checked(w, "RSTEN_1"));
        // Slot 4 holds "8", which is beyond the list, so VLVRS opens with no selection.
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), -1);
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 5);
        EXPECT_EQ(find<QComboBox>(w, "XTDRVS")->currentIndex(), 2);
        // XTDRVS is hidden for this model but is still set from its slot.
        EXPECT_FALSE(find<QComboBox>(w, "XTDRVS")->isVisibleTo(w));
        // The OSCCAL field shows the page slot text exactly as stored.
        EXPECT_EQ(find<QLineEdit>(w, "OSCCAL")->text(), "5A");
        EXPECT_EQ(find<QAbstractButton>(w, "LVRSLP_0")->text(), QStringLiteral("LVR始终开启"));
        click(w, "OK");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    // Bits 6..4 of CO2 read back as 111 after OK.
    EXPECT_EQ(area(2) & 0x70, 0x70);
    EXPECT_EQ(s.lock_message[4], "8");    // a list without a selection leaves its slot
    // The unreadable "x" in slot 2 is replaced by "2" once OK writes the slots.
    EXPECT_EQ(s.lock_message[2], "2");
    EXPECT_EQ(s.page_message[0], "5A");
    EXPECT_EQ(area(14), 0xFF);
}

// A QX63P0628C FCPUS slot of "9" and an empty VLVRS slot both fall back to a default item: 6 and
// 4. The WDTT slot is not set here and shows item 5.
TEST_F(LockPage, FallbackItemsOf0628) {
    ws().lock_message[13] = "9";
    ws().lock_message[4] = "";
    testing_support::select_model(Model::QX63P0628C);
    on_modal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63P0628C"));
        EXPECT_EQ(find<QComboBox>(w, "FCPUS")->currentIndex(), 6);
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 4);
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), 5);
        // Cancel leaves the slots and bytes as they were, so only the shown state is tested.
        click(w, "CANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
}

// One combination row: the list items to choose, the expected message text and kind, and whether
// the OK is refused.
struct CheckCase {
    Model model;
    std::vector<std::pair<const char*, int>> lists;
    const char* text;  // nullptr: no message
    msg::Kind kind;
    bool refused;
};

TEST_F(LockPage, CombinationChecks) {
    // Messages shared by several models' rows.
    const char* lvr20 = "错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册";
    const char* lvr27 = "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册";
    const CheckCase cases[] = {
        {Model::QX1184, {{"OSCM", 2}, {"FCPUS", 5}, {"VLVRS", 0}}, "该时钟下，分频禁止选择2T！", msg::Kind::Error, true},
        {Model::QX1184, {{"OSCM", 1}, {"FCPUS", 5}, {"VLVRS", 6}}, "该分频下，建议LVR最低选择为2.0V！",
         msg::Kind::Warning, false},
        {Model::QX1184, {{"OSCM", 3}, {"FCPUS", 0}, {"VLVRS", 6}}, nullptr, msg::Kind::Warning, false},
        {Model::QX1184, {{"OSCM", 2}, {"FCPUS", 0}, {"VLVRS", 6}}, "该分频下，建议LVR最低选择为2.0V！",
         msg::Kind::Warning, false},
        {Model::QX1184, {{"OSCM", 0}, {"FCPUS", 0}, {"VLVRS", 1}}, "该分频下，建议LVR最低选择为3.0V！",
         msg::Kind::Warning, false},
        {Model::QX1193, {{"OSCM", 3}, {"FCPUS", 4}, {"VLVRS", 2}}, "该分频下，建议LVR最低选择为2.7V！",
         msg::Kind::Warning, false},
        {Model::QX63P4898, {{"VLVRS", 4}, {"FCPUS", 0}}, nullptr, msg::Kind::Error, false},
        {Model::QX63P4898, {{"VLVRS", 4}, {"FCPUS", 1}}, lvr20, msg::Kind::Error, true},
        {Model::QX63P0228, {{"VLVRS", 4}, {"FCPUS", 4}}, lvr27, msg::Kind::Error, true},
        {Model::QX63P0628, {{"VLVRS", 4}, {"FCPUS", 3}}, nullptr, msg::Kind::Error, false},
        {Model::QX63P0628, {{"VLVRS", 4}, {"FCPUS", 5}}, lvr20, msg::Kind::Error, true},
        {Model::QX63P0628, {{"VLVRS", 2}, {"FCPUS", 6}}, lvr27, msg::Kind::Error, true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        // Clears earlier boxes, so each row counts only its own messages.
        boxes.clear();
        bool refused = false;
        run(c.model, [&](QWidget* w) { for (auto [n, i] : c.lists) choose(w, n, i); }, &refused);
        EXPECT_EQ(refused, c.refused);
        // A row without text expects no box of any kind, not even a warning.
        if (!c.text) {
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        // Each row that does expect a message must show exactly one box.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
        EXPECT_EQ(boxes.shown[0].text, c.text);
        // A refused OK writes nothing, so CO2 keeps the 0xFF that run() filled it with.
        if (c.refused) { EXPECT_EQ(area(2), 0xFF); }  // nothing copied
    }
}

} // namespace
