// The boot-loader 8051-type option dialogs: show from the slots, OK's option bytes
// (complements, protection bytes, the hidden trims), slots, the three target boxes
// with the boot-loader size note, and where the option bytes land in the image.
#include "catalogue/catalogue.h"
#include "gui/chip_selection.h"
#include "gui/option_roads.h"
#include "dialogs/frame/programming_target.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/memory_map.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace dialog_testing;

namespace {

// A user action: click a control, choose a list item (-1: no item), type into an
// edit, or clear every radio of a group (a state show never leaves, for the OK rule
// of a group without a choice).
struct Act {
    // Object name of the control to act on; for a group clear it may be any radio of the group.
    const char* name;
    // Only values of -1 and up reach choose(), so -1 picks no list item, while the default of -2
    // makes a plain click.
    int item = -2;
    // When set, the text is typed into the edit; act() checks it before item, so a text act
    // ignores item.
    const char* text = nullptr;
    // Checked first in act(), so it overrides both text and item.
    bool clear_group = false;
};
// Leaves item at -2 and text null, so only the group-clearing branch of act() applies.
Act clear_group(const char* radio) { return Act{radio, -2, nullptr, true}; }

using Slots = std::vector<std::pair<const char*, const char*>>;
using Bytes = std::vector<std::pair<int, uint8_t>>;

// CO0.. in order.
Bytes from0(std::vector<uint8_t> list) {
    Bytes out;
    // Pairs each byte with its own index, so from0({0x0F, 0xF0}) checks CO0 = 0x0F and CO1 = 0xF0;
    // bytes past the list are left unchecked.
    for (size_t i = 0; i < list.size(); ++i) out.push_back({static_cast<int>(i), list[i]});
    return out;
}
Bytes at(int first, std::vector<uint8_t> list) {
    Bytes out;
    // Same pairing from a chosen start: at(16, {0x1F, 0xE0}) checks only CO16 = 0x1F and CO17 =
    // 0xE0.
    for (size_t i = 0; i < list.size(); ++i) out.push_back({first + static_cast<int>(i), list[i]});
    return out;
}

// One run of a dialog: the model, the slot texts stored before it opens, the user actions, and
// what must hold after OK.
struct Case {
    const char* what;
    Model model;
    // Slot name and text pairs written after every slot is emptied, so any slot not listed starts
    // empty.
    Slots given;
    std::vector<Act> acts;
    Bytes bytes;       // option bytes expected in the option area and the option copy
    int target;        // program-target byte, -1: not checked
    // Slot texts expected after OK; only the listed slots are compared.
    Slots after;
    // A null note means no message box of any kind may appear.
    const char* note;  // the boot-loader size note expected
};

// The option bytes of the QX28F0939 clones with every slot empty.
const std::vector<uint8_t> k0939Empty = {0x0F, 0xF0, 0xA0, 0x5F, 0x17, 0xE8, 0xF7, 0x08, 0xC3, 0xC3, 0xC3, 0xC3,
                                         0xC3, 0x00, 0x20, 0xDF, 0x00, 0xFF, 0x10, 0xEF, 0xF0, 0x0F, 0x00, 0xFF,
                                         0xFF, 0x00, 0x80, 0x7F, 0x3F, 0xC0, 0x00, 0xFF};

// Cases for QX28F0939 and its clones, run in order by one fixture; each run empties the slots and
// refills the image, so no case depends on the one before.
const Case k0939[] = {
    {"0939 every slot empty", Model::QX28F0939, {{"lock5", "7"}, {"lock13", "7"}}, {}, from0(k0939Empty), 0xF8,
     {{"lock2", "4"}, {"lock3", "2"}, {"lock4", "3"}, {"lock5", "7"}, {"lock7", "2"}, {"lock8", "4"}, {"lock9", "2"},
      {"lock10", "2"}, {"lock11", "2"}, {"lock12", "2"}, {"lock13", "7"}, {"lock14", "3"}, {"page2", "3"},
      {"page3", "2"}, {"page4", ""}, {"page6", "2"}, {"page8", "4"}, {"page9", "4"}, {"page12", "2"}, {"page14", "8"},
      {"page15", "8"}, {"info0", ""}, {"info1", "2"}, {"info2", "2"}, {"info3", "2"}},
     nullptr},
    {"0939 every trim FF", Model::QX28F0939,
     {{"page4", "FF"}, {"page5", "FF"}, {"page7", "FF"}, {"page10", "FF"}, {"page11", "FF"}, {"page13", "FF"},
      {"info0", "FF"}},
     {},
     at(14, {0x3F, 0xC0, 0x3F, 0xC0, 0x1F, 0xE0, 0xFF, 0x00, 0x0F, 0xF0, 0xF0, 0x0F, 0x8F, 0x70, 0x3F, 0xC0, 0x7F,
             0x80}),
     -1, {{"page4", "FF"}, {"page5", "FF"}, {"info0", "FF"}}, nullptr},
    {"0939 HIRC_CAL 1F", Model::QX28F0939, {{"page5", "1F"}}, {}, at(16, {0x1F, 0xE0}), -1, {{"page5", "1F"}}, nullptr},
    {"0939 HIRC_CAL 7F keeps bits 5..0", Model::QX28F0939, {{"page5", "7F"}}, {}, at(16, {0x3F, 0xC0}), -1,
     {{"page5", "7F"}}, nullptr},
    // "0xZZ" by the digit rule: 0, then 35, then 35 * 16 + 35 = 0x253; bits 5..0 of 0x53.
    {"0939 HIRC_CAL not hexadecimal, no message", Model::QX28F0939, {{"page5", "ZZ"}}, {}, at(16, {0x13, 0xEC}), -1,
     {{"page5", "ZZ"}}, nullptr},
    {"0939 LVR_CAL 1F leaves the response bit alone", Model::QX28F0939, {{"page6", "1"}, {"page7", "1F"}}, {},
     at(18, {0x0F, 0xF0}), -1, {{"page6", "1"}, {"page7", "1F"}}, nullptr},
    {"QN28FXKW user choices", Model::QN28FXKW, {},
     {{"FMOD", 1}, {"CLREN_0"}, {"WDTM_00"}, {"LVRSLP_0"}, {"LVROPT", 2}, {"BOOTS_0"}, {"OCDSEL_0"}, {"OCDEN_0"},
      {"SC1P", 1}, {"SC4P", 0}},
     from0({0x06, 0xF9, 0x00, 0xFF, 0x04, 0xFB, 0x47, 0xB8, 0xC3, 0xE1, 0xC3, 0xC3, 0xF0, 0x00}), -1,
     {{"lock2", "2"}, {"lock3", "1"}, {"lock4", "1"}, {"lock7", "1"}, {"lock8", "3"}, {"lock9", "1"}, {"lock10", "2"},
      {"lock11", "1"}, {"lock12", "1"}, {"lock15", "2"}, {"page2", "1"}},
     nullptr},
    {"QN4597 stored slots shown", Model::QN4597,
     {{"lock2", "3"}, {"lock4", "1"}, {"lock8", "2"}, {"lock12", "1"}, {"page0", "2"}, {"page8", "2"}, {"page9", "1"},
      {"page14", "5"}, {"page15", "1"}},
     {},
     {{0, 0x09}, {1, 0xF6}, {2, 0x80}, {3, 0x7F}, {4, 0x13}, {5, 0xEC}, {6, 0xE7}, {7, 0x18}, {10, 0xE1}, {20, 0x40},
      {21, 0xBF}, {28, 0x20}, {29, 0xDF}},
     -1, {{"lock2", "3"}, {"lock8", "2"}, {"page0", "2"}, {"page8", "2"}, {"page14", "5"}}, nullptr},
    {"QN4597 FMOD item 4 writes 1111", Model::QN4597, {{"lock2", "1"}}, {{"FMOD", 3}}, from0({0x0F, 0xF0}), -1,
     {{"lock2", "4"}}, nullptr},
    {"0939B every slot empty", Model::QX28F0939B, {}, {},
     from0({0x5F, 0xA0, 0xA3, 0x5C, 0x97, 0x68, 0xF7, 0x08, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0x00, 0x20, 0xDF}), 0xF8,
     {{"lock2", "8"}, {"lock5", "4"}, {"lock13", ""}}, nullptr},
    {"0939B clock, warm-up and filter", Model::QX28F0939B, {}, {{"FMOD", 2}, {"HXT_WPT", 0}, {"FSYS_FILS", 1}},
     from0({0x53, 0xAC, 0xA0, 0x5F, 0x97, 0x68, 0xF1, 0x0E}), -1, {{"lock2", "3"}, {"lock5", "1"}, {"lock13", "2"}},
     nullptr},
    {"0939B stored clock 6 and filter 5", Model::QX28F0939B, {{"lock13", "5"}, {"lock2", "6"}}, {},
     from0({0x59, 0xA6, 0xA3, 0x5C, 0x97, 0x68, 0xF4, 0x0B}), -1, {{"lock13", "5"}}, nullptr},
    {"0939B filter slot it cannot show stays", Model::QX28F0939B, {{"lock13", "6"}}, {}, at(6, {0xF7, 0x08}), -1,
     {{"lock13", "6"}}, nullptr},
    {"target boxes from the slots", Model::QX28F0939, {{"info1", "1"}, {"info2", "2"}, {"info3", "1"}}, {}, {}, 0xFD,
     {{"info1", "1"}, {"info2", "2"}, {"info3", "1"}}, nullptr},
    {"target boxes clicked", Model::QX28F0939B, {{"info1", "1"}}, {{"MTP_MODE_EEPROM"}, {"MTP_MODE_Boot"}}, {}, 0xFF,
     {{"info1", "1"}, {"info2", "1"}, {"info3", "1"}}, nullptr},
    {"0 KiB boot loader with the boot box", Model::QX28F0939, {{"info3", "1"}}, {{"BLSIZE_0"}},
     at(6, {0xB7, 0x48}), 0xF8, {{"info3", "2"}, {"lock10", "1"}}, optdlg::kBootSizeNote},
};

std::vector<uint8_t> with_ff(std::vector<uint8_t> first16) {
    // Fills CO16 .. CO31 with 0xFF, so these sets expect those sixteen bytes unwritten.
    first16.resize(32, 0xFF);
    return first16;
}
// The three empty-slot sets share the 0xFF tail and differ only in their first sixteen bytes.
const std::vector<uint8_t> k0549Empty =
    with_ff({0x00, 0xFF, 0xA0, 0x5F, 0x11, 0xEE, 0xF8, 0x07, 0x47, 0xB8, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3});
const std::vector<uint8_t> k9559Empty =
    with_ff({0x00, 0xFF, 0xA0, 0x5F, 0x17, 0xE8, 0xF8, 0x07, 0x47, 0xB8, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3});
const std::vector<uint8_t> k4829Empty =
    with_ff({0x00, 0xFF, 0x80, 0x7F, 0x11, 0xEE, 0x98, 0x67, 0x00, 0xFF, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0});

// Cases for QX28F0549, QX9559 and QX28F4829, which use the 32-byte option copy.
const Case k0549[] = {
    {"0549 every slot empty", Model::QX28F0549, {}, {}, from0(k0549Empty), 0xF8,
     {{"lock1", "2"}, {"lock2", "3"}, {"lock4", "2"}, {"lock5", "2"}, {"lock6", "2"}, {"lock7", "4"}, {"lock8", "2"},
      {"page14", "2"}, {"lock9", "2"}, {"lock10", "4"}, {"lock11", ""}, {"lock12", "3"}, {"lock15", "3"},
      {"page0", "3"}, {"info1", "2"}, {"info2", "2"}, {"info3", "2"}},
     nullptr},
    {"9559 every slot empty", Model::QX9559, {}, {}, from0(k9559Empty), 0xF8, {{"lock5", "8"}, {"lock11", ""}}, nullptr},
    {"4829 every slot empty", Model::QX28F4829, {{"page14", "7"}}, {}, from0(k4829Empty), 0xF8,
     {{"lock1", "2"}, {"lock2", "1"}, {"lock3", "2"}, {"lock4", "2"}, {"lock5", "2"}, {"lock6", "1"}, {"lock7", "2"},
      {"lock8", "2"}, {"lock9", "1"}, {"lock10", "1"}, {"lock11", "1"}, {"lock12", "1"}, {"lock15", "1"},
      {"page0", "1"}, {"page14", "7"}},
     nullptr},
    {"0549 protection lists", Model::QX28F0549, {}, {{"SC0P", 0}, {"SC3P", 1}, {"SCBL0", 1}},
     at(10, {0xF0, 0xC3, 0xC3, 0xE1, 0xE1, 0xE1}), -1, {{"lock12", "1"}, {"lock15", "2"}, {"page0", "2"}}, nullptr},
    {"9559 level two is 0xC3", Model::QX9559, {{"lock13", "1"}}, {{"SC1P", 2}}, at(11, {0xC3}), -1, {{"lock13", "3"}},
     nullptr},
    {"4829 level two is 0xD2", Model::QX28F4829, {}, {{"SC1P", 2}, {"SCBL0", 2}},
     at(10, {0xF0, 0xD2, 0xF0, 0xF0, 0xD2, 0xD2}), -1, {{"lock13", "3"}, {"page0", "3"}}, nullptr},
    {"4829 WDTM from the first character", Model::QX28F4829, {{"lock2", "2x"}}, {}, at(2, {0x90, 0x6F}), -1,
     {{"lock2", "2"}}, nullptr},
    {"0549 WDTM from the whole text", Model::QX28F0549, {{"lock2", "2x"}}, {}, at(2, {0xA0, 0x5F}), -1,
     {{"lock2", "3"}}, nullptr},
    {"0549 LVR slot it cannot show", Model::QX28F0549, {{"lock5", "4"}}, {}, at(4, {0x11, 0xEE}), -1,
     {{"lock5", "2"}}, nullptr},
    {"0549 stored slots shown", Model::QX28F0549,
     {{"lock1", "1"}, {"lock2", "2"}, {"lock4", "1"}, {"lock5", "6"}, {"lock6", "1"}, {"lock7", "2"}, {"lock8", "1"},
      {"page14", "1"}, {"lock9", "1"}, {"lock10", "2"}, {"lock11", "2"}},
     {}, at(2, {0x10, 0xEF, 0x05, 0xFA, 0x20, 0xDF, 0x03, 0xFC}), -1,
     {{"lock5", "6"}, {"lock7", "2"}, {"page14", "1"}, {"lock11", "2"}}, nullptr},
    {"9559 LVR 3.5V", Model::QX9559, {}, {{"LVROPT", 2}}, at(4, {0x14, 0xEB}), -1, {{"lock5", "5"}}, nullptr},
    {"4829 first characters", Model::QX28F4829,
     {{"lock1", "1x"}, {"lock4", "5abc"}, {"lock6", "3"}, {"lock9", "2"}, {"lock10", "3"}, {"lock11", "2"},
      {"lock12", "9"}, {"lock13", "2"}},
     {}, at(2, {0x80, 0x7F, 0x14, 0xEB, 0xD8, 0x27, 0x45, 0xBA, 0xF0, 0xE1}), -1,
     {{"lock1", "2"}, {"lock4", "5"}, {"lock6", "3"}, {"lock9", "2"}, {"lock10", "3"}, {"lock11", "2"},
      {"lock12", "1"}, {"lock13", "2"}},
     nullptr},
    {"4829 nothing chosen takes the first entry", Model::QX28F4829,
     {{"lock2", "3"}, {"lock4", "6"}, {"lock6", "4"}, {"lock9", "2"}, {"lock10", "4"}, {"lock11", "2"},
      {"lock12", "3"}, {"page0", "3"}},
     {clear_group("WDTM_10"), clear_group("OCDSEL_11"), {"LVROPT", -1}, {"LVRDFSEL", -1}, {"OSPEEDS", -1},
      {"LVRAFEN", -1}, {"SC0P", -1}, {"SCBL0", -1}},
     {{2, 0x80}, {4, 0x11}, {6, 0x98}, {8, 0x41}, {9, 0xBE}, {10, 0xF0}, {14, 0xF0}, {15, 0xF0}}, -1,
     {{"lock2", "1"}, {"lock4", "2"}, {"lock6", "1"}, {"lock9", "2"}, {"lock10", "1"}, {"lock11", "2"},
      {"lock12", "1"}, {"page0", "1"}},
     nullptr},
    // A list left without a choice stores nothing: it writes what its kept slot shows.
    {"0549 nothing chosen: last radio, lists as their kept slots show", Model::QX28F0549,
     {{"lock2", "1"}, {"lock5", "5"}, {"lock7", "1"}, {"lock9", "1"}, {"lock10", "1"}, {"lock11", "1"},
      {"lock12", "1"}},
     {clear_group("WDTM_00"), clear_group("OCDSEL_00"), {"LVROPT", -1}, {"LVRDFSEL", -1}, {"OSPEEDS", -1},
      {"LVRAFEN", -1}, {"SC0P", -1}},
     {{2, 0xA0}, {4, 0x14}, {6, 0xF8}, {8, 0x00}, {10, 0xC3}}, -1,
     {{"lock2", "3"}, {"lock5", "5"}, {"lock7", "4"}, {"lock9", "1"}, {"lock10", "1"}, {"lock11", "1"},
      {"lock12", "3"}},
     nullptr},
    {"4829 0 KiB boot loader with the boot box", Model::QX28F4829, {{"info3", "1"}}, {{"BLSIZE_0"}},
     at(6, {0x90, 0x6F}), 0xF8, {{"lock8", "1"}, {"info3", "2"}}, optdlg::kBootSizeNote},
    {"0549 0 KiB boot loader with the boot box", Model::QX28F0549, {{"info1", "1"}, {"info3", "1"}}, {{"BLSIZE_0"}},
     at(6, {0xF0, 0x0F}), 0xF9, {{"page14", "1"}, {"info1", "1"}, {"info3", "2"}}, optdlg::kBootSizeNote},
};

// Runs a case through the option command: slots and image are prepared, the modal dialog is
// scripted, then the image, slots and message boxes are checked.
class Boot8051 : public DialogTest {
protected:
    // Opens the selected model's dialog with the option command, acts, presses OK.
    void run(const Case& c) {
        // Many cases share one test, so each failure is labelled with the case's name.
        SCOPED_TRACE(c.what);
        // The model is selected and the map laid out first, so area() and copy() read the
        // addresses of this model.
        testing_support::select_model(c.model);
        testing_support::lay_out_memory_map();
        // Empties every slot so slots from an earlier case do not carry over into this one.
        fill_slots("");
        for (auto [k, v] : c.given) slot_named(k) = v;
        // With the image all 0xFF, any byte that OK leaves unwritten reads as 0xFF.
        ws().file_buf.fill(0xFF);
        // Drops the boxes of earlier runs, so the note check sees only this run.
        boxes.clear();
        bool closed = false;
        // The handler runs once the dialog is shown modally. If OK leaves it open, CANCLE closes
        // it so option_command() can return, and closed records the failure.
        on_modal([&](QWidget* w) {
            for (const Act& a : c.acts) act(w, a);
            click(w, "OK");
            closed = !w->isVisible();
            if (!closed) click(w, "CANCLE");
        });
        // The handler must be registered before this call, which blocks until the dialog closes.
        roads::option_command();
        // An ASSERT here returns only from run(), so the calling loop goes on with the next case.
        ASSERT_TRUE(script_done());
        EXPECT_TRUE(closed);
        // Each expected byte must match in both the option area and the option copy.
        for (auto [k, v] : c.bytes) {
            EXPECT_EQ(area(k), v) << "CO" << k;
            EXPECT_EQ(copy(k), v) << "copy " << k;
        }
        // A target of -1 leaves the program-target byte unchecked.
        if (c.target >= 0) { EXPECT_EQ(target_byte(), c.target); }
        for (auto [k, v] : c.after) EXPECT_EQ(slot_named(k), v) << k;
        // Exactly one box must appear, holding the note and shown as a warning; the ASSERT keeps
        // shown[0] from being read when the list is empty.
        if (c.note) {
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.note});
            ASSERT_FALSE(boxes.shown.empty());
            EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Warning);
        } else {
            // Without a note, OK must pass with no message box at all.
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
    // Dispatch order: group clear, then typing, then a list choice, then a click; each act uses
    // only the first branch that applies.
    static void act(QWidget* w, const Act& a) {
        if (a.clear_group) {
            auto* r = find<QRadioButton>(w, a.name);
            // A radio that cannot be found leaves the dialog unchanged.
            if (!r) return;
            // The group is every radio child of the named radio's parent. Auto-exclusivity is
            // turned off first so that setChecked(false) can uncheck the checked radio; it stays
            // off for the rest of the run.
            for (QRadioButton* b : r->parentWidget()->findChildren<QRadioButton*>()) {
                b->setAutoExclusive(false);
                b->setChecked(false);
            }
        } else if (a.text) {
            type(w, a.name, QString::fromUtf8(a.text));
        } else if (a.item >= -1) {
            choose(w, a.name, a.item);
        } else {
            click(w, a.name);
        }
    }
};

TEST_F(Boot8051, QX28F0939Set) {
    // Runs every case in order; a fatal failure ends only that case.
    for (const Case& c : k0939) run(c);
}

TEST_F(Boot8051, QX28F0549Set) {
    // The 0549-set cases in order, with the same per-case isolation as the 0939 set.
    for (const Case& c : k0549) run(c);
}

// With nothing stored the hidden trims show empty and OK takes them as 0: no
// message at show or OK, and the defaults land.
TEST_F(Boot8051, NothingStoredShowsTheDefaultsSilently) {
    // For each model, the 32 copy bytes expected when every slot holds a text that is not a valid
    // value; they equal the empty-slot sets above, and QX28F0939B's tail matches the 0939 clones'
    // set.
    const std::pair<Model, std::vector<uint8_t>> sets[] = {
        {Model::QX28F0939, k0939Empty},
        {Model::QN28FXKW, k0939Empty},
        {Model::QN4597, k0939Empty},
        {Model::QX28F0939B, {0x5F, 0xA0, 0xA3, 0x5C, 0x97, 0x68, 0xF7, 0x08, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0x00, 0x20,
                             0xDF, 0x00, 0xFF, 0x10, 0xEF, 0xF0, 0x0F, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0x7F, 0x3F,
                             0xC0, 0x00, 0xFF}},
        {Model::QX28F0549, k0549Empty},
        {Model::QX9559, k9559Empty},
        {Model::QX28F4829, k4829Empty},
    };
    for (const auto& [model, bytes] : sets) {
        SCOPED_TRACE(model_name(model));
        testing_support::select_model(model);
        testing_support::lay_out_memory_map();
        // Every slot holds "READ ERROR" rather than being empty; show and OK must still treat the
        // slots as holding nothing.
        fill_slots("READ ERROR");
        ws().file_buf.fill(0xFF);
        boxes.clear();
        bool closed = false;
        on_modal([&](QWidget* w) {
            // No box may appear while the dialog is being shown, before OK is pressed.
            EXPECT_TRUE(boxes.shown.empty());
            // Only models whose dialog has a HIRC_CAL edit check that it shows empty.
            if (auto* trim = w->findChild<QLineEdit*>("HIRC_CAL")) { EXPECT_EQ(trim->text(), QString()); }
            click(w, "OK");
            closed = !w->isVisible();
            if (!closed) click(w, "CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        EXPECT_TRUE(closed);
        EXPECT_TRUE(boxes.shown.empty());
        // All 32 bytes of the option copy are compared, not just the ones a case names.
        for (int k = 0; k < 32; ++k) EXPECT_EQ(copy(k), bytes[static_cast<size_t>(k)]) << "CO" << k;
        // Only these four models have the hidden trims, and OK must leave their trim slots empty
        // rather than writing back the 0 it used.
        const bool trims = model == Model::QX28F0939 || model == Model::QN28FXKW || model == Model::QN4597 ||
                           model == Model::QX28F0939B;
        if (trims) {
            for (const char* trim : {"page4", "page5", "page7", "page10", "page11", "page13", "info0"})
                EXPECT_EQ(slot_named(trim), "") << trim;
        }
    }
}

// The 34-byte copy: option area 0xE000, option copy 0xE020. The area's two extra
// bytes fall on the copy's first two, which the copy then writes; the copy's two
// extra bytes are 0xE040 and 0xE041. Nothing below 0xE000 or from 0xE042 changes.
TEST_F(Boot8051, ThirtyFourByteCopyLandsWhereTheMapSays) {
    // The four models with the 34-byte copy; each maps its option area at 0xE000 and its copy at
    // 0xE020.
    for (Model model : {Model::QX28F0939, Model::QN28FXKW, Model::QN4597, Model::QX28F0939B}) {
        SCOPED_TRACE(model_name(model));
        testing_support::select_model(model);
        testing_support::lay_out_memory_map();
        EXPECT_EQ(ws().config_addr_start, 0xE000);
        EXPECT_EQ(ws().config_pwaddr_start, 0xE020);
        fill_slots("");
        // 0x5A marks every byte that the copy must not touch.
        ws().file_buf.fill(0x5A);
        // OK with no user action, so the empty-slot defaults are written.
        on_modal([&](QWidget* w) { click(w, "OK"); });
        roads::option_command();
        ASSERT_TRUE(script_done());
        const auto& img = ws().file_buf;
        // CO0 of the empty-slot sets: 0x5F for QX28F0939B and 0x0F for the other three.
        const uint8_t co0 = model == Model::QX28F0939B ? 0x5F : 0x0F;
        EXPECT_EQ(img[0xE000], co0);
        EXPECT_EQ(img[0xE01F], 0xFF);  // CO31
        EXPECT_EQ(img[0xE020], co0);   // the copy's CO0, not the area's CO32
        // CO1 is the complement of CO0, as in the empty-slot sets (0x0F and 0xF0).
        EXPECT_EQ(img[0xE021], static_cast<uint8_t>(~co0));
        EXPECT_EQ(img[0xE03E], 0x00);  // CO30
        EXPECT_EQ(img[0xE03F], 0xFF);  // CO31
        EXPECT_EQ(img[0xE040], 0xFF);  // CO32
        EXPECT_EQ(img[0xE041], 0xFF);  // CO33
        // The bytes just past the copy's two extra bytes and the whole 0xD800 .. 0xDFFF range must
        // keep the 0x5A fill.
        for (int a = 0xE042; a < 0xE100; ++a) EXPECT_EQ(img[static_cast<size_t>(a)], 0x5A) << std::hex << a;
        for (int a = 0xD800; a < 0xE000; ++a) EXPECT_EQ(img[static_cast<size_t>(a)], 0x5A) << std::hex << a;
    }
}

// The 32-byte copy of the QX28F0549 set: option area 0xE000, option copy 0xE020,
// nothing from 0xE040 on.
TEST_F(Boot8051, ThirtyTwoByteCopyEndsAtTheCopysEnd) {
    // The three models with the 32-byte copy, using the same addresses as the 34-byte set.
    for (Model model : {Model::QX28F0549, Model::QX9559, Model::QX28F4829}) {
        SCOPED_TRACE(model_name(model));
        testing_support::select_model(model);
        testing_support::lay_out_memory_map();
        EXPECT_EQ(ws().config_addr_start, 0xE000);
        EXPECT_EQ(ws().config_pwaddr_start, 0xE020);
        fill_slots("");
        ws().file_buf.fill(0x5A);
        on_modal([&](QWidget* w) { click(w, "OK"); });
        roads::option_command();
        ASSERT_TRUE(script_done());
        const auto& img = ws().file_buf;
        // All three empty-slot sets start with 0x00, 0xFF, so both the area and the copy begin
        // that way.
        EXPECT_EQ(img[0xE000], 0x00);
        EXPECT_EQ(img[0xE001], 0xFF);
        EXPECT_EQ(img[0xE01F], 0xFF);  // CO31
        EXPECT_EQ(img[0xE020], 0x00);
        EXPECT_EQ(img[0xE03F], 0xFF);  // CO31
        // Nothing past the 32-byte copy is written, unlike the 34-byte set's two extra bytes at
        // 0xE040.
        for (int a = 0xE040; a < 0xE100; ++a) EXPECT_EQ(img[static_cast<size_t>(a)], 0x5A) << std::hex << a;
    }
}

// A model and the object name its option dialog must carry.
struct Served {
    Model model;
    const char* object;
};
// The seven boot-loader 8051-type models, each with its own dialog object.
const Served kServed[] = {
    {Model::QX28F0939, "FrmCfgQX28F0939"},
    {Model::QN28FXKW, "FrmCfgQN28FXKW"},
    {Model::QN4597, "FrmCfgQN4597"},
    {Model::QX28F0939B, "FrmCfgQX28F0939B"},
    {Model::QX28F0549, "FrmCfgQX28F0549"},
    {Model::QX9559, "FrmCfgQX9559"},
    {Model::QX28F4829, "FrmCfgQX28F4829"},
};

TEST_F(Boot8051, EveryModelOpensItsDialogWithTheOptionCommand) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        // The dialog title expected is a fixed prefix followed by the model's name.
        expect_option_command_opens(s.model, s.object, QStringLiteral("配置 ") + QString::fromUtf8(model_name(s.model)));
    }
}

using Boot8051Selection = SelectionTest;

// Chip selection applies the model and opens its dialog; OK with the boot box
// ticked writes the target byte.
TEST_F(Boot8051Selection, ChipSelectionOpensTheDialogOfEachModel) {
    // Each model goes through chip selection, which must open that model's dialog.
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        ASSERT_NO_FATAL_FAILURE(through_chip_selection(s.model, [&](QWidget* w) {
            EXPECT_EQ(w->objectName(), s.object);
            // Each box is clicked only when it is not already in the wanted state, so Flash and
            // Boot end ticked and EEPROM unticked whatever the dialog first shows.
            if (!checked(w, "MTP_MODE_Flash")) click(w, "MTP_MODE_Flash");
            if (checked(w, "MTP_MODE_EEPROM")) click(w, "MTP_MODE_EEPROM");
            if (!checked(w, "MTP_MODE_Boot")) click(w, "MTP_MODE_Boot");
            click(w, "OK");
            EXPECT_FALSE(w->isVisible());
        }));
        EXPECT_EQ(ws().chip_message, model_name(s.model));
        // Flash and boot without EEPROM give 0xFD, the same byte as the case that loads info1 = 1,
        // info2 = 2, info3 = 1 from the slots.
        EXPECT_EQ(target_byte(), 0xFD);
        // The chosen targets must also reach the workspace flags.
        EXPECT_TRUE(ws().targets.flash);
        EXPECT_FALSE(ws().targets.eeprom);
        EXPECT_TRUE(ws().targets.bootloader);
    }
}

} // namespace
