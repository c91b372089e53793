// Frame facilities on small dialogs made for the test: fields without a slot,
// choices that set further slots, the protection step as data, editable lists,
// integer edits with their range box, mode switches, tables of bytes, the first-use
// placeholder, one message for a refused OK, user-only handlers, captions, layout.
#include "dialogs/frame/option_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace dialog_testing;
using namespace optdlg;

namespace {

// Fixture is a test dialog whose constructor builds the controls and then registers one field for
// each control, plus one table. Together with policy_ and switches_, these registrations decide
// what OK writes, as the Facilities tests check.
class Fixture : public OptionDialog {
public:
    QComboBox *Clock, *Typed;
    QCheckBox *Free, *Compat;
    QLineEdit *Word, *Trim;
    std::vector<QAbstractButton*> modes;
    QLabel* TrimLabel = nullptr;
    // Counts runs of the on_user handler on Clock. It must stay 0 while the dialog fills its
    // controls and becomes 1 after a single key press.
    int user_changes = 0;

    // Stands in for the dialog of QX65P7575, which also serves QX4589 behind the password lock.
    Fixture() : OptionDialog("TfrmCfgQX65P7575", Model::QX65P7575) {
        auto* g = group("main");
        // The ListField below gives Clock nothing stored to read, so the dialog shows it at index
        // 2, as the first test expects.
        Clock = list(g, "Clock", {"16M", "8M", "4M"}, "clock");
        Typed = textList(g, "Typed", {"1:A", "2:B", "3:C"}, "typed");
        Free = check(g, "Free", "free");
        Compat = check(g, "Compat", "compat");
        Word = hexEdit(g, "Word", "word");
        Trim = hexEdit(g, "Trim", "trim");
        auto* m = group("mode");
        // The radios that modes holds gate Trim in two ways: through the .when on its field and
        // through switches_.
        modes = radios(m, {"ModeA", "ModeB"}, {"A", "B"});

        // Clock: no slot of its own, but each choice sets two slots.
        add<ListField>(SlotRef{}, Clock,
                       std::vector<Choice>{{"", {bits(0, 1, 0, 0)}, {}, {{slot(&WorkingState::Fs_message), "16"}, {slot(&WorkingState::Fsys_message), "A"}}},
                                           {"", {bits(0, 1, 0, 1)}, {}, {{slot(&WorkingState::Fs_message), "8"}, {slot(&WorkingState::Fsys_message), "B"}}},
                                           {"", {bits(0, 1, 0, 2)}, {}, {{slot(&WorkingState::Fs_message), "4"}, {slot(&WorkingState::Fsys_message), "C"}}}},
                       2, 2);
        // Typed stores the text of the matched choice ("1", "2" or "3"). Typed text is matched by
        // its first character only, so "2:B" stores "2", while "9" or "x" fall back to the third
        // choice and store "3".
        add<TextListField>(slot(&WorkingState::xt_message), Typed,
                           std::vector<Choice>{{"1", {bits(1, 1, 0, 1)}}, {"2", {bits(1, 1, 0, 2)}}, {"3", {bits(1, 1, 0, 3)}}}, 0, 2,
                           TextMatch::FirstChar);
        // Free has no slot. When ticked it sets bit(2, 0, 0); when unticked it sets nothing.
        add<CheckField>(SlotRef{}, Free, Choice{"", {bit(2, 0, 0)}}, Choice{"", {}});
        // Ticking Compat disables Clock, and the callback forces it to index 0. Unticking enables
        // Clock again but leaves the index where it is.
        add<CheckField>(slot(&WorkingState::cw_message), Compat, Choice{"ON", {bit(2, 1, 0)}}, Choice{"OFF", {}})
            .disables({Clock}, [this] { Clock->setCurrentIndex(0); });
        // Word has no slot. Its writer ignores the option array and puts the value into the image
        // buffer, low byte at 0x7D00 and high byte at 0x7D01; for example, "$1234" gives 0x34 and
        // 0x12. "0xffff" is the text shown on open.
        add<IntField>(SlotRef{}, Word,
                      [](std::array<uint8_t, 64>&, long long v) {
                          ws().file_buf[0x7D00] = static_cast<uint8_t>(v & 0xFF);
                          // The IntRule caps v at 0xFFFF, so v >> 8 always fits the one high byte.
                          ws().file_buf[0x7D01] = static_cast<uint8_t>(v >> 8);
                      },
                      IntRule{0, 0xFFFF, "数值不能大于0xffff"}, "0xffff");
        // Trim writes its hex value to option byte 3. Because of .when, OK reads it only while the
        // second radio is checked, so bad text left in Trim under ModeA raises no box and leaves
        // byte 3 at 0xFF.
        add<HexField>(slot(&WorkingState::tadj_message), Trim, "Trim",
                      [](std::array<uint8_t, 64>& o, uint32_t v) { o[3] = static_cast<uint8_t>(v); })
            .when([this] { return modes[1]->isChecked(); });
        // The two choices carry no bits, so the radios only store "1" or "2" in osc_message and
        // change no option byte themselves.
        add<RadioField>(slot(&WorkingState::osc_message), modes, std::vector<Choice>{{"1", {}}, {"2", {}}}, 0, 0);
        // Rows are tried from the top and only the first row whose keys match writes its bytes; -1
        // matches any key, as the cases show. Clock 0 with ModeB writes 0x11 at 0x7D10 and 0x55 to
        // option 5; Clock 0 with ModeA writes 0x10; Clock 1 with ModeB falls to the last row and
        // writes 0x20.
        add<TableField>(std::vector<std::function<int()>>{[this] { return Clock->currentIndex(); },
                                                          [this] { return modes[1]->isChecked() ? 1 : 0; }},
                        std::vector<TableRow>{{0, 1, {{Put::Image, 0x7D10, 0x11}, {Put::Option, 5, 0x55}}},
                                              {0, -1, {{Put::Image, 0x7D10, 0x10}}},
                                              {-1, -1, {{Put::Image, 0x7D10, 0x20}}}});
        on_user(Clock, [this] { ++user_changes; });
        // The protection step is data: pw_message "ON" picks the first bit set, anything else the
        // second. The test shows these bits reach copy(4) (0x7F for "ON") while area(4) stays
        // 0xFF.
        policy_.protection = Protection{slot(&WorkingState::pw_message), "ON", {bit(4, 7, 1)}, {bit(4, 7, 0)}};
        policy_.caption_name = CaptionName::SharerOrNone;
        // The first mode shows no extra widgets and the second shows Trim. Connecting makes each
        // radio click re-apply the sets.
        switches_ = SwitchSets{modes, {{}, {Trim}}};
        connect_switch_sets(switches_);
        buttons("OK", "CANCLE");
    }
    SwitchSets switches_;

protected:
    // Applying the sets at show makes Trim's visibility match the stored mode before any click.
    void show_extra() override { switches_.apply(); }
};

class Facilities : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testing_support::select_model(Model::QX65P7575);
        ws().config_addr_start = 0x2100;
        ws().config_pwaddr_start = 0x2120;
    }
    // Each call builds a fresh Fixture, so every loop case reads the ws() state as it stands. exec
    // blocks until act closes the dialog with OK or CANCLE, and script_done then asserts that the
    // scripted steps all ran.
    void run(const std::function<void(Fixture&)>& act) {
        Fixture d;
        on_modal([&](QWidget*) { act(d); });
        d.exec();
        ASSERT_TRUE(script_done());
    }
};

TEST_F(Facilities, FieldsWithoutASlotShowTheirDefaultAndChoicesSetFurtherSlots) {
    run([&](Fixture& d) {
        EXPECT_EQ(d.Clock->currentIndex(), 2);
        choose(&d, "Clock", 1);
        click(&d, "OK");
    });
    // file_buf is not refilled in this test, so the expected 0xFD comes from choice 1's bits over
    // whatever the fixture left there.
    EXPECT_EQ(area(0), 0xFD);
    EXPECT_EQ(ws().Fs_message, "8");
    EXPECT_EQ(ws().Fsys_message, "B");
}

TEST_F(Facilities, EditableListTakesTheChoiceFromTheTypedText) {
    struct Case {
        const char* typed;
        uint8_t byte;
        const char* stored;
    };
    for (const Case& c : {Case{"2:B", 0xFE, "2"}, Case{"1", 0xFD, "1"}, Case{"9", 0xFF, "3"}, Case{"x", 0xFF, "3"}}) {
        // ws() persists across run calls within one test, so each case refills the image to start
        // from 0xFF.
        ws().file_buf.fill(0xFF);
        run([&](Fixture& d) {
            d.Typed->setEditText(c.typed);
            click(&d, "OK");
        });
        EXPECT_EQ(area(1), c.byte) << c.typed;
        EXPECT_EQ(ws().xt_message, c.stored) << c.typed;
    }
}

TEST_F(Facilities, ProtectionStepWritesTheAreaAndTheCopyApart) {
    for (const char* pw : {"ON", "OFF"}) {
        ws().pw_message = pw;
        ws().file_buf.fill(0xFF);
        run([&](Fixture& d) { click(&d, "OK"); });
        EXPECT_EQ(area(4), 0xFF) << pw;
        EXPECT_EQ(copy(4), std::string(pw) == "ON" ? 0x7F : 0xFF) << pw;
    }
}

TEST_F(Facilities, IntegerEditConvertsAndItsRangeBoxEndsTheOk) {
    struct Case {
        const char* text;
        bool accepted;
        uint8_t lo, hi;
        const char* box;
    };
    // " 36" passes because leading blanks are allowed. "-1" and "65536" fail the range rule and
    // show its message, while "12a" fails conversion and shows a different text.
    const Case cases[] = {
        {"0xffff", true, 0xFF, 0xFF, nullptr}, {" 36", true, 36, 0, nullptr},  {"$1234", true, 0x34, 0x12, nullptr},
        {"x10", true, 0x10, 0, nullptr},       {"-1", false, 0, 0, "数值不能大于0xffff"},
        {"65536", false, 0, 0, "数值不能大于0xffff"}, {"12a", false, 0, 0, "'12a' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        ws().file_buf.fill(0xFF);
        bool stayed = false;
        run([&](Fixture& d) {
            EXPECT_EQ(d.Word->text(), "0xffff");
            type(&d, "Word", c.text);
            click(&d, "OK");
            stayed = d.isVisible();
            if (stayed) {
                EXPECT_TRUE(d.Word->hasFocus() || QApplication::focusWidget() == d.Word) << c.text;
                click(&d, "CANCLE");
            }
        });
        // A refused OK keeps the dialog visible with focus on Word, so the case has to close it
        // with CANCLE.
        EXPECT_EQ(stayed, !c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(ws().file_buf[0x7D00], c.lo) << c.text;
            EXPECT_EQ(ws().file_buf[0x7D01], c.hi) << c.text;
            EXPECT_TRUE(boxes.shown.empty()) << c.text;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.text;
            EXPECT_EQ(boxes.shown[0].text, c.box);
            // The range box ends the OK before any field writes, so area 0 keeps its 0xFF.
            EXPECT_EQ(area(0), 0xFF) << "the OK ended at the edit";
        }
    }
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(boxes.shown[0].buttons, msg::Buttons::Ok);
}

TEST(TextToInt, RunTimeConversionRules) {
    struct Case {
        const char* text;
        bool ok;
        long long value;
    };
    // Leading blanks pass but trailing ones do not. "$", "x" and "0x" mark hex. "$FFFFFFFF" wraps
    // to -1, and 2147483648 is refused while -2147483648 is accepted, so results stay within 32
    // bits.
    const Case cases[] = {{"36", true, 36},      {"  36", true, 36},   {"36 ", false, 0},   {"+7", true, 7},        {"-12", true, -12},
                          {"$24", true, 0x24},   {"x1F", true, 0x1F},  {"0x1f", true, 0x1F},   {"$FFFFFFFF", true, -1},
                          {"", false, 0},        {" ", false, 0},      {"3 6", false, 0},      {"$", false, 0},
                          {"2147483648", false, 0}, {"-2147483648", true, -2147483648LL}, {"1e3", false, 0}};
    for (const Case& c : cases) {
        long long v = 0;
        EXPECT_EQ(text_to_int(c.text, v), c.ok) << c.text;
        if (c.ok) { EXPECT_EQ(v, c.value) << c.text; }
    }
    EXPECT_EQ(slot_to_int(" 36"), 36);
    EXPECT_EQ(slot_to_int("$24"), 0x24);
    // "READ ERROR" throws NothingStored, so defaults show silently. Other bad slot text throws
    // ShowError instead.
    EXPECT_THROW(slot_to_int("READ ERROR"), NothingStored);
    EXPECT_THROW(slot_to_int("abc"), ShowError);
}

TEST(FirstCharPick, BoundedWithFallback) {
    // A leading digit from 1 to 3 picks index digit minus one. "0", "4", text starting with
    // anything else, and empty text all give the fallback 2.
    const ShowPick pick = first_char_pick(3, 2);
    EXPECT_EQ(pick("1"), 0);
    EXPECT_EQ(pick("3xyz"), 2);
    EXPECT_EQ(pick("4"), 2);
    EXPECT_EQ(pick("0"), 2);
    EXPECT_EQ(pick(""), 2);
}

TEST_F(Facilities, ModeSwitchDecidesWhichFieldsOkReads) {
    ws().tadj_message = "3C";
    for (const char* mode : {"ModeA", "ModeB"}) {
        ws().file_buf.fill(0xFF);
        run([&](Fixture& d) {
            click(&d, mode);
            EXPECT_EQ(d.Trim->isVisible(), std::string(mode) == "ModeB");
            type(&d, "Trim", "zz");  // a bad text in a field OK does not read is no error
            if (std::string(mode) == "ModeB") type(&d, "Trim", "3C");
            click(&d, "OK");
        });
        EXPECT_EQ(area(3), std::string(mode) == "ModeB" ? 0x3C : 0xFF) << mode;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Facilities, TickedBoxDisablesAndForcesItsDependents) {
    run([&](Fixture& d) {
        choose(&d, "Clock", 2);
        click(&d, "Compat");
        EXPECT_FALSE(d.Clock->isEnabled());
        EXPECT_EQ(d.Clock->currentIndex(), 0);
        click(&d, "Compat");
        EXPECT_TRUE(d.Clock->isEnabled());
        click(&d, "CANCLE");
    });
}

TEST_F(Facilities, TableWritesTheBytesOfTheFirstMatchingRow) {
    struct Case {
        int clock;
        const char* mode;
        uint8_t image, option5;
    };
    for (const Case& c : {Case{0, "ModeB", 0x11, 0x55}, Case{0, "ModeA", 0x10, 0xFF}, Case{1, "ModeB", 0x20, 0xFF}}) {
        ws().file_buf.fill(0xFF);
        run([&](Fixture& d) {
            choose(&d, "Clock", c.clock);
            click(&d, c.mode);
            type(&d, "Trim", "0");
            click(&d, "OK");
        });
        EXPECT_EQ(ws().file_buf[0x7D10], c.image) << c.clock << c.mode;
        EXPECT_EQ(area(5), c.option5) << c.clock << c.mode;
    }
}

TEST_F(Facilities, NothingStoredShowsDefaultsWithoutAMessage) {
    // Setting each slot to "READ ERROR" marks it as storing nothing, so the dialog shows its
    // defaults without a box and OK then stores the default choice "1".
    for (std::string* s : {&ws().xt_message, &ws().cw_message, &ws().tadj_message, &ws().osc_message, &ws().pw_message})
        *s = "READ ERROR";
    run([&](Fixture& d) {
        EXPECT_EQ(d.Typed->currentIndex(), 0);
        EXPECT_EQ(d.Trim->text(), "");
        EXPECT_TRUE(d.modes[0]->isChecked());
        click(&d, "OK");
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ws().xt_message, "1");
}

TEST_F(Facilities, UserHandlersDoNotRunWhileShowFillsTheControls) {
    int changes = -1;
    run([&](Fixture& d) {
        EXPECT_EQ(d.user_changes, 0);
        // Key_Up moves Clock from its shown index 2 to 1, which is one user change.
        QTest::keyClick(d.Clock, Qt::Key_Up);
        changes = d.user_changes;
        click(&d, "CANCLE");
    });
    EXPECT_EQ(changes, 1);
}

TEST_F(Facilities, CaptionNamesTheSelectedSharerOrNoName) {
    struct Case {
        Model selected;
        std::string caption;
    };
    for (const Case& c : {Case{Model::QX4589, "配置 " + slot(Model::QX4589)}, Case{Model::QX65P7575, "配置 " + slot(Model::QX65P7575)},
                          Case{Model::QX1153, "配置 "}}) {
        testing_support::select_model(c.selected);
        std::string title;
        run([&](Fixture& d) {
            title = d.windowTitle().toStdString();
            click(&d, "CANCLE");
        });
        EXPECT_EQ(title, c.caption);
    }
}

TEST(Rules, RunInOrderAndStopAtARangeBox) {
    msg::ScriptedMsg boxes;
    msg::ScopedBackend guard(&boxes);
    Checks c;
    // A rule whose condition is false shows nothing. The YesNote box appears with a Yes button and
    // the checks go on, but the Range box stops them, so the last rule never shows and c is left
    // not ok.
    run_rules(c, {{[] { return false; }, MessageKind::Error, "never"},
                  {[] { return true; }, MessageKind::YesNote, "note"},
                  {[] { return true; }, MessageKind::Range, "range"},
                  {[] { return true; }, MessageKind::Error, "after the range"}});
    ASSERT_EQ(boxes.texts(), (std::vector<std::string>{"note", "range"}));
    EXPECT_EQ(boxes.shown[0].buttons, msg::Buttons::Yes);
    EXPECT_FALSE(c.ok());
}

// A dialog with many groups, one of them taller than a column.
class Tall : public OptionDialog {
public:
    QGroupBox* big;
    Tall() : OptionDialog("TfrmCfgTall", Model::QX65P7575) {
        for (int g = 0; g < 10; ++g) {
            auto* box = group(QString("group %1").arg(g));
            for (int r = 0; r < 4; ++r) radio(box, nullptr, QString("choice %1").arg(r));
        }
        big = group("big");
        // Forty check boxes make big taller than one column. The layout test expects big to get a
        // QGridLayout while the whole dialog stays within kMaxDialogWidth and kMaxDialogHeight.
        for (int r = 0; r < 40; ++r) check(big, nullptr, QString("box %1").arg(r));
        buttons("OK", "CANCLE");
    }
};

TEST_F(Facilities, LayoutPacksGroupsIntoColumnsWithinTheScreen) {
    Tall d;
    QSize size;
    bool grid = false;
    on_modal([&](QWidget*) {
        size = d.size();
        grid = qobject_cast<QGridLayout*>(d.big->layout()) != nullptr;
        click(&d, "CANCLE");
    });
    d.exec();
    EXPECT_TRUE(grid);
    EXPECT_LE(size.width(), kMaxDialogWidth);
    EXPECT_LE(size.height(), kMaxDialogHeight);
    // The width must exceed half the height, so the groups have to be packed into columns rather
    // than one tall strip.
    EXPECT_GT(size.width(), size.height() / 2);
}

} // namespace
