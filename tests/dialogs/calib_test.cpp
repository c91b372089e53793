// Calibration-group dialogs: option byte 0 in the option area and copy, and the
// engineering group's parameter-page bytes.
#include "core/settings.h"
#include "gui/option_roads.h"
#include "dialogs/frame/dialog_registry.h"
#include "options/option_dispatch.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QListWidget>
#include <QScrollBar>
#include <fstream>

using namespace dialog_testing;

namespace {

class Calib : public DialogTest {
protected:
    // Selects m, hands the script to on_modal and only then runs the option command. The script
    // does its work, then presses ok_name. A failed ASSERT_TRUE returns from this helper only, so
    // the calling test keeps running its remaining cases.
    void ok_with(Model m, const std::function<void(QWidget*)>& act, const char* ok_name) {
        testing_support::select_model(m);
        on_modal([&](QWidget* w) {
            act(w);
            click(w, ok_name);
        });
        roads::open_option_dialog(catalogue::Road::OptionCommand);
        ASSERT_TRUE(script_done());
    }
    // Does nothing when ListBox1 is absent. With QListWidget's default per-item scrolling, the
    // scroll bar value is the index of the top visible row, so top 2 puts item 2 first.
    static void scroll_list(QWidget* w, int top) {
        auto* l = find<QListWidget>(w, "ListBox1");
        if (l) l->verticalScrollBar()->setValue(top);
    }
    // Copies n bytes starting at from, so a whole window compares in one EXPECT_EQ and gtest
    // prints both vectors on a mismatch.
    std::vector<uint8_t> image(int from, int n) const {
        std::vector<uint8_t> v;
        for (int i = 0; i < n; ++i) v.push_back(ws().file_buf[static_cast<size_t>(from + i)]);
        return v;
    }
};

struct WindowCase {
    Model model;
    const char* ok;
    int top;
    std::vector<uint8_t> window;  // empty: left as it was
};

// Every row expects the same bytes at 0x7D22, 0x7D24, 0x7D0A..0x7D0B and 0x7D26; only the six-byte
// window at 0x7D0E varies with the model and top row.
TEST_F(Calib, ManualCalibrationWritesTheWindowOfTheTopItem) {
    const WindowCase cases[] = {
        {Model::QX85P58, "ButtonQX85P58OK", 0, {0x0F, 0xD2, 0x0F, 0x82, 0x0F, 0xAA}},
        {Model::QX85P58, "ButtonQX85P58OK", 1, {0x0F, 0xE6, 0x0F, 0xAA, 0x0F, 0xC8}},
        {Model::QX85P88, "ButtonQX85P88OK", 0, {0x0F, 0xC8, 0x0F, 0x78, 0x0F, 0xA5}},
        {Model::QX85P88, "ButtonQX85P88OK", 1, {0x0F, 0xDC, 0x0F, 0xA0, 0x0F, 0xC3}},
        {Model::QX85P88, "ButtonQX85P88OK", 2, {0x10, 0x27, 0x0F, 0xD7, 0x0F, 0xFF}},
        {Model::QX85P04, "ButtonQX85P04OK", 1, {0x0F, 0xE6, 0x0F, 0xAA, 0x0F, 0xC8}},
        {Model::QX35P53B, "ButtonOK", 1, {}},
        {Model::QX35P59, "ButtonOK", 0, {}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(model_name(c.model)) + " top " + std::to_string(c.top));
        // 0x5A marks untouched bytes, so the empty-window rows can expect six 0x5A.
        ws().file_buf.fill(0x5A);
        ws().cw_message = "06";
        // The engineering radios carry the QX35P59 prefix only in that model's dialog; every other
        // model, the QX85 ones included, uses the QX35P53B names.
        const std::string m = c.model == Model::QX35P59 ? "QX35P59" : "QX35P53B";
        ok_with(c.model, [&](QWidget* w) {
            EXPECT_TRUE(checked(w, ("Rdb" + m + "0401").c_str()));
            click(w, ("Rdb" + m + "IRC").c_str());
            scroll_list(w, c.top);
        }, c.ok);
        // 0x01 here and 0x02 in the engineering test come from the IRC radio clicked above.
        EXPECT_EQ(ws().file_buf[0x7D22], 0x01);
        EXPECT_EQ(ws().file_buf[0x7D24], 0x04);
        EXPECT_EQ(image(0x7D0E, 6), c.window.empty() ? std::vector<uint8_t>(6, 0x5A) : c.window);
        EXPECT_EQ(image(0x7D0A, 2), (std::vector<uint8_t>{0x02, 0x02}));
        EXPECT_EQ(ws().file_buf[0x7D26], 0xFF);
    }
}

TEST_F(Calib, EngineeringBoxesAndModes) {
    struct Case {
        const char* radio;
        std::vector<const char*> boxes;
        // Expected values for 0x7D22, 0x7D24, both bytes 0x7D0A..0x7D0B, and 0x7D26. For example,
        // 0401 with only ROMEN ticked gives 0x02, 0x04, 0x02 0x02, 0xF0.
        uint8_t b22, b24, size, en;
    };
    const Case cases[] = {
        {"RdbQX35P53B0201", {"checkboxROMEN", "CheckBoxOPTIONEN"}, 0x02, 0x02, 0x02, 0x00},
        {"RdbQX35P53B0401", {"checkboxROMEN"}, 0x02, 0x04, 0x02, 0xF0},
        {"RdbQX35P53B0401", {"CheckBoxOPTIONEN", "CheckBoxOPTIONSize"}, 0x02, 0x04, 0x01, 0x0F},
    };
    for (const Case& c : cases) {
        ws().file_buf.fill(0x5A);
        ok_with(Model::QX35P53B, [&](QWidget* w) {
            click(w, c.radio);
            // Each click flips a box from its default, so the listed boxes end up in the opposite
            // state.
            for (const char* b : c.boxes) click(w, b);
        }, "ButtonOK");
        EXPECT_EQ(ws().file_buf[0x7D22], c.b22);
        EXPECT_EQ(ws().file_buf[0x7D24], c.b24);
        EXPECT_EQ(image(0x7D0A, 2), (std::vector<uint8_t>{c.size, c.size}));
        EXPECT_EQ(ws().file_buf[0x7D26], c.en);
    }
    // every opening starts from the engineering defaults again
    ok_with(Model::QX35P53B, [&](QWidget* w) {
        // Fails if the previous opening's radio, ROMEN tick or scroll position carried over.
        EXPECT_TRUE(checked(w, "RdbQX35P53B0401"));
        EXPECT_FALSE(checked(w, "checkboxROMEN"));
        EXPECT_EQ(find<QListWidget>(w, "ListBox1")->verticalScrollBar()->value(), 0);
    }, "ButtonOK");
}

TEST_F(Calib, GroupHiddenWhenTheSettingsSayNoStillWritesItsDefaults) {
    {
        // The inner block closes the stream, so the file is complete on disk before Update_CM is
        // reset and the dialog opens.
        std::ofstream(settings_path(), std::ios::binary) << "[IRC]\r\nfae=0\r\n";
    }
    // Update_CM is reset here and again at the end, so this file's fae=0 does not leak into later
    // tests.
    Update_CM.reset();
    ws().file_buf.fill(0x5A);
    ws().cw_message = "06";
    ok_with(Model::QX85P58, [&](QWidget* w) {
        EXPECT_FALSE(find<QWidget>(w, "GroupBoxQX35P53BIRC")->isVisible());
        EXPECT_FALSE(find<QWidget>(w, "checkboxROMEN")->isEnabled());
    }, "ButtonQX85P58OK");
    // The same bytes the visible group writes by default (0x7D22 is 0x02 because IRC was never
    // chosen).
    EXPECT_EQ(ws().file_buf[0x7D22], 0x02);
    EXPECT_EQ(ws().file_buf[0x7D24], 0x04);
    EXPECT_EQ(image(0x7D0A, 2), (std::vector<uint8_t>{0x02, 0x02}));
    EXPECT_EQ(ws().file_buf[0x7D26], 0xFF);
    Update_CM.reset();
}

TEST_F(Calib, GroupShownWithoutAnIrcSection) {
    // No settings file is written here; reset only drops any state left by an earlier test, so the
    // group's default visibility is what gets tested.
    Update_CM.reset();
    ok_with(Model::QX85P04, [&](QWidget* w) {
        EXPECT_TRUE(find<QWidget>(w, "GroupBoxQX35P53BIRC")->isVisible());
        EXPECT_TRUE(find<QWidget>(w, "ListBox1")->isEnabled());
    }, "ButtonQX85P04OK");
}

TEST_F(Calib, Qx85p58OptionByteAndProtectionInTheCopyOnly) {
    ws().cw_message = "53";
    ok_with(Model::QX85P58, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "RadioButtonQX85P58d53"));
        click(w, "RadioButtonQX85P58xt");
        click(w, "RadioButtonQX85P58d61");
        click(w, "RadioButtonQX85P58nirout");
        click(w, "RadioButtonQX85P58pOn");
        click(w, "RadioButtonQX85P58prtOn");
    }, "ButtonQX85P58OK");
    // The copy differs from the area only in bit 7 (0xE5 versus 0x65), which the protection choice
    // clears in the copy alone.
    EXPECT_EQ(area(0), 0xE5);  // 1110 0101: pull-up 1, logic 0, crystal 0, divider 101
    EXPECT_EQ(copy(0), 0x65);
    // The slots are rewritten from the radios, d61 giving "61".
    EXPECT_EQ(ws().cw_message, "61");
    EXPECT_EQ(ws().xt_message, "XT");
    EXPECT_EQ(ws().pl_message, "N");
    EXPECT_EQ(ws().p12f_message, "ON");
    EXPECT_EQ(ws().pw_message, "ON");
    // Worked: (0x2100 + 0xA0) / 16 = 0x21A0 / 16 = 538.
    EXPECT_EQ(main.rom_row, (0x2100 + 0xA0) / 16);
}

TEST_F(Calib, Qx85p58NonNumericCarrierShowsTheConversionError) {
    ws().cw_message = "abc";
    // The empty script just presses OK; only the first box's kind is checked, not whether the
    // dialog closed.
    ok_with(Model::QX85P58, [&](QWidget*) {}, "ButtonQX85P58OK");
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
}

// The engineering group is set up before the slots are read: a carrier slot that
// does not convert still leaves its defaults, which OK writes (fae = 0 included).
TEST_F(Calib, Qx85p58ConversionErrorKeepsTheEngineeringDefaults) {
    {
        std::ofstream(settings_path(), std::ios::binary) << "[IRC]\r\nfae=0\r\n";
    }
    Update_CM.reset();
    ws().file_buf.fill(0x5A);
    ws().cw_message = "abc";
    ok_with(Model::QX85P58, [&](QWidget* w) {
        EXPECT_FALSE(find<QWidget>(w, "checkboxROMEN")->isEnabled());
    }, "ButtonQX85P58OK");
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    // Same defaults as the hidden-group test, despite the conversion error.
    EXPECT_EQ(ws().file_buf[0x7D22], 0x02);
    EXPECT_EQ(ws().file_buf[0x7D24], 0x04);
    Update_CM.reset();
}

TEST_F(Calib, Qx85p88AndQx85p04LeaveTheOptionAreaAlone) {
    struct Case {
        Model model;
        const char* ok;
        std::vector<const char*> clicks;
        uint8_t copy0;
        int row;
    };
    const Case cases[] = {
        {Model::QX85P88, "ButtonQX85P88OK", {"CheckBoxQX85P88prtOn"}, 0x7F, 0xA0},
        {Model::QX85P88, "ButtonQX85P88OK", {}, 0xFF, 0xA0},
        {Model::QX85P04, "ButtonQX85P04OK", {"CheckBoxQX85P04prtOn", "QX85P04XT"}, 0x3F, 0x160},
        {Model::QX85P04, "ButtonQX85P04OK", {"QX85P04IRC"}, 0xFF, 0x160},
    };
    for (const Case& c : cases) {
        ws().file_buf.fill(0x5A);
        // Starting protection at OFF means copy 0 only loses its top bit when the protection box
        // is clicked. For example, QX85P88 gives 0x7F with the box and 0xFF without it.
        ws().pw_message = "OFF";
        ok_with(c.model, [&](QWidget* w) {
            for (const char* b : c.clicks) click(w, b);
        }, c.ok);
        EXPECT_EQ(copy(0), c.copy0);
        EXPECT_EQ(copy(1), 0xFF);
        // All 32 option-area bytes must keep 0x5A; these models write only the copy.
        for (int i = 0; i < 32; ++i) EXPECT_EQ(area(i), 0x5A) << i;
        // For QX85P04 the row is (0x2100 + 0x160) / 16 = 550.
        EXPECT_EQ(main.rom_row, (0x2100 + c.row) / 16);
    }
    // Checked once after the loop, so it reflects the last row, where QX85P04IRC was clicked.
    EXPECT_EQ(ws().xt_message, "RC4");
}

TEST_F(Calib, Qx35p53bFieldsAndLvrBox) {
    ws().lvr_message = "OFF";
    // An unrecognised xt slot must still open with RC8M checked, as the first expectation shows.
    ws().xt_message = "junk";
    ok_with(Model::QX35P59, [&](QWidget* w) {
        EXPECT_TRUE(checked(w, "RbQX35P59RC8M"));
        auto* v = find<QWidget>(w, "RbQX35P59LVR2V1");
        // The voltage radio stays disabled until the LVR box is ticked.
        EXPECT_FALSE(v->isEnabled());
        click(w, "CheckBoxQX35P59LVREN");
        EXPECT_TRUE(v->isEnabled());
        click(w, "RbQX35P59RC4M");
        click(w, "RbQX35P59LVR2V1");
        click(w, "RbQX35P59P17Input");
        click(w, "RbQX35P59P17RegOn");
        click(w, "CheckBoxQX35P59WDTON");
        click(w, "CheckBoxQX35P59ProtectOn");
    }, "ButtonOK");
    EXPECT_EQ(area(0), 0xC2);  // 1100 0010: reg 1, LVR on, 2.1v, input, WDT on, RC4
    // Again only bit 7 separates the copy (0x42) from the area (0xC2).
    EXPECT_EQ(copy(0), 0x42);
    EXPECT_EQ(ws().xt_message, "RC4");
    EXPECT_EQ(ws().lvrs_message, "2.1v");
    EXPECT_EQ(ws().freq_message, "2");
    EXPECT_EQ(ws().LCD_message, "ON");
    EXPECT_EQ(ws().p12f_message, "ON");
}

// The dialog's option byte 0 in the copy equals the encoder's for the same slots.
TEST_F(Calib, OptionCopyAgreesWithTheEncoder) {
    using WS = WorkingState;
    using Slots = std::vector<std::pair<std::string WS::*, const char*>>;
    const std::pair<Model, Slots> cases[] = {
        {Model::QX85P58, {{&WS::xt_message, "XT"}, {&WS::cw_message, "64"}, {&WS::pl_message, "N"}, {&WS::p12f_message, "OFF"}, {&WS::pw_message, "ON"}}},
        {Model::QX85P58, {{&WS::xt_message, "RC"}, {&WS::cw_message, "06"}, {&WS::pl_message, "P"}, {&WS::p12f_message, "ON"}, {&WS::pw_message, "OFF"}}},
        {Model::QX85P88, {{&WS::pw_message, "ON"}}},
        {Model::QX85P04, {{&WS::xt_message, "XT"}, {&WS::pw_message, "ON"}}},
        {Model::QX85P04, {{&WS::xt_message, "RC4"}, {&WS::pw_message, "OFF"}}},
        {Model::QX35P53B, {{&WS::xt_message, "RC2"}, {&WS::LCD_message, "ON"}, {&WS::p12f_message, "ON"}, {&WS::lvrs_message, "2.1v"}, {&WS::lvr_message, "ON"}, {&WS::freq_message, "2"}, {&WS::pw_message, "ON"}}},
        {Model::QX35P59, {{&WS::xt_message, "XT"}, {&WS::LCD_message, "OFF"}, {&WS::p12f_message, "OFF"}, {&WS::lvrs_message, "3.6v"}, {&WS::lvr_message, "OFF"}, {&WS::freq_message, "1"}, {&WS::pw_message, "OFF"}}},
    };
    for (const auto& [model, given] : cases) {
        SCOPED_TRACE(std::string(model_name(model)));
        testing_support::select_model(model);
        // 0xFF both before encoding and before the dialog, so each copy(0) is produced from the
        // same starting image.
        ws().file_buf.fill(0xFF);
        // Writes each listed slot through its pointer-to-member, leaving unlisted slots as
        // select_model left them.
        for (auto [member, text] : given) ws().*member = text;
        show_config_byte();
        // The encoder's byte is captured before the buffer is refilled, so the dialog's write
        // cannot be mistaken for it.
        const uint8_t encoded = copy(0);
        ws().file_buf.fill(0xFF);
        // The dialog is opened without touching any control, so OK writes what it loaded from the
        // slots; the chain picks that model's OK button.
        ok_with(model, [](QWidget*) {}, model == Model::QX85P58   ? "ButtonQX85P58OK"
                                         : model == Model::QX85P88 ? "ButtonQX85P88OK"
                                         : model == Model::QX85P04 ? "ButtonQX85P04OK"
                                                                   : "ButtonOK");
        EXPECT_EQ(copy(0), encoded);
        // The round trip through the dialog must also leave every given slot text unchanged.
        for (auto [member, text] : given) EXPECT_EQ(ws().*member, text);
    }
}

} // namespace
