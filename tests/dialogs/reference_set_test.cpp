// The QX63P0688 set on the option dialog frame: show from the slots, OK's bytes,
// slots, settings and main window, Cancel, and the transactional rules.
#include "core/settings.h"
#include "gui/option_roads.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/mtp/qx63p0688_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>

using namespace dialog_testing;

namespace {

class ReferenceSet : public DialogTest {
protected:
    // Every test here starts on QX63P0688; CloseBoxActsAsCancel and ThreeClassesShareTheForm
    // reselect.
    void SetUp() override {
        DialogTest::SetUp();
        testing_support::select_model(Model::QX63P0688);
    }
};

TEST_F(ReferenceSet, GoldenBytesFromUserChoices) {
    struct Case {
        const char* wdt;
        int time, clk;
        const char *rst, *prt;
        int lvr;
        uint8_t co0, co1;
        const char* lvrs;
    };
    const Case cases[] = {
        {"RadbQX65P58wdtOffwhenStop", 2, 6, "RadbQX65P58rstOn", "RadbQX65P58prtOn", 15, 0xE9, 0x7F, "3.8V"},
        {"RadbQX65P58wdtOffwhenStop", 2, 6, "RadbQX65P58rstOff", "RadbQX65P58prtOff", 0, 0xE9, 0x86, "1.2V"},
        {"RadbQX65P58wdtOn", 0, 0, "RadbQX65P58rstOff", "RadbQX65P58prtOff", 10, 0x23, 0xD6, "2.7V"},
    };
    for (const Case& c : cases) {
        // Refilled before each row so that one row's OK cannot leak into the next row's checks.
        ws().file_buf.fill(0xFF);
        on_modal([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63P0688"));
            click(w, c.wdt);
            choose(w, "WDTSelect", c.time);
            choose(w, "qx65p58clk", c.clk);
            click(w, c.rst);
            click(w, c.prt);
            choose(w, "BORSEL", c.lvr);
            click(w, "ButtonQX35P64Ok");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        EXPECT_EQ(area(0), c.co0);
        EXPECT_EQ(area(1), c.co1);
        EXPECT_EQ(copy(0), c.co0);
        EXPECT_EQ(copy(1), c.co1);
        for (int i = 2; i < 32; ++i) EXPECT_EQ(area(i), 0xFF) << i;
        // Option byte 0 sits at 0x2100 + 0xA0, as the row check below shows, so 0x2140 lies
        // outside the option area and its copy.
        EXPECT_EQ(ws().file_buf[0x2140], 0xFF);  // nothing beyond the 32 bytes
        EXPECT_EQ(ws().lvrs_message, c.lvrs);
        EXPECT_EQ(ws().pw_message, std::string(c.prt) == "RadbQX65P58prtOn" ? "ON" : "OFF");
        // 0x2100 + 0xA0 = 0x21A0 = 8608, and 8608 / 16 = 538.
        EXPECT_EQ(main.rom_row, 538);  // (0x2100 + 0xA0) / 16
        EXPECT_TRUE(main.main_enabled);
        EXPECT_TRUE(main.enabled["btnConfig"]);
        // The dialog pointer is cleared once the dialog closes.
        EXPECT_EQ(FrmCfgQX63P0688, nullptr);
    }
    // The slots hold the last row's choices: watchdog on, WDTSelect 0 and clock item 0.
    EXPECT_EQ(ws().wdt_message, "ON");
    EXPECT_EQ(ws().Fs_message, "1");
    EXPECT_EQ(ws().xt_message, "8M");
}

TEST_F(ReferenceSet, ShowSelectsFromSlotsAndDefaults) {
    auto& s = ws();
    s.wdt_message = "OFF";
    s.Fs_message = "5";
    s.xt_message = "455K";
    s.p12f_message = "ON";
    s.lvrs_message = "2.0V";
    s.pw_message = "ON";
    on_modal([&](QWidget* w) {
        EXPECT_TRUE(checked(w, "RadbQX65P58wdtOff"));
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 4);
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), 5);
        EXPECT_TRUE(checked(w, "RadbQX65P58rstOn"));
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), 5);
        EXPECT_TRUE(checked(w, "RadbQX65P58prtOn"));
        click(w, "ButtonQX35P64CANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());

    // Unlisted texts: every field at its default; a following OK stores the defaults.
    for (auto* t : {&s.wdt_message, &s.Fs_message, &s.xt_message, &s.p12f_message, &s.lvrs_message, &s.pw_message})
        *t = "READ ERROR";
    // Lowercase "on" does not match the list, so protection falls to its default, off, like the
    // "READ ERROR" texts.
    s.pw_message = "on";
    on_modal([&](QWidget* w) {
        EXPECT_TRUE(checked(w, "RadbQX65P58wdtOffwhenStop"));
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), 6);
        EXPECT_TRUE(checked(w, "RadbQX65P58rstOff"));
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), 15);
        EXPECT_TRUE(checked(w, "RadbQX65P58prtOff"));
        click(w, "ButtonQX35P64Ok");
    });
    roads::option_command();
    // The defaults are stored as the dialog's own texts. For example, OffwhenStop is written as
    // "OF" even though "OFF" was read.
    EXPECT_EQ(s.wdt_message, "OF");
    EXPECT_EQ(s.Fs_message, "1");
    EXPECT_EQ(s.xt_message, "32K");
    EXPECT_EQ(s.p12f_message, "OFF");
    EXPECT_EQ(s.lvrs_message, "3.8V");
    EXPECT_EQ(s.pw_message, "OFF");
    // 0xE1 and 0xFE are the bytes for all defaults; 0xFE differs from an unwritten 0xFF only in
    // bit 0.
    EXPECT_EQ(area(0), 0xE1);
    EXPECT_EQ(area(1), 0xFE);
}

TEST_F(ReferenceSet, ListWithoutSelectionEncodesItsDefault) {
    on_modal([&](QWidget* w) {
        // Index -1 clears the list's selection.
        choose(w, "BORSEL", -1);
        choose(w, "qx65p58clk", -1);
        click(w, "ButtonQX35P64Ok");
    });
    roads::option_command();
    // An empty selection encodes the same defaults as the last items of the lists: 3.8V and 32K.
    EXPECT_EQ(ws().lvrs_message, "3.8V");
    EXPECT_EQ(ws().xt_message, "32K");
    EXPECT_EQ(area(1) & 0x78, 0x78);
    EXPECT_EQ(area(0) & 0xE0, 0xE0);
}

TEST_F(ReferenceSet, CancelLeavesEverythingAsOpened) {
    auto& s = ws();
    s.lvrs_message = "2.5V";
    const Image before = s.file_buf;
    const auto option_before = s.config_option;
    on_modal([&](QWidget* w) {
        choose(w, "BORSEL", 0);
        click(w, "RadbQX65P58prtOn");
        click(w, "ButtonQX35P64CANCLE");
    });
    roads::option_command();
    EXPECT_EQ(s.lvrs_message, "2.5V");
    // A Cancel writes no slot, so the protection slot stays at the empty value it was opened with.
    EXPECT_EQ(s.pw_message, "");
    EXPECT_TRUE(s.file_buf == before);
    EXPECT_EQ(s.config_option, option_before);
    // The main window's row stays at -1, while the config button and the window are enabled again.
    EXPECT_EQ(main.rom_row, -1);
    EXPECT_TRUE(main.enabled["btnConfig"]);
    EXPECT_TRUE(main.main_enabled);
    // Focus was handed back to the main window at least once.
    EXPECT_GE(main.focused, 1);
}

TEST_F(ReferenceSet, CloseBoxActsAsCancel) {
    testing_support::select_model(Model::QX63P0278);
    const Image before = ws().file_buf;
    on_modal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX63P0278"));
        choose(w, "BORSEL", 3);
        // Closing the window is treated like Cancel: no bytes and no LVR slot are written.
        w->close();
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    EXPECT_TRUE(ws().file_buf == before);
    EXPECT_EQ(ws().lvrs_message, "");
}

TEST_F(ReferenceSet, ThreeClassesShareTheForm) {
    const std::pair<Model, const char*> set[] = {
        {Model::QX63P0688, "TFrmCfgQX63P0688"}, {Model::QX63P0638, "TFrmCfgQX63P0638"}, {Model::QX63P0278, "TFrmCfgQX63P0278"}};
    for (auto [model, cls] : set) {
        testing_support::select_model(model);
        // The second select_model below picks up the renamed display name, which the title must
        // then show.
        ws().chip_names[static_cast<size_t>(model)] += "-X";  // a display name from device.name
        testing_support::select_model(model);
        bool seen = false;
        on_modal([&](QWidget* w) {
            seen = true;
            // The object name is the class name without its leading T.
            EXPECT_EQ(w->objectName(), QString(cls).mid(1));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 ") + QString::fromStdString(slot(model)));
            EXPECT_NE(w->findChild<QPushButton*>("ButtonQX35P64Ok"), nullptr);
            click(w, "ButtonQX35P64Ok");
        });
        roads::option_command();
        EXPECT_TRUE(seen) << cls;
        // All three classes write 0xFE to option byte 1 for an untouched form.
        EXPECT_EQ(area(1), 0xFE) << cls;
    }
}

TEST_F(ReferenceSet, FailedSettingsWriteUndoesTheOk) {
    // A folder path that runs through a plain file cannot hold the settings file.
    const std::string blocker = testing_support::temp_dir() + "file";
    { std::ofstream(blocker) << "x"; }
    ws().file_path = blocker + "/";
    bool throws = false;
    try {
        write_Update_CM();
    } catch (const std::exception&) {
        throws = true;
    }
    // The probe shows whether this platform's writer throws on that path; without a failure there
    // is nothing to undo.
    if (!throws) GTEST_SKIP() << "settings file writer does not report failures here";
    const Image before = ws().file_buf;
    on_modal([&](QWidget* w) {
        choose(w, "BORSEL", 0);
        // The failed write keeps the dialog open, so Cancel is needed to end the modal loop.
        click(w, "ButtonQX35P64Ok");
        EXPECT_TRUE(w->isVisible());
        click(w, "ButtonQX35P64CANCLE");
    });
    roads::option_command();
    // Neither the image nor the LVR slot keeps the OK's change, and an error message reports the
    // failure.
    EXPECT_TRUE(ws().file_buf == before);
    EXPECT_EQ(ws().lvrs_message, "");
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
}

} // namespace
