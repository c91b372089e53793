// Lock and page slot dialogs of the QX1198 set and of QX63P2895: option bytes and
// slots from the user's choices, show from the slots, the crystal trim edit, and
// the LVR warnings and refusals.
#include "gui/option_roads.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <utility>
#include <vector>

using namespace dialog_testing;

namespace {

// One table row: a model, the choices made in its dialog before OK, and what OK must leave in the
// option bytes, the slots and the message boxes.
struct Case {
    // Passed to SCOPED_TRACE so a failure names its case.
    const char* label;
    Model model;
    // Widget names clicked, in this order, before any list is set.
    std::vector<const char*> clicks;
    // Combo box name and the item index given to choose().
    std::vector<std::pair<const char*, int>> lists;
    std::vector<std::pair<int, uint8_t>> bytes;  // option bytes; the others stay 0xFF
    // Slot index and the text it must hold after OK; slots not listed here are not checked.
    std::vector<std::pair<int, const char*>> locks;
    // Text of the one message box expected; nullptr means no box may be shown.
    const char* box = nullptr;
    // Checked only when box is set.
    msg::Kind kind = msg::Kind::Warning;
    // False means OK must leave the dialog open; it is then cancelled, every byte must stay 0xFF
    // and every slot must stay "READ ERROR".
    bool accepted = true;
    const char* trim = nullptr;  // typed into LXTCAL
};

// Fixed bits of the QX1198 body.
std::vector<std::pair<int, uint8_t>> body(std::vector<std::pair<int, uint8_t>> own) {
    // The fixed bytes come first and the case's own pairs are appended, so by the last-match rule
    // of the byte check an own pair at the same index would win. The QX63P2895 rows do not use
    // body() and list all of their bytes.
    std::vector<std::pair<int, uint8_t>> all{{1, 0xA5}, {7, 0xBF}, {9, 0x7F}, {11, 0xBF}, {13, 0x7F}, {15, 0xBF}};
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// Warning texts the case labels tie to 3.0V, 2.0V and 1.7V. The FCPUS choice and the VLVRS choice
// together decide which text is shown, or whether any is.
const char* const k30 = "警告：当前配置下建议选择不小于3.0V的LVR电压！详见用户手册";
const char* const k20 = "警告：当前配置下建议选择不小于2.0V的LVR电压！详见用户手册";
const char* const k17 = "警告：当前配置下建议选择不小于1.7V的LVR电压！详见用户手册";

// The refused QX63P2895 rows give empty byte and slot lists, so the check expects all 32 bytes at
// 0xFF.
const Case kCases[] = {
    {"QX1198 /2 with LVR off warns for 3.0V only",
     Model::QX1198,
     {},
     {{"WDTT", 5}, {"FCPUS", 5}, {"VLVRS", 7}},
     body({{0, 0xFA}, {2, 0x8F}, {3, 0xBF}, {4, 0x80}, {5, 0x7B}}),
     {{0, "3"}, {3, "3"}, {4, "2"}, {5, "2"}, {6, "8"}, {7, "6"}, {8, "6"}, {9, "2"}, {10, "80"}, {11, "4"},
      {13, "2"}, {14, "2"}, {15, "2"}},
     k30},
    {"QX1198 every first choice, trim 1A5",
     Model::QX1198,
     {"RSTEN_0", "LVRSLP_0", "ENCR_0", "LDCKS_0", "RESS_0", "LOSCS_0", "XTICSEL_0", "P32PMS_0"},
     {{"Page", 0}, {"WDT", 0}, {"VLVRS", 0}, {"WDTT", 1}, {"FCPUS", 0}, {"IRDRV", 0}},
     body({{0, 0xFD}, {2, 0x90}, {3, 0x88}, {4, 0xA5}, {5, 0x40}, {6, 0xF8}}),
     {{0, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "2"}, {8, "1"}, {9, "1"}, {10, "1A5"}, {11, "1"},
      {13, "1"}, {14, "1"}, {15, "1"}},
     nullptr, msg::Kind::Warning, true, "1A5"},
    {"QX1198 /8 with 1.7V warns for 2.0V",
     Model::QX1198,
     {},
     {{"FCPUS", 3}, {"VLVRS", 6}},
     body({{0, 0xFA}, {3, 0xB7}, {4, 0x80}, {5, 0x7B}}),
     {{6, "7"}, {8, "4"}},
     k20},
    {"QX1144 /64 with LVR off warns for 1.7V",
     Model::QX1144,
     {},
     {{"FCPUS", 0}, {"VLVRS", 7}},
     body({{0, 0xFA}, {2, 0x8F}, {3, 0xAB}, {4, 0x80}, {5, 0x7B}}),
     {{6, "8"}, {8, "1"}},
     k17},
    {"QX1170 /4 with 1.7V warns for 2.0V",
     Model::QX1170,
     {},
     {{"FCPUS", 4}, {"VLVRS", 6}},
     body({{0, 0xFA}, {3, 0xBB}, {4, 0x80}, {5, 0x7B}}),
     {{6, "7"}, {8, "5"}},
     k20},
    {"QX1170 /16 with 1.7V gives no warning",
     Model::QX1170,
     {},
     {{"FCPUS", 2}, {"VLVRS", 6}},
     body({{0, 0xFA}, {3, 0xB3}, {4, 0x80}, {5, 0x7B}}),
     {{6, "7"}, {8, "3"}}},
    {"QX63P2895 /2 with 2.2V is accepted",
     Model::QX63P2895,
     {},
     {{"FCPUS", 3}, {"VLVRS", 1}},
     {{0, 0xFD}, {1, 0xA5}, {2, 0xBF}, {3, 0xBF}, {4, 0xFB}, {5, 0x7F}},
     {{1, "3"}, {2, "2"}, {3, "2"}, {4, "2"}, {5, "8"}, {6, "4"}, {7, "2"}, {8, "4"}, {10, "2"}, {11, "2"},
      {12, "2"}}},
    {"QX63P2895 every first choice",
     Model::QX63P2895,
     {"RSTEN_0", "LVRMD_0", "ENCR_0", "IRDKW_0", "VDDDKW_0", "RESS_0"},
     {{"WDT", 0}, {"VLVRS", 0}, {"WDTT", 0}, {"FCPUS", 0}, {"IRDRV", 0}},
     {{0, 0xFD}, {1, 0xA5}, {2, 0x00}, {3, 0x91}, {4, 0x8C}, {5, 0x7F}},
     {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "3"}, {6, "1"}, {7, "1"}, {8, "1"}, {10, "1"}, {11, "1"},
      {12, "1"}}},
    {"QX63P2895 /2 with 1.8V is refused",
     Model::QX63P2895, {}, {{"FCPUS", 3}, {"VLVRS", 2}}, {}, {},
     "错误：当前配置下LVR建议选择不低于2.2V！详见用户手册", msg::Kind::Error, false},
    {"QX63P2895 /4 with 1.6V is refused",
     Model::QX63P2895, {}, {{"FCPUS", 2}, {"VLVRS", 3}}, {}, {},
     "错误：当前配置下LVR建议选择不低于1.8V！详见用户手册", msg::Kind::Error, false},
    {"QX63P2895 /4 with 2.2V is accepted",
     Model::QX63P2895, {}, {{"FCPUS", 2}, {"VLVRS", 1}},
     {{0, 0xFD}, {1, 0xA5}, {2, 0xBF}, {3, 0xBB}, {4, 0xFB}, {5, 0x7F}}, {}},
    {"QX63P2895 /8 with LVR off is refused",
     Model::QX63P2895, {}, {{"FCPUS", 1}, {"VLVRS", 0}}, {}, {},
     "错误：当前配置下LVR建议选择不低于1.4V！详见用户手册", msg::Kind::Error, false},
};

class LockPageN : public DialogTest {
protected:
    // Every slot starts as "READ ERROR", so a slot the dialog did not write can be told apart from
    // one it did.
    void SetUp() override {
        DialogTest::SetUp();
        for (auto& t : ws().lock_message) t = "READ ERROR";
        for (auto& t : ws().page_message) t = "READ ERROR";
    }
    // Opens the dialog of `model`, runs `body`; a dialog left open is cancelled.
    bool open(Model model, const std::function<void(QWidget*)>& body,
              catalogue::Road road = catalogue::Road::OptionCommand) {
        testing_support::select_model(model);
        bool stayed = false;
        on_modal([&](QWidget* w) {
            body(w);
            // Read after body has clicked OK: a dialog still visible means OK refused to close it.
            stayed = w->isVisible();
            // Cancelling the dialog that stayed open ends the modal, so open_option_dialog can
            // return.
            if (stayed) click(w, "btncancle");
        });
        roads::open_option_dialog(road);
        EXPECT_TRUE(script_done());
        return stayed;
    }
};

// Runs the same test body once for each entry of kCases.
class LockPageNCases : public LockPageN, public testing::WithParamInterface<Case> {};

TEST_P(LockPageNCases, OkWritesBytesAndSlots) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.label);
    const bool stayed = open(c.model, [&](QWidget* w) {
        for (const char* n : c.clicks) click(w, n);
        for (auto [n, i] : c.lists) choose(w, n, i);
        if (c.trim) type(w, "LXTCAL", QString::fromUtf8(c.trim));
        click(w, "OK");
    });
    // An accepted case must close on OK. A refused case must stay open.
    EXPECT_EQ(stayed, !c.accepted);
    if (c.box) {
        // Exactly one box is allowed, so a second warning also fails the case.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.box);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
    } else {
        // The streamed text is only evaluated when the expectation fails, which is when a box was
        // shown, so shown[0] exists at that point.
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    }
    // Covers CO0 to CO31. Both the area and its copy must match, and each index not in c.bytes
    // must stay 0xFF. For example, CO6 of the first case must be 0xFF.
    for (int i = 0; i < 32; ++i) {
        uint8_t want = 0xFF;
        // When an index appears more than once, the last pair wins.
        for (auto [k, v] : c.bytes)
            if (k == i) want = v;
        EXPECT_EQ(area(i), want) << "CO" << i;
        EXPECT_EQ(copy(i), want) << "copy of CO" << i;
    }
    for (auto [n, text] : c.locks) EXPECT_EQ(ws().lock_message[static_cast<size_t>(n)], text) << "lock" << n;
    // On refusal, no slot may have been written, not even one a case does not list.
    if (!c.accepted) {
        for (const auto& t : ws().lock_message) EXPECT_EQ(t, "READ ERROR");
    }
}

// Names are built from the index because the labels hold spaces and other characters that are not
// allowed in test names.
INSTANTIATE_TEST_SUITE_P(Dialogs, LockPageNCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return "case" + std::to_string(i.index); });

// Each row stores a slot text, checks which item the combo shows, then checks what OK writes back.
// A shown value of -1 is a stored text with no matching item, and OK keeps it as it was. For
// example, QX1170 VLVRS "8" shows -1 and stays "8". Other stored texts are normalised on the way
// back: QX63P2895 WDTT "2" shows item 3 and OK writes "8".
TEST_F(LockPageN, ShowFromSlotsAndWhatOkWritesBack) {
    struct Row {
        Model model;
        int slot;
        const char* stored;
        const char* list;
        int shown;          // item index, -1 none
        const char* after;  // slot text after OK
    };
    const Row rows[] = {
        {Model::QX1198, 0, "7", "Page", 2, "3"},
        {Model::QX1198, 0, "1", "Page", 0, "1"},
        {Model::QX1144, 3, "", "WDT", 2, "3"},
        {Model::QX1198, 6, "8", "VLVRS", 7, "8"},
        {Model::QX1170, 6, "8", "VLVRS", -1, "8"},
        {Model::QX1198, 11, "9", "IRDRV", 3, "4"},
        {Model::QX1198, 7, "0", "WDTT", -1, "0"},
        {Model::QX63P2895, 5, "1", "WDTT", 3, "8"},
        {Model::QX63P2895, 5, "3", "WDTT", 0, "3"},
        {Model::QX63P2895, 5, "5", "WDTT", 1, "5"},
        {Model::QX63P2895, 5, "7", "WDTT", 2, "7"},
        {Model::QX63P2895, 5, "8", "WDTT", 3, "8"},
        {Model::QX63P2895, 5, "2", "WDTT", 3, "8"},
        {Model::QX63P2895, 4, "6", "VLVRS", 4, "5"},
        {Model::QX63P2895, 6, "5", "FCPUS", -1, "5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(model_name(r.model)) + " " + r.list + " " + r.stored);
        boxes.clear();
        // Only this row's slot is set. The others keep "READ ERROR".
        ws().lock_message[static_cast<size_t>(r.slot)] = r.stored;
        ws().file_buf.fill(0xFF);
        open(r.model, [&](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, r.list)->currentIndex(), r.shown);
            click(w, "OK");
        });
        EXPECT_EQ(ws().lock_message[static_cast<size_t>(r.slot)], r.after);
        // QX1170 rows also check that OK raised no LVR warning and left bits 4 to 6 of CO2 set.
        if (r.model == Model::QX1170) {
            EXPECT_EQ(area(2) & 0x70, 0x70);  // no LVR choice: bits stay 1
            EXPECT_TRUE(boxes.shown.empty());
        }
        // Puts the slot back so the next row starts from the same state.
        ws().lock_message[static_cast<size_t>(r.slot)] = "READ ERROR";
    }
}

// The crystal trim takes the low 8 bits of what strtohex makes of "0x" + text.
TEST_F(LockPageN, CrystalTrimIsTakenAsTyped) {
    // "1A5" gives 0xA5 because only the low 8 bits of 0x1A5 are kept. The empty text gives 0.
    const std::pair<const char*, uint8_t> rows[] = {
        {"80", 0x80}, {"", 0x00}, {"1A5", 0xA5}, {"0x12", 0x12}, {"3c", 0x3C}, {"G", 0x10},
    };
    for (auto [text, byte] : rows) {
        SCOPED_TRACE(text);
        open(Model::QX1198, [&](QWidget* w) {
            type(w, "LXTCAL", QString::fromUtf8(text));
            click(w, "OK");
        });
        EXPECT_EQ(area(4), byte);
        // The slot keeps the text exactly as typed, for example "0x12" and not a reformatted
        // value.
        EXPECT_EQ(ws().lock_message[10], text);
        EXPECT_TRUE(boxes.shown.empty());
    }
    ws().lock_message[10] = "3C";
    // A stored trim text is shown in the edit as it is.
    open(Model::QX1144, [&](QWidget* w) { EXPECT_EQ(find<QLineEdit>(w, "LXTCAL")->text(), "3C"); });
    ws().lock_message[10] = "READ ERROR";
    // When the slot holds "READ ERROR", the edit shows "80".
    open(Model::QX1170, [&](QWidget* w) { EXPECT_EQ(find<QLineEdit>(w, "LXTCAL")->text(), "80"); });
}

TEST_F(LockPageN, EachModelOpensItsDialogOnBothRoads) {
    const std::pair<Model, const char*> models[] = {
        {Model::QX1198, "配置 QX1198"},
        {Model::QX1144, "配置 QX1144"},
        {Model::QX1170, "配置 QX1170"},
        {Model::QX63P2895, "配置 QX63P2895"},
    };
    // Four models by two roads makes eight openings. Each must carry its model's caption and open
    // without a box.
    for (auto [model, caption] : models)
        for (auto road : {catalogue::Road::ChipSelection, catalogue::Road::OptionCommand}) {
            SCOPED_TRACE(caption);
            QString title;
            // The body only reads the title. The dialog stays open, and open() cancels it.
            open(model, [&](QWidget* w) { title = w->windowTitle(); }, road);
            EXPECT_EQ(title, QString::fromUtf8(caption));
            EXPECT_TRUE(boxes.shown.empty());
        }
}

} // namespace
