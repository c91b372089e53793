// The frame's own rules on small dialogs built for the test: refused OK, message
// kinds, hexadecimal edits, hidden controls, the programming target and the bits.
#include "dialogs/frame/option_dialog.h"
#include "options/programming_target.h"
#include "dialogs/frame/programming_target.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace dialog_testing;
using namespace optdlg;

namespace {

// A flash-style dialog: a target list, a hex trim edit, a hidden list that is
// still encoded, and a box whose tick the check refuses with the chosen kind.
class TestListDialog : public OptionDialog {
public:
    // The kind that checks() reports when Bad is ticked; MessageKindsDecideTheOk sets it after
    // construction and before exec, so each row of that table sees its own kind.
    MessageKind kind = MessageKind::Error;
    QComboBox *MTP_MODE, *Hidden;
    QLineEdit* Trim;
    QCheckBox* Bad;

    // The controls are built first and then bound to working-state slots with add<>; the four
    // bindings below carry everything the tests read back from the slots, the flags and the image.
    TestListDialog() : OptionDialog("TfrmCfgTest", Model::QX63F0573) {
        auto* g = group("target");
        MTP_MODE = list(g, "MTP_MODE", {"FLASH", "EEPROM", "FLASH+EEPROM"});
        Hidden = list(g, "Hidden", {"A", "B"});
        // HiddenControlIsShownAndEncoded relies on this: with lock_message[3] = "1" the list stays
        // invisible yet selects item 0, and OK still writes bit(2, 0, 0), so area(2) becomes 0xFE.
        hide_but_keep(Hidden);
        Trim = hexEdit(g, "Trim", "trim");
        Bad = check(g, "Bad", "bad");
        // From TargetListShowsSetsFlagsAndWritesTheByte: slot "3" shows item 2, while "", "4" and
        // "3x" all show item 0; choosing item 0, 1 or 2 writes 0xFD, 0xFE or 0xFF at target() and
        // stores "1", "2" or "3".
        add<TargetList>(slot(&WorkingState::freq_message), MTP_MODE);
        // Each bit(byte, bit, value) is merged into a buffer the tests fill with 0xFF, so choice
        // "1" clears bit 0 of byte 2 (0xFE) and choice "2" leaves it set (0xFF).
        add<ListField>(lock_slot(3), Hidden, std::vector<Choice>{{"1", {bit(2, 0, 0)}}, {"2", {bit(2, 0, 1)}}}, 1, 1);
        // A refused text brings up one box whose text contains the caption "Trim"; an accepted
        // value goes through the lambda into o[3], and the typed text is stored unchanged, "0x2a"
        // included.
        add<HexField>(slot(&WorkingState::tadj_message), Trim, "Trim",
                      [](std::array<uint8_t, 64>& o, uint32_t v) { o[3] = static_cast<uint8_t>(v); });
        // Ticked stores "ON" and clears bit 0 of byte 4 (0xFF becomes 0xFE); unticked stores "OFF"
        // and writes no bit, leaving 0xFF.
        add<CheckField>(slot(&WorkingState::lvd_message), Bad, Choice{"ON", {bit(4, 0, 0)}}, Choice{"OFF", {}});
        // The tests click these buttons by object name, so "CANCLE" must be spelled exactly as in
        // the click calls.
        buttons("OK", "CANCLE");
    }

protected:
    // Runs when OK is pressed; the reported kind decides whether the dialog stays open. Error,
    // WarningYes, Note and Range keep it, while Warning and Information let OK go through.
    void checks(Checks& c) override {
        if (Bad->isChecked()) c.report(kind, "bad choice");
    }
};

// A boot-loader dialog: the three target boxes and the size radios.
class TestBootDialog : public OptionDialog {
public:
    QCheckBox *MTP_MODE_Flash, *MTP_MODE_EEPROM, *MTP_MODE_Boot;
    QRadioButton *BLSIZE_0, *BLSIZE_1;
    TestBootDialog() : OptionDialog("TFrmCfgTestBoot", Model::QX28F0939) {
        auto* g = group("target");
        MTP_MODE_Flash = check(g, "MTP_MODE_Flash", "FLASH");
        MTP_MODE_EEPROM = check(g, "MTP_MODE_EEPROM", "EEPROM");
        MTP_MODE_Boot = check(g, "MTP_MODE_Boot", "BootLoader");
        BLSIZE_0 = radio(g, "BLSIZE_0", "0k");
        BLSIZE_1 = radio(g, "BLSIZE_1", "2k");
        // From BootLoaderBoxesAndTheSizeRule: the bootloader target is set only when Boot is
        // ticked and BLSIZE_0 is not chosen; ticking all three with the 0k size shows the
        // boot-size warning.
        add<TargetBoxes>(MTP_MODE_Flash, MTP_MODE_EEPROM, MTP_MODE_Boot, BLSIZE_0);
        // BLSIZE_0 stores "1" and clears bit 0 of byte 5; BLSIZE_1 stores "2" and writes no bit.
        add<RadioField>(info_slot(4), std::vector<QAbstractButton*>{BLSIZE_0, BLSIZE_1},
                        std::vector<Choice>{{"1", {bit(5, 0, 0)}}, {"2", {}}}, 1, 1);
        buttons("OK", "CANCLE");
    }
};

// A list shown without an item whose OK stores its second item ("2"), and a check
// that refuses that item; a second list whose OK stores nothing without an item.
class TestStoredDialog : public OptionDialog {
public:
    QComboBox *Osc, *Speed;
    TestStoredDialog() : OptionDialog("TfrmCfgTestStored", Model::QX63F0573) {
        auto* g = group("clock");
        Osc = list(g, "Osc", {"RC", "XT"});
        Speed = list(g, "Speed", {"slow", "fast"});
        // A slot that matches no choice, such as "9", opens the list with no item (-1); OK then
        // counts it as item 1 (XT), shows that item, and writes bit(2, 0, 1).
        add<ListField>(lock_slot(3), Osc, std::vector<Choice>{{"1", {bit(2, 0, 0)}}, {"2", {bit(2, 0, 1)}}}, -1, 1);
        // With -1 for both settings, an unmatched Speed stays at index -1 through OK and writes no
        // bit: XT with no speed leaves byte 2 at 0xFF.
        add<ListField>(lock_slot(4), Speed, std::vector<Choice>{{"1", {bit(2, 1, 0)}}, {"2", {bit(2, 1, 1)}}}, -1, -1);
        buttons("OK", "CANCLE");
    }

protected:
    void checks(Checks& c) override {
        // Judged on the items OK will store, so an empty Osc that OK resolves to XT still trips
        // this check.
        if (Osc->currentIndex() == 1 && Speed->currentIndex() == 1) c.error("XT too fast");
    }
};

class Frame : public DialogTest {
protected:
    // Selects the model both dialogs are built for and sets the three start addresses that
    // target() and the option areas are read against.
    void SetUp() override {
        DialogTest::SetUp();
        testing_support::select_model(Model::QX63F0573);
        ws().config_addr_start = 0xE000;
        ws().config_pwaddr_start = 0xE020;
        ws().spec_cfg_start = 0xF900;
    }
    template <class D>
    void run(D& d, const std::function<void(D&)>& act) {
        // The script is registered before exec because exec blocks until the dialog closes; every
        // act in this file ends by clicking OK or CANCLE.
        on_modal([&](QWidget*) { act(d); });
        d.exec();
        ASSERT_TRUE(script_done());
    }
    // The target byte sits at spec_cfg_start (0xF900) + 6.
    uint8_t target() const { return ws().file_buf[0xF906]; }
};

TEST_F(Frame, TargetListShowsSetsFlagsAndWritesTheByte) {
    struct Case {
        const char* slot;
        int shown;
        int choose;
        uint8_t byte;
        const char* stored;
        bool flash, eeprom;
    };
    // Row one: slot "3" shows item 2, choosing item 1 writes 0xFE, stores "2" and flags EEPROM
    // only. Row four: "3x" shows item 0, the chosen -1 still ends as item 0, and the outcome is
    // 0xFD with "1" and FLASH.
    const Case cases[] = {
        {"3", 2, 1, 0xFE, "2", false, true},
        {"", 0, 0, 0xFD, "1", true, false},
        {"4", 0, 2, 0xFF, "3", true, true},
        {"3x", 0, -1, 0xFD, "1", true, false},
    };
    for (const Case& c : cases) {
        ws().freq_message = c.slot;
        TestListDialog d;
        run<TestListDialog>(d, [&](TestListDialog& dlg) {
            EXPECT_EQ(dlg.MTP_MODE->currentIndex(), c.shown) << c.slot;
            choose(&dlg, "MTP_MODE", c.choose);
            click(&dlg, "OK");
        });
        EXPECT_EQ(target(), c.byte) << c.slot;
        EXPECT_EQ(ws().freq_message, c.stored);
        EXPECT_EQ(ws().targets.flash, c.flash);
        EXPECT_EQ(ws().targets.eeprom, c.eeprom);
    }
}

// Showing the stored target writes no download target; Cancel leaves them too.
TEST_F(Frame, ShowAndCancelLeaveTheDownloadTargets) {
    ws().freq_message = "3";
    set_download_targets({.flash = true, .eeprom = false, .bootloader = ws().targets.bootloader});
    TestListDialog d;
    run<TestListDialog>(d, [&](TestListDialog& dlg) {
        EXPECT_EQ(find<QComboBox>(&dlg, "MTP_MODE")->currentIndex(), 2);
        // Showing slot "3" ("FLASH+EEPROM") has not yet set the EEPROM flag; only an accepted OK
        // does.
        EXPECT_FALSE(ws().targets.eeprom);
        click(&dlg, "CANCLE");
    });
    EXPECT_TRUE(ws().targets.flash);
    EXPECT_FALSE(ws().targets.eeprom);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(Frame, RefusedOkLeavesSlotsFlagsAndImageAsOpenedAndKeepsTheDialog) {
    ws().freq_message = "1";
    set_download_targets({.flash = true, .eeprom = ws().targets.eeprom, .bootloader = ws().targets.bootloader});
    // Snapshot of the whole image, used to prove that the refused OK wrote nothing.
    const Image before = ws().file_buf;
    TestListDialog d;
    run<TestListDialog>(d, [&](TestListDialog& dlg) {
        choose(&dlg, "MTP_MODE", 1);
        click(&dlg, "Bad");
        click(&dlg, "OK");
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(ws().freq_message, "1");
        EXPECT_EQ(ws().lvd_message, "");
        EXPECT_TRUE(ws().targets.flash);
        EXPECT_TRUE(ws().file_buf == before);
        // the second OK starts again from a fresh prefill
        click(&dlg, "Bad");
        click(&dlg, "OK");
    });
    // Only the first OK was refused, so exactly one box appears.
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{"bad choice"});
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(target(), 0xFE);
    EXPECT_EQ(ws().config_option[4], 0xFF);
    EXPECT_EQ(area(4), 0xFF);
    EXPECT_EQ(ws().freq_message, "2");
    EXPECT_EQ(ws().lvd_message, "OFF");
}

TEST_F(Frame, MessageKindsDecideTheOk) {
    struct Case {
        MessageKind kind;
        msg::Kind shown;
        bool accepted;
    };
    const Case cases[] = {
        {MessageKind::Error, msg::Kind::Error, false},     {MessageKind::Warning, msg::Kind::Warning, true},
        {MessageKind::Information, msg::Kind::Info, true}, {MessageKind::WarningYes, msg::Kind::Warning, false},
        {MessageKind::Note, msg::Kind::Question, false},   {MessageKind::Range, msg::Kind::Plain, false},
    };
    for (const Case& c : cases) {
        boxes.clear();
        // Reset on every row so that area(4) shows only whether this OK wrote the ON bit (0xFE) or
        // nothing (0xFF).
        ws().file_buf.fill(0xFF);
        ws().lvd_message = "OFF";
        TestListDialog d;
        d.kind = c.kind;
        bool stayed = false;
        run<TestListDialog>(d, [&](TestListDialog& dlg) {
            click(&dlg, "Bad");
            click(&dlg, "OK");
            stayed = dlg.isVisible();
            // The refused kinds leave the dialog open, so Cancel is needed for exec to return.
            if (stayed) click(&dlg, "CANCLE");
        });
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.shown);
        EXPECT_EQ(stayed, !c.accepted);
        EXPECT_EQ(area(4), c.accepted ? 0xFE : 0xFF);
        if (c.kind == MessageKind::Range) { EXPECT_EQ(boxes.shown[0].caption, "出错"); }
    }
}

TEST_F(Frame, HexEditTakesOptional0xAndRefusesOtherText) {
    struct Case {
        const char* text;
        bool ok;
        uint8_t byte;
    };
    // The empty text is accepted as 0x00; a bare "0x", a non-hex digit, or a trailing space is
    // refused.
    for (const Case& c : {Case{"1F", true, 0x1F}, Case{"0x2a", true, 0x2A}, Case{"", true, 0x00},
                          Case{"0x", false, 0}, Case{"G1", false, 0}, Case{"12 ", false, 0}}) {
        boxes.clear();
        ws().tadj_message = "old";
        ws().file_buf.fill(0xFF);
        TestListDialog d;
        run<TestListDialog>(d, [&](TestListDialog& dlg) {
            EXPECT_EQ(dlg.Trim->text(), "old");
            type(&dlg, "Trim", c.text);
            click(&dlg, "OK");
            if (dlg.isVisible()) click(&dlg, "CANCLE");
        });
        if (c.ok) {
            EXPECT_TRUE(boxes.shown.empty()) << c.text;
            EXPECT_EQ(area(3), c.byte) << c.text;
            EXPECT_EQ(ws().tadj_message, c.text);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.text;
            EXPECT_NE(boxes.shown[0].text.find("Trim"), std::string::npos);
            EXPECT_EQ(ws().tadj_message, "old");
            EXPECT_EQ(area(3), 0xFF);
        }
    }
}

// OK judges what it stores: a list shown without an item is checked as the item OK
// stores for it, and shows it; a list that stores nothing for no item stays without
// one. One box for a refused OK.
TEST_F(Frame, OkChecksTheItemsItStores) {
    struct Case {
        const char* osc;    // stored slots
        const char* speed;
        int choose_speed;   // -1: as shown
        bool refused;
        int osc_after, speed_after;  // the items shown once OK has run
        uint8_t byte2;               // option byte 2 of a taken OK
    };
    // Row one: Osc "9" resolves to XT and Speed "2" is fast, so the check refuses. Row two: XT
    // with slow clears bit 1 of byte 2, giving 0xFD.
    const Case cases[] = {
        {"9", "2", -1, true, 1, 1, 0},     // nothing shown, XT stored, fast: refused
        {"9", "1", -1, false, 1, 0, 0xFD},  // XT stored with slow
        {"9", "9", 1, true, 1, 1, 0},      // fast chosen
        {"1", "2", -1, false, 0, 1, 0xFE},  // RC shown and stored
        {"9", "9", -1, false, 1, -1, 0xFF}, // XT stored, no speed stored or shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.osc << "/" << c.speed);
        boxes.clear();
        ws().lock_message[3] = c.osc;
        ws().lock_message[4] = c.speed;
        ws().file_buf.fill(0xFF);
        TestStoredDialog d;
        run<TestStoredDialog>(d, [&](TestStoredDialog& dlg) {
            // Slot "9" matches no choice and opens with no item; "1" opens on item 0.
            EXPECT_EQ(dlg.Osc->currentIndex(), std::string(c.osc) == "9" ? -1 : 0);
            if (c.choose_speed >= 0) choose(&dlg, "Speed", c.choose_speed);
            click(&dlg, "OK");
            EXPECT_EQ(dlg.isVisible(), c.refused);
            EXPECT_EQ(dlg.Osc->currentIndex(), c.osc_after);
            EXPECT_EQ(dlg.Speed->currentIndex(), c.speed_after);
            if (dlg.isVisible()) click(&dlg, "CANCLE");
        });
        if (c.refused) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, "XT too fast");
            EXPECT_EQ(ws().lock_message[3], c.osc);
            // On a refused OK neither the slot nor byte 2 is touched.
            EXPECT_EQ(area(2), 0xFF);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(area(2), c.byte2);
        }
    }
}

TEST_F(Frame, HiddenControlIsShownAndEncoded) {
    ws().lock_message[3] = "1";
    TestListDialog d;
    run<TestListDialog>(d, [&](TestListDialog& dlg) {
        EXPECT_FALSE(dlg.Hidden->isVisible());
        EXPECT_EQ(dlg.Hidden->currentIndex(), 0);
        click(&dlg, "OK");
    });
    EXPECT_EQ(area(2), 0xFE);
    EXPECT_EQ(ws().lock_message[3], "1");
}

TEST_F(Frame, BootLoaderBoxesAndTheSizeRule) {
    struct Case {
        bool flash, eeprom, boot, size0;
        uint8_t byte;
        bool note;
    };
    // Worked bytes: no box ticked with 2k gives 0xF8, all ticked with 0k gives 0xFB and the note,
    // FLASH and Boot with 2k gives 0xFD.
    for (const Case& c : {Case{false, false, false, false, 0xF8, false}, Case{true, true, true, true, 0xFB, true},
                          Case{true, false, true, false, 0xFD, false}}) {
        boxes.clear();
        TestBootDialog d;
        run<TestBootDialog>(d, [&](TestBootDialog& dlg) {
            dlg.MTP_MODE_Flash->setChecked(c.flash);
            dlg.MTP_MODE_EEPROM->setChecked(c.eeprom);
            dlg.MTP_MODE_Boot->setChecked(c.boot);
            click(&dlg, c.size0 ? "BLSIZE_0" : "BLSIZE_1");
            click(&dlg, "OK");
        });
        EXPECT_EQ(target(), c.byte);
        EXPECT_EQ(ws().info_message[1], c.flash ? "1" : "2");
        EXPECT_EQ(ws().info_message[3], c.boot && !c.size0 ? "1" : "2");
        EXPECT_EQ(ws().targets.bootloader, c.boot && !c.size0);
        EXPECT_EQ(boxes.saw(msg::Kind::Warning, kBootSizeNote), c.note);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
}

TEST(Bits, AndModeClearsZeroBitsAndSetModeReplaces) {
    std::array<uint8_t, 64> o{};
    o.fill(0xFF);
    // bits(0, 6, 3, 0b1010) names bits 6 to 3; And mode only clears the zero bits, 5 and 3, so
    // 0xFF - 0x20 - 0x08 = 0xD7.
    write_bits(o, bits(0, 6, 3, 0b1010), WriteMode::And);
    EXPECT_EQ(o[0], 0xD7);
    o[1] = 0x00;
    write_bits(o, bits(1, 1, 0, 0b10), WriteMode::Set);
    EXPECT_EQ(o[1], 0x02);
    // Set mode replaced bits 1..0 with 10 (0x02); And with 01 clears bit 1 and cannot set bit 0,
    // so the byte ends at 0x00.
    write_bits(o, bits(1, 1, 0, 0b01), WriteMode::And);
    EXPECT_EQ(o[1], 0x00);
}

} // namespace
