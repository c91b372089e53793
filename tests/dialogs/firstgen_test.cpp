// First-generation single-byte dialogs: option byte 0 in the option area and the
// option copy (protection bit only in the copy), slots, fixed bytes and refresh.
#include "gui/option_roads.h"
#include "dialogs/frame/dialog_registry.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QPushButton>

using namespace dialog_testing;

namespace {

// Fixture for the first-generation dialogs. Each ok_with call selects the model again and runs one
// modal script, so a test can open a dialog several times in a row and check the slots and option
// bytes after each OK.
class FirstGen : public DialogTest {
protected:
    // Opens the model's dialog through the option command (chip selection for the
    // models the option command does not serve), runs act, and presses OK.
    void ok_with(Model m, const std::function<void(QWidget*)>& act, const char* ok_name = "btnOK") {
        // The model is selected before the script is registered and the road opened; m itself is
        // read here only to pick the road.
        testing_support::select_model(m);
        // The script is registered before the road runs. act runs first so its clicks are in place
        // when OK is pressed; ok_name defaults to "btnOK", and the QX35 forms pass their own
        // button names.
        on_modal([&](QWidget* w) {
            act(w);
            click(w, ok_name);
        });
        // VZ62P53, VZ33P89 and VZ33P54 go through chip selection; every other model goes through
        // the option command.
        const auto road = (m == Model::VZ62P53 || m == Model::VZ33P89 || m == Model::VZ33P54)
                              ? catalogue::Road::ChipSelection
                              : catalogue::Road::OptionCommand;
        roads::open_option_dialog(road);
        // Fails the test if the modal script never ran, for example when the road opened no
        // dialog.
        ASSERT_TRUE(script_done());
    }
};

// Two openings in a row: the first starts from empty slots, and the second shows what the first OK
// stored.
TEST_F(FirstGen, Vk62p83BoxesClearedCrystalAnd36V) {
    ok_with(Model::VK62P83, [&](QWidget* w) {
        click(w, "RadioButton358XT");
        click(w, "rbtLVR36");
        // every box cleared: the slots start empty, so nothing is ticked
        EXPECT_FALSE(checked(w, "CheckBox358LVR"));
        // rbtLVR21 stays disabled because the LVR box is left unticked.
        EXPECT_FALSE(find<QWidget>(w, "rbtLVR21")->isEnabled());
    });
    EXPECT_EQ(area(0), 0xBB);
    EXPECT_EQ(copy(0), 0xBB);
    EXPECT_EQ(area(1), 0xFF);
    EXPECT_EQ(ws().xt_message, "XT");
    EXPECT_EQ(ws().freq_message, "1");
    // The main view row is derived from the offset: 0x2100 + 0x160 = 0x2260, and 0x2260 / 16 =
    // 0x226.
    EXPECT_EQ(main.rom_row, (0x2100 + 0x160) / 16);

    // The crystal radio is shown from the "XT" stored by the first OK. Ticking protection leaves
    // area(0) at 0xBB but turns copy(0) into 0x3B: 0xBB - 0x3B = 0x80, so only bit 7 of the copy
    // changes.
    ok_with(Model::VK62P83, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "RadioButton358XT"));
        click(w, "cbx358prt");
    });
    EXPECT_EQ(area(0), 0xBB);
    EXPECT_EQ(copy(0), 0x3B);
    EXPECT_EQ(ws().pw_message, "ON");
}

TEST_F(FirstGen, LvrBoxEnablesTheVoltageRadiosOnClickWhereTheFormHasTheHandler) {
    // follows says whether the voltage radios follow the LVR box on click. For QX35T58 rbtLVR21
    // stays disabled after the click, yet OK still stores "ON" like the other two models.
    for (auto [m, follows] : {std::pair{Model::VK62P83, true}, {Model::QX35P69, true}, {Model::QX35T58, false}}) {
        ws().lvr_message = "OFF";
        ok_with(m, [&, follows = follows](QWidget* w) {
            auto* r21 = find<QWidget>(w, "rbtLVR21");
            EXPECT_FALSE(r21->isEnabled());
            click(w, "CheckBox358LVR");
            EXPECT_EQ(r21->isEnabled(), follows) << model_name(m);
        });
        EXPECT_EQ(ws().lvr_message, "ON");
        // For all three models, LVR ON is stored with bit 0x20 of option byte 0 cleared.
        EXPECT_EQ(area(0) & 0x20, 0);
    }
}

TEST_F(FirstGen, Vz62p53DividerAndProtection) {
    // A stored "36" preselects rbtDiv36.
    ws().cw_message = "36";
    ok_with(Model::VZ62P53, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "rbtDiv36"));
        click(w, "rbtDiv74");
        click(w, "cbxEncr");
    });
    // 0xFF against 0x7F: protection clears bit 7 in the copy only.
    EXPECT_EQ(area(0), 0xFF);
    EXPECT_EQ(copy(0), 0x7F);
    EXPECT_EQ(ws().cw_message, "74");
}

TEST_F(FirstGen, Vz62p53NonNumericSlotShowsTheConversionError) {
    // "abc" cannot be converted, so show reports an error box and leaves every divider radio
    // unchecked.
    ws().cw_message = "abc";
    ok_with(Model::VZ62P53, [&](QWidget*) {});
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(ws().cw_message, "06");  // no radio was checked: OK took its default
}

TEST_F(FirstGen, Vz62p53rSkipsTheChecksumAndKeepsItsGroups) {
    ws().xt_message = "XT";
    ws().cw_message = "61";
    ok_with(Model::VZ62P53R, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "rbtCrystal"));
        click(w, "rbtDiv53");
        click(w, "cbxPosLog");
    });
    // The existing crystal and divider slots are kept. Logic and the chosen divider are encoded in
    // byte 0, and the crystal stays "XT".
    EXPECT_EQ(area(0), 0xF3);  // 1111 0011: logic 1, crystal 0, divider 011
    EXPECT_EQ(ws().pl_message, "ON");
    EXPECT_EQ(ws().xt_message, "XT");
}

TEST_F(FirstGen, Vz33p89ReadsHexNumbersAndSetsTheTopRow) {
    struct Case {
        const char* fsys;
        const char* radio;
    };
    // "x" fails conversion on the first opening only. The first OK stores a valid Fs_message, so
    // over three openings exactly one box is shown.
    ws().Fs_message = "x";  // a conversion error in a later field leaves Fsys shown
    // Each Fsys text must preselect the listed radio; c.fsys labels a failing case.
    for (const Case& c : {Case{"10", "rbtSys_Rtc"}, Case{"2", "rbtSys_Osc"}, Case{"01", "rbtSys_Rc"}}) {
        ws().Fsys_message = c.fsys;
        ok_with(Model::VZ33P89, [&](QWidget* w) { EXPECT_TRUE(checked(w, c.radio)) << c.fsys; });
    }
    // The last OK writes back the slot as "01" from the rbtSys_Rc radio.
    EXPECT_EQ(ws().Fsys_message, "01");
    EXPECT_EQ(boxes.shown.size(), 1u);  // OK stored a valid Fs_message
    // (0x2100 - 0x20) / 16 = 0x20E0 / 16 = 0x20E.
    EXPECT_EQ(main.top_row, (0x2100 - 0x20) / 16);
    // LCD box has the opposite sense: ticked unless the slot is "ON"
    ws().Fs_message = "11";
    // "READ ERROR" is not "ON", so the box shows ticked. OK then writes "OFF" and sets bit 0x20.
    ws().LCD_message = "READ ERROR";
    ok_with(Model::VZ33P89, [&](QWidget* w) { EXPECT_TRUE(checked(w, "cbxLcdClose")); });
    EXPECT_EQ(ws().LCD_message, "OFF");
    EXPECT_EQ(area(0) & 0x20, 0x20);
}

TEST_F(FirstGen, Vz33p53ShowsLpFor100AndWrites110) {
    // The shown text and the written text differ: "100" selects rbtLP, and OK writes "110" with
    // bit 0x80 set.
    ws().osc_message = "100";
    ok_with(Model::VZ33P53, [&](QWidget* w) { EXPECT_TRUE(checked(w, "rbtLP")); });
    EXPECT_EQ(ws().osc_message, "110");
    EXPECT_EQ(area(0) & 0x80, 0x80);
}

TEST_F(FirstGen, Vz33p79DeviationByte) {
    // 0x7F01 is preset so the test can see which OK clears it. The first click turns RC on, writes
    // 0x04 and 0x01, and leaves 0x7F01 at 0x5A.
    ws().file_buf[0x7F01] = 0x5A;
    ok_with(Model::VZ33P79, [&](QWidget* w) { click(w, "CheckBox_RC"); });
    EXPECT_EQ(ws().file_buf[0x7D4F], 0x04);
    EXPECT_EQ(ws().file_buf[0x7D51], 0x01);
    EXPECT_EQ(ws().file_buf[0x7F01], 0x5A);
    EXPECT_EQ(ws().RC_message, "ON");
    // The box now shows the stored "ON", so the same click turns RC off. This writes 0x02 and 0x00
    // and clears 0x7F01.
    ok_with(Model::VZ33P79, [&](QWidget* w) { click(w, "CheckBox_RC"); });
    EXPECT_EQ(ws().file_buf[0x7D4F], 0x02);
    EXPECT_EQ(ws().file_buf[0x7D51], 0x00);
    EXPECT_EQ(ws().file_buf[0x7F01], 0x00);
    EXPECT_EQ(ws().RC_message, "OFF");
    EXPECT_EQ(area(0), 0xF0);  // XT 00, LVR and P12 cleared
}

TEST_F(FirstGen, Qx35p33Qx35p74Qx35p64Qx35p39b) {
    // Each QX35 form names its OK button differently, so ok_name is passed explicitly.
    ok_with(Model::QX35P33, [&](QWidget* w) { EXPECT_TRUE(checked(w, "LVRS11")); }, "ButtonOK");
    EXPECT_EQ(area(0) & 0x30, 0x30);
    EXPECT_EQ(ws().ofreq_message, "4");

    // "RC2" preselects irc16 and leaves bit 0x10 clear; "RC1" preselects irc8 and sets it.
    ws().xt_message = "RC2";
    ok_with(Model::QX35P74, [&](QWidget* w) { EXPECT_TRUE(checked(w, "irc16")); }, "ButtonQX35P74Ok");
    EXPECT_EQ(area(0) & 0x10, 0);
    ws().xt_message = "RC1";
    ok_with(Model::QX35P74, [&](QWidget* w) { EXPECT_TRUE(checked(w, "irc8")); }, "ButtonQX35P74Ok");
    EXPECT_EQ(area(0) & 0x10, 0x10);

    ws().p12f_message = "ON";
    ok_with(Model::QX35P64, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "RadbQX35P64rstOn"));
        click(w, "RadbQX35P64prtOn");
    }, "ButtonQX35P64Ok");
    // Protection again differs only in bit 7 of the copy (0xEF against 0x6F). The row is 0x21A0 /
    // 16 = 0x21A.
    EXPECT_EQ(area(0), 0xEF);
    EXPECT_EQ(copy(0), 0x6F);
    EXPECT_EQ(main.rom_row, (0x2100 + 0xA0) / 16);

    // An unreadable xt slot falls back to the 8 MHz radio.
    ws().xt_message = "READ ERROR";
    ws().p12f_message = "OFF";
    ok_with(Model::QX35P39B, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "rtd35P39BIRC8MHZ"));
        click(w, "cbx35P39BRES");
        // This first click has no effect because the radio is disabled. After cbxLVRCTR enables
        // it, the second click takes.
        click(w, "LVR21V");  // disabled while LVR is off
        EXPECT_FALSE(checked(w, "LVR21V"));
        click(w, "cbxLVRCTR");
        click(w, "LVR21V");
    }, "btOK");
    EXPECT_EQ(area(0), 0xD7);  // 1101 0111
    EXPECT_EQ(ws().freq_message, "2");
}

TEST_F(FirstGen, ChipSelectionLocksCancelOfTheOldestUntilShown) {
    testing_support::select_model(Model::VK62P83);
    bool enabled = false;
    on_modal([&](QWidget* w) {
        // The Cancel button is sampled when the script runs, i.e. once the dialog is shown, before
        // it is clicked.
        enabled = find<QPushButton>(w, "btnCancel")->isEnabled();
        click(w, "btnCancel");
    });
    roads::open_option_dialog(catalogue::Road::ChipSelection);
    EXPECT_TRUE(enabled);
}

} // namespace
