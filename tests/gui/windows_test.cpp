// The main window around device commands and dialogs: closing while a command
// runs, the Edit menu after dialogs, the Portshift launcher, and the views after
// the count-limited project dialog blanks the image.
#include "tests/gui/main_fixture.h"

#include "core/startup_files.h"
#include "gui/count_limit_dialog.h"
#include "core/check_values.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "gui/programming_dialog.h"
#include "options/option_dispatch.h"
#include "platform/msg/msg.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

// A pause that runs a step of the test while the command waits.
struct ScriptedPause : delay::Backend {
    std::function<void(int)> during;
    void wait_ms(int ms) override {
        if (during) std::exchange(during, nullptr)(ms);
    }
};

class Windows : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        programmer = std::make_shared<sim::Programmer>();
        sim::install_firmware(*programmer, bus);
        bus.plug(programmer);
        start();
        ASSERT_NE(hid_link().CurrentDevice, nullptr);
        boxes.clear();
    }
    void TearDown() override {
        delete Frmencrypt;
        Frmencrypt = nullptr;
        delete frmProgram;
        frmProgram = nullptr;
        delete frmAbout;
        frmAbout = nullptr;
        MainWindowTest::TearDown();
    }
    bool edit_menu_enabled() const { return frm->EDIT1->menuAction()->isEnabled() || frm->EDIT1->isEnabled(); }
};

// ---- closing during a device command

class CloseDuringCommand : public Windows, public ::testing::WithParamInterface<const char*> {};

TEST_P(CloseDuringCommand, IsRefusedAndSaidInTheStatusBar) {
    frm->btnBlkChk->setEnabled(true);
    ScriptedPause pause;
    delay::ScopedBackend scoped(&pause);
    bool tried = false;
    pause.during = [&](int) {
        tried = true;
        EXPECT_TRUE(DeviceCommand::running());
        frm->close();  // Alt+F4 / the title bar's close button
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(frm->StatusBar1->currentMessage(), QString::fromUtf8(kCloseRefusedWhileBusy));
    };
    QTest::mouseClick(find<QPushButton>(GetParam()), Qt::LeftButton);
    ASSERT_TRUE(tried);
    EXPECT_FALSE(DeviceCommand::running());
    EXPECT_TRUE(frm->isVisible());

    // Once the command is over the window closes as always.
    frm->close();
    EXPECT_FALSE(frm->isVisible());
}

// The download updates the programmer's firmware first (its version is not the
// chip model's), so the close comes in the middle of the firmware write.
INSTANTIATE_TEST_SUITE_P(Commands, CloseDuringCommand, ::testing::Values("btnMakeMC", "btnBlkChk"));

TEST_F(Windows, CloseDuringProgrammingIsRefused) {
    frm->btnProgram->setEnabled(true);
    QTest::mouseClick(frm->btnProgram, Qt::LeftButton);
    ASSERT_NE(frmProgram, nullptr);
    ScriptedPause pause;
    delay::ScopedBackend scoped(&pause);
    bool tried = false;
    pause.during = [&](int) {
        tried = true;
        frm->close();
        EXPECT_TRUE(frm->isVisible());
    };
    QTest::mouseClick(frmProgram->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    EXPECT_TRUE(tried);
    EXPECT_TRUE(frm->isVisible());
}

// ---- the Edit menu

TEST_F(Windows, EditMenuStaysDisabledWhateverDialogsDid) {
    EXPECT_FALSE(edit_menu_enabled());

    // About: opened, closed with "关闭".
    frm->AboutZeph1->trigger();
    ASSERT_NE(frmAbout, nullptr);
    QTest::mouseClick(frmAbout->btnClose, Qt::LeftButton);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(edit_menu_enabled());

    // The programming dialog: opened, left with "退出".
    frm->btnProgram->setEnabled(true);
    QTest::mouseClick(frm->btnProgram, Qt::LeftButton);
    ASSERT_NE(frmProgram, nullptr);
    QTest::mouseClick(frmProgram->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(edit_menu_enabled());

    // The rolling-code dialog disables and enables the window at once.
    QTest::mouseClick(frm->btnVerify, Qt::LeftButton);
    EXPECT_FALSE(edit_menu_enabled());

    // The count-limit dialog.
    frm->Num_Limit->trigger();
    ASSERT_NE(Frmencrypt, nullptr);
    QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(edit_menu_enabled());

    // A language switch re-reads the stored form: still disabled.
    frm->LanguageChinese->trigger();
    EXPECT_FALSE(edit_menu_enabled());
}

// ---- Help → "BootLoader更新软件"

struct LauncherCase {
    bool in_folder;  // BootLoader更新软件/portshift exists
    bool beside;     // portshift exists beside the program
    const char* expected;
};

class PortshiftLauncher : public Windows, public ::testing::WithParamInterface<LauncherCase> {};

TEST_P(PortshiftLauncher, StartsTheProgramWhereItLies) {
    const auto& c = GetParam();
    if (c.in_folder) {
        fs::create_directories(dir + "BootLoader更新软件");
        std::ofstream(dir + "BootLoader更新软件/portshift") << "x";
    }
    if (c.beside) std::ofstream(dir + "portshift") << "x";
    shells.result = true;
    frm->BootLoad1->trigger();
    if (!c.in_folder && !c.beside) {
        // Neither lies there: the message names where it was looked for.
        EXPECT_TRUE(shells.requests.empty());
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"未找到程序文件：\n" + dir + c.expected});
        return;
    }
    ASSERT_EQ(shells.requests.size(), 1u);
    EXPECT_EQ(shells.requests[0].kind, shell::RecordingShell::Request::Program);
    EXPECT_EQ(shells.requests[0].target, dir + c.expected);
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, PortshiftLauncher,
                         ::testing::Values(LauncherCase{true, true, "BootLoader更新软件/portshift"},
                                           LauncherCase{true, false, "BootLoader更新软件/portshift"},
                                           LauncherCase{false, true, "portshift"},
                                           LauncherCase{false, false, "BootLoader更新软件/portshift"}));

// The build lays Portshift beside Quillon; the menu really starts it there.
TEST_F(Windows, MenuStartsTheBuiltPortshift) {
    EXPECT_TRUE(fs::is_regular_file(testing_support::bin_dir() + "portshift"))
        << "the build lays portshift beside the programs";

    // A stand-in program that leaves a mark when it runs.
    const std::string mark = dir + "started";
    {
        std::ofstream p(dir + "portshift");
        p << "#!/bin/sh\ntouch '" << mark << "'\n";
    }
    fs::permissions(dir + "portshift", fs::perms::owner_all, fs::perm_options::add);
    shell::DesktopShell desktop;
    shell::ScopedBackend scoped(&desktop);
    frm->BootLoad1->trigger();
    QElapsedTimer t;
    t.start();
    while (!fs::exists(mark) && t.elapsed() < 5000) QThread::msleep(20);
    EXPECT_TRUE(fs::exists(mark));
}

// ---- the count-limited project dialog

TEST_F(Windows, ClosingTheCountLimitDialogRedrawsPanelAndRomView) {
    auto& s = ws();
    for (int a = s.rom_addr_start; a <= s.rom_addr_end; ++a) s.file_buf[size_t(a)] = 0x12;
    s.ProgFileName = dir + "project.ENWRT";
    acount_checksum();
    show_config();
    refresh_hexeditor();
    const uint16_t project_sum = s.file_check_sum;
    ASSERT_TRUE(frm->Memo1->toPlainText().contains("project.ENWRT"));

    frm->Num_Limit->trigger();
    ASSERT_NE(Frmencrypt, nullptr);
    QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);

    for (int a = 0; a <= s.rom_addr_end + 15; ++a) ASSERT_EQ(s.file_buf[size_t(a)], 0xFF) << a;
    // The check values are the blank image's, and the views show them.
    EXPECT_NE(s.file_check_sum, project_sum);
    const uint16_t sum = s.file_check_sum, crc = s.crc_value;
    const QString panel = frm->Memo1->toPlainText();
    acount_checksum();
    show_config();
    EXPECT_EQ(s.file_check_sum, sum);
    EXPECT_EQ(s.crc_value, crc);
    EXPECT_EQ(frm->Memo1->toPlainText(), panel);
    EXPECT_FALSE(panel.contains("project.ENWRT"));
    EXPECT_TRUE(panel.contains(QString::fromUtf8(kNoProgramFile)));
    EXPECT_EQ(frm->HexEditor1->data(),
              QByteArray(reinterpret_cast<const char*>(s.file_buf.data()), int(s.file_buf.size())));
}

// ---- owner windows

TEST_F(Windows, EveryDialogBelongsToTheMainWindow) {
    QWindow* owner = frm->windowHandle();
    ASSERT_NE(owner, nullptr);
    const auto owned_by_main = [owner](QWidget* w) {
        return w && w->windowHandle() && (w->windowHandle()->transientParent() == owner);
    };

    frm->AboutZeph1->trigger();
    ASSERT_NE(frmAbout, nullptr);
    EXPECT_TRUE(owned_by_main(frmAbout));
    EXPECT_TRUE(frmAbout->isEnabled());
    QTest::mouseClick(frmAbout->btnClose, Qt::LeftButton);

    frm->btnProgram->setEnabled(true);
    QTest::mouseClick(frm->btnProgram, Qt::LeftButton);
    EXPECT_TRUE(owned_by_main(frmProgram));
    QTest::mouseClick(frmProgram->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);

    frm->Num_Limit->trigger();
    EXPECT_TRUE(owned_by_main(Frmencrypt));
    QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);

    // The download notice, made once without a parent, and any other dialog
    // made without one (message boxes, file dialogs, option dialogs).
    frmDownload->show();
    EXPECT_TRUE(owned_by_main(frmDownload));
    frmDownload->hide();
    QDialog plain;
    plain.show();
    EXPECT_TRUE(owned_by_main(&plain));
}

// ---- a programmer this user may not open

class LockedProgrammer : public sim::Programmer {
public:
    bool open() override { return false; }
    bool access_denied() const override { return true; }
    std::string path() const override { return "/dev/hidraw5"; }
    bool write(const uint8_t*, size_t) override { return false; }
    int read(uint8_t*, size_t, int) override { return -1; }
};

class StartWithoutPermission : public MainWindowTest {};

TEST_F(StartWithoutPermission, StatusAndMessageNameTheCauseAndTheFix) {
    with_programmer = false;
    bus.plug(std::make_shared<LockedProgrammer>());
    start();
    EXPECT_EQ(frm->statusText(0).toStdString(), std::string(kFirmwareVersionPrefix) + kNoAccessStatus);
    ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(boxes.shown[0].text, no_access_message());
    EXPECT_NE(boxes.shown[0].text.find(dir + kUdevRulesFile), std::string::npos);
    // Not "no programmer": nothing asks whether to go on without one.
    EXPECT_FALSE(boxes.saw(msg::Kind::Question, kWriterNotFoundQuestion));
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(frm->settingsRestored());
}

// ---- Qt's own texts

TEST_F(Windows, QtOwnTextsFollowTheProgramsLanguage) {
    if (!use_qt_translations(2052)) GTEST_SKIP() << "Qt's Chinese catalogue is not installed";
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(cancel(), QString::fromUtf8("取消"));
    frm->LanguageEnglish->trigger();
    EXPECT_EQ(cancel(), "Cancel");
    frm->LanguageChinese->trigger();
    EXPECT_EQ(cancel(), QString::fromUtf8("取消"));
    use_qt_translations(1033);
}

// Read only when first needed, Qt's texts are there for the first box: its
// standard buttons read Chinese, and so do Qt's texts from then on.
TEST_F(Windows, QtOwnTextsReadForTheFirstBox) {
    if (!use_qt_translations(2052)) GTEST_SKIP() << "Qt's Chinese catalogue is not installed";
    use_qt_translations(1033);
    use_qt_translations_later(2052);
    const auto ok = [] { return QCoreApplication::translate("QPlatformTheme", "OK"); };
    EXPECT_EQ(ok(), "OK");  // not read yet
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons()) shown << b->text();
        box->accept();
    });
    translated_qt_messages().show(msg::Kind::Plain, "text", "caption", msg::Buttons::Ok);
    EXPECT_EQ(shown, QStringList{QString::fromUtf8("确定")});
    EXPECT_EQ(ok(), QString::fromUtf8("确定"));
    // Settled: a later call changes nothing.
    settle_qt_translations();
    EXPECT_EQ(ok(), QString::fromUtf8("确定"));
    use_qt_translations(1033);
}

// Without a box first, the first click or key press reads them, before the
// widget it goes to sees it.
TEST_F(Windows, QtOwnTextsReadAtTheFirstInput) {
    if (!use_qt_translations(2052)) GTEST_SKIP() << "Qt's Chinese catalogue is not installed";
    const auto ok = [] { return QCoreApplication::translate("QPlatformTheme", "OK"); };
    for (const bool mouse : {true, false}) {
        use_qt_translations(1033);
        use_qt_translations_later(2052);
        settle_qt_translations_on_first_input();
        QCoreApplication::processEvents();
        EXPECT_EQ(ok(), "OK") << mouse;
        auto* edit = frm->findChild<QLineEdit*>("Edit3");
        ASSERT_NE(edit, nullptr);
        if (mouse) QTest::mouseClick(edit, Qt::LeftButton);
        else QTest::keyClick(edit, Qt::Key_A);
        EXPECT_EQ(ok(), QString::fromUtf8("确定")) << mouse;
    }
    use_qt_translations(1033);
}

// A language chosen before they were read is the one that holds.
TEST_F(Windows, QtOwnTextsChosenBeforeTheyWereRead) {
    use_qt_translations_later(2052);
    use_qt_translations(1033);
    settle_qt_translations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
}

} // namespace
