// Commands of the main window: go-to, key filter, take-back, fill, undo,
// language switch, launchers, About, Exit.
#include "tests/gui/main_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QSysInfo>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <QTest>
#include <QTimer>

using namespace gui_testing;

namespace {
// Builds a QString from UTF-8 bytes, used for the Chinese button texts compared below.
QString u(const char* s) { return QString::fromUtf8(s); }
}

class Commands : public MainWindowTest {
protected:
    // Each test starts the main window and drops the boxes start-up showed.
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        boxes.clear();
    }
};

// One go-to: the text typed, what the box shows afterwards, and the cursor row, column and first
// visible row expected.
struct GotoCase {
    const char* typed;
    const char* shown;  // edtGoto afterwards
    int row, column, top;
};

class Goto : public Commands, public ::testing::WithParamInterface<GotoCase> {};

// Starts on page 1 so the last check shows the go-to brings page 0 with the ROM view forward.
TEST_P(Goto, MovesTheRomView) {
    const auto& c = GetParam();
    frm->PageControl1->setCurrentIndex(1);
    frm->edtGoto->setText(QString::fromLatin1(c.typed));
    QTest::mouseClick(frm->btnGoto, Qt::LeftButton);
    EXPECT_EQ(frm->edtGoto->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(frm->HexEditor1->currentRow(), c.row);
    EXPECT_EQ(frm->HexEditor1->currentColumn(), c.column);
    EXPECT_EQ(frm->HexEditor1->topRow(), c.top);
    EXPECT_EQ(frm->PageControl1->currentIndex(), 0);
}

// Rows hold 16 bytes and the column is 2 plus twice the offset in the row: 0x0105 is row 16,
// column 2 + 2*5 = 12. The first visible row stays 10 above the cursor (16 - 10 = 6), not below 0
// and not beyond 2064, as for 0xFE60 at row 4070. Empty or zero text becomes 0001: row 0, column
// 4.
INSTANTIATE_TEST_SUITE_P(Addresses, Goto,
                         ::testing::Values(GotoCase{"", "0001", 0, 4, 0}, GotoCase{"0", "0001", 0, 4, 0},
                                           GotoCase{"00A0", "00A0", 10, 2, 0}, GotoCase{"0100", "0100", 16, 2, 6},
                                           GotoCase{"0105", "0105", 16, 12, 6},
                                           GotoCase{"FE60", "FE60", 4070, 2, 2064},
                                           GotoCase{"FFFF", "FFFF", 4095, 32, 2064}));

// HexGoto is called directly, so text the key filter would have stopped reaches it; it shows one
// error box and leaves the cursor on row 3.
TEST_F(Commands, GotoRefusesTextThatIsNotHex) {
    frm->HexEditor1->setCurrentRow(3);
    frm->edtGoto->setText("1G");  // pasted past the key filter
    frm->HexGoto();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(frm->HexEditor1->currentRow(), 3);
}

TEST_F(Commands, KeyFilterPassesHexAndUpperCasesLetters) {
    frm->edtGoto->clear();
    frm->edtGoto->setFocus();
    QTest::keyClicks(frm->edtGoto, "1g2b-z");
    // The keys g, - and z are dropped and b becomes B.
    EXPECT_EQ(frm->edtGoto->text(), "12B");
    QTest::keyClick(frm->edtGoto, Qt::Key_Backspace);
    EXPECT_EQ(frm->edtGoto->text(), "12");
    QTest::keyClick(frm->edtGoto, Qt::Key_Return);  // Enter goes to 0x12
    // 0x12 is row 1, column 2 + 2*2 = 6.
    EXPECT_EQ(frm->HexEditor1->currentRow(), 1);
    EXPECT_EQ(frm->HexEditor1->currentColumn(), 6);
}

TEST_F(Commands, EnterInTheFillBoxAlsoGoesTo) {
    frm->edtGoto->setText("0100");
    QTest::keyClicks(frm->Edit3, "a");
    // The box held FF; the typed a is upper-cased and appended.
    EXPECT_EQ(frm->Edit3->text(), "FFA");
    // Enter here runs the go-to on edtGoto's 0100, which is row 16.
    QTest::keyClick(frm->Edit3, Qt::Key_Return);
    EXPECT_EQ(frm->HexEditor1->currentRow(), 16);
}

TEST_F(Commands, TakeBackCopiesOnlyTheRomRangeAndTheNamedBytes) {
    auto& s = ws();
    s.rom_addr_start = 0;
    s.rom_addr_end = 0x07FF;
    s.config_addr_start = 0x2100;
    s.config_pwaddr_start = 0x2120;
    s.file_buf.fill(0x11);
    Image shown;
    shown.fill(0x5A);
    frm->HexEditor1->setData(shown.data(), shown.size());
    frm->mnuCheckClick();
    for (int a = 0; a < int(kImageSize); ++a) {
        // ROM end 0x07FF plus 15 gives 0x080E as the last byte taken; beyond that only the first
        // configuration byte, the first password byte and 0x7D00 to 0x7D03 come from the view.
        bool taken = a <= 0x080E || a == 0x2100 || a == 0x2120 || (a >= 0x7D00 && a <= 0x7D03);
        // ASSERT stops at the first wrong address, so one bad range gives one message.
        ASSERT_EQ(s.file_buf[size_t(a)], taken ? 0x5A : 0x11) << std::hex << a;
    }
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->lblStatus->text().isEmpty());
}

TEST_F(Commands, TypedDigitsReachTheImageThroughTakeBack) {
    auto& s = ws();
    frm->EDIT1->menuAction()->setEnabled(true);  // as a form that offers the Edit menu
    s.rom_addr_start = 0;
    s.rom_addr_end = 0x07FF;
    frm->edtGoto->setText("0010");
    frm->HexGoto();
    frm->HexEditor1->setFocus();
    // Typing a5 at 0x10 changes only that byte of the view; 0x11 keeps the blank 0xFF.
    QTest::keyClicks(frm->HexEditor1, "a5");
    EXPECT_TRUE(frm->HexEditor1->modified());
    // Refreshing the Edit menu enables take-back once the view holds a change.
    frm->EDIT1Click();
    EXPECT_TRUE(frm->mnuCheck->isEnabled());
    frm->mnuCheckClick();
    EXPECT_EQ(s.file_buf[0x10], 0xA5);
    EXPECT_EQ(s.file_buf[0x11], 0xFF);
    // The typed byte is program; a fresh image had none.
    EXPECT_EQ(s.program_reach, 0x10);
}

// Typed changes reach the ROM's end + 15 at most: a program that reached past
// the ROM still does, and a download still refuses it.
TEST_F(Commands, TakeBackKeepsHowFarTheProgramReached) {
    auto& s = ws();
    s.rom_addr_start = 0;
    s.rom_addr_end = 0x07FF;
    s.program_reach = 0x0FFF;
    Image shown;
    shown.fill(0xFF);
    // The only change lies far below the earlier reach of 0x0FFF, and the reach must not shrink to
    // it.
    shown[0x20] = 0x12;
    frm->HexEditor1->setData(shown.data(), shown.size());
    frm->mnuCheckClick();
    EXPECT_EQ(s.program_reach, 0x0FFF);
}

TEST_F(Commands, UndoRestoresTheViewAndTheEditMenuFollowsTheMark) {
    frm->EDIT1->menuAction()->setEnabled(true);  // as a form that offers the Edit menu
    frm->EDIT1Click();
    EXPECT_FALSE(frm->mnuUndo->isEnabled());
    const QString before = frm->HexEditor1->asHexText();
    frm->HexEditor1->setFocus();
    QTest::keyClicks(frm->HexEditor1, "12");
    EXPECT_NE(frm->HexEditor1->asHexText(), before);
    // One undo for each of the two digits typed.
    frm->mnuUndoClick();
    frm->mnuUndoClick();
    EXPECT_EQ(frm->HexEditor1->asHexText(), before);
    // With everything undone, the refreshed menu disables undo again.
    frm->EDIT1Click();
    EXPECT_FALSE(frm->mnuUndo->isEnabled());
}

// The text put in the fill box, what the box shows after the fill, and the byte every image
// address should then hold.
struct FillCase {
    const char* typed;
    const char* left;
    uint8_t value;
};

class Fill : public Commands, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fill, FillsTheWholeImage) {
    ws().program_reach = 0x7FFF;  // a program opened before, for a longer ROM
    frm->Edit3->setText(QString::fromLatin1(GetParam().typed));
    frm->Button2Click();
    // The fill is the program now: the ROM's, up to its end (none when blank).
    EXPECT_EQ(ws().program_reach, GetParam().value == 0xFF ? -1 : ws().rom_addr_end);
    EXPECT_EQ(frm->Edit3->text(), QString::fromLatin1(GetParam().left));
    for (uint8_t b : ws().file_buf) ASSERT_EQ(b, GetParam().value);
    // The view is reloaded from the image: 0x8000 shows the fill too, and nothing counts as an
    // edit for take-back.
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(0x8000)), GetParam().value);
    EXPECT_FALSE(frm->HexEditor1->modified());
    EXPECT_EQ(frm->HexEditor1->currentRow(), 256);
    EXPECT_EQ(frm->HexEditor1->topRow(), 250);
}

// An empty box fills 0xFF and shows FF; 1A fills 0x1A; 0x3C fills 0x3C and keeps its prefix in the
// box; 123 keeps its text but fills only its low byte, 0x23.
INSTANTIATE_TEST_SUITE_P(Values, Fill,
                         ::testing::Values(FillCase{"", "FF", 0xFF}, FillCase{"1A", "1A", 0x1A},
                                           FillCase{"0x3C", "0x3C", 0x3C}, FillCase{"123", "123", 0x23}));

TEST_F(Commands, LanguageSwitchWithoutModuleReappliesTheOwnTexts) {
    // Two texts are changed before the switch: the one the form owns is put back, the one set by
    // code stays.
    frm->btnDevSel->setText("changed");
    frm->btnVerify->setText(u("滚动码设置 已Off"));
    frm->SwitchLanguageEnglish();
    EXPECT_TRUE(frm->LanguageEnglish->isChecked());
    EXPECT_FALSE(frm->LanguageChinese->isChecked());
    EXPECT_EQ(ws().Language_message, "&English");
    // Without a language module the form's own Chinese text comes back even under English.
    EXPECT_EQ(frm->btnDevSel->text(), u("选择芯片"));
    EXPECT_EQ(frm->btnVerify->text(), u("滚动码设置 已Off"));  // set by code: kept
    EXPECT_FALSE(frm->EDIT1->menuAction()->isEnabled());
    EXPECT_FALSE(frm->Button2->isVisibleTo(frm));
    // The ROM view is moved to the row holding the configuration start plus 160.
    EXPECT_EQ(frm->HexEditor1->currentRow(), (ws().config_addr_start + 160) / 16);
    frm->SwitchLanguageChinese();
    EXPECT_TRUE(frm->LanguageChinese->isChecked());
    EXPECT_FALSE(frm->LanguageEnglish->isChecked());
    EXPECT_EQ(ws().Language_message, "&Chinese");
    // A missing module shows no box.
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- the Help menu's documents and tools

enum class HelpFile { Missing, Present, ShellFails };

// One Help item: its action's object name, its file relative to the program folder, whether it is
// started as a program or opened as a document, and how the file is found.
struct HelpCase {
    const char* item;   // object name of the menu item
    std::string file;   // relative to the program folder
    bool program;
    HelpFile state;
};

class HelpMenu : public Commands, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpMenu, OpensTheFileOrNamesTheOneMissing) {
    const auto& c = GetParam();
    auto* item = frm->findChild<QAction*>(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr) << c.item;
    const std::string path = dir + c.file;
    // Present and ShellFails both create the file; they differ only in what the recording shell
    // answers.
    if (c.state != HelpFile::Missing) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "x";
    }
    shells.result = c.state == HelpFile::Present;
    item->trigger();

    using R = shell::RecordingShell::Request;
    // A missing file never reaches the shell: one error box names it, with the path after a line
    // break.
    if (c.state == HelpFile::Missing) {
        EXPECT_TRUE(shells.requests.empty());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
        EXPECT_EQ(boxes.shown[0].text, std::string(c.program ? "未找到程序文件：" : "未找到文档文件：") + "\n" + path);
        return;
    }
    ASSERT_EQ(shells.requests.size(), 1u);
    EXPECT_EQ(shells.requests[0].kind, c.program ? R::Program : R::Document);
    EXPECT_EQ(shells.requests[0].target, path);
    if (c.state == HelpFile::Present) {
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    } else {
        // The file exists but the shell failed: one box names the path with the cannot-open or
        // cannot-start wording.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, std::string(c.program ? "程序无法启动：" : "文档无法打开：") + "\n" + path);
    }
}

namespace {
// A tool in the boot loader folder, with .exe added only on Windows.
std::string tool(const std::string& base) {
    return "BootLoader更新软件/" + base + (QSysInfo::productType() == "windows" ? ".exe" : "");
}
// Each of the four items under each of the three states, twelve cases; the state written in the
// table is overwritten.
std::vector<HelpCase> help_cases() {
    const HelpCase items[] = {
        {"Help2", "使用说明.pdf", false, HelpFile::Missing},
        {"HID_Instructions", "BootLoader更新软件/BootLoader更新说明.pdf", false, HelpFile::Missing},
        {"BootLoad1", tool(QSysInfo::productType() == "windows" ? "Portshift" : "portshift"), true, HelpFile::Missing},
        {"BootLoad2", tool("IAP串并口一键转换工具"), true, HelpFile::Missing},
    };
    std::vector<HelpCase> out;
    for (HelpFile state : {HelpFile::Missing, HelpFile::Present, HelpFile::ShellFails})
        for (HelpCase c : items) {
            c.state = state;
            out.push_back(c);
        }
    return out;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Items, HelpMenu, ::testing::ValuesIn(help_cases()));

// The real desktop shell answers false for a missing document, a missing program and a relative
// program path.
TEST_F(Commands, DesktopShellReportsAMissingFileWithoutOpening) {
    shell::DesktopShell desktop;
    EXPECT_FALSE(desktop.open_document(dir + "none.pdf"));
    EXPECT_FALSE(desktop.start_program(dir + "none"));
    EXPECT_FALSE(desktop.start_program("relative/program"));
}

TEST_F(Commands, PageChangeColoursTheTabsPurple) {
    frm->PageControl1->setCurrentIndex(0);
    frm->PageControl1Change();
    // Tab 0's text is in 128, 0, 128 after the page change.
    EXPECT_EQ(frm->PageControl1->tabBar()->tabTextColor(0), QColor(128, 0, 128));
}

TEST_F(Commands, TimerHandlerDisablesTheTimer) {
    frm->Timer1->start(1000);
    frm->Timer1Timer();
    EXPECT_FALSE(frm->Timer1->isActive());
}

TEST_F(Commands, TimerPauseWaitsForTheTimer) {
    TimerPause pause;
    QElapsedTimer t;
    t.start();
    pause.wait_ms(30);
    // At least 25 ms for a 30 ms wait, and the main window's timer is not left running.
    EXPECT_GE(t.elapsed(), 25);
    EXPECT_FALSE(frm->Timer1->isActive());
}

// The main window's pause never ends before its interval has passed on the
// steady clock (the 200 ms pause after the link command and the 5 ms link check
// among them), a handful of runs each.
TEST_F(Commands, TimerPauseNeverEndsEarly) {
    TimerPause pause;
    for (int ms : {1, 5, 17, 200})
        for (int run = 0; run < 4; ++run) {
            const auto t0 = std::chrono::steady_clock::now();
            pause.wait_ms(ms);
            const auto took = std::chrono::steady_clock::now() - t0;
            EXPECT_GE(took, std::chrono::milliseconds(ms))
                << ms << " ms, run " << run << ": "
                << std::chrono::duration_cast<std::chrono::microseconds>(took).count() << " us";
            EXPECT_FALSE(frm->Timer1->isActive());
        }
}

TEST_F(Commands, ToolButton4PressesProgram) {
    int clicks = 0;
    // Counts btnProgram's clicked signals; ToolButton4Click must produce exactly one.
    QObject::connect(frm->btnProgram, &QPushButton::clicked, [&] { ++clicks; });
    frm->btnProgram->setEnabled(true);
    frm->ToolButton4Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Commands, RollingCodeButtonLeavesTheWindowUsable) {
    frm->lblStatus->setText("x");
    QTest::mouseClick(frm->btnVerify, Qt::LeftButton);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnVerify->isEnabled());
    // The click leaves the status line empty and the window and button enabled.
    EXPECT_TRUE(frm->lblStatus->text().isEmpty());
}

TEST_F(Commands, FileMenuEnablesSaveAs) {
    frm->SaveAs1->setEnabled(false);
    frm->F1Click();
    EXPECT_TRUE(frm->SaveAs1->isEnabled());
}

TEST_F(Commands, ExitClosesTheWindow) {
    frm->Exit1->trigger();
    EXPECT_FALSE(frm->isVisible());
}

// A language module beside the program: <program>.ENU, or <program>.EN.
class LanguageModule : public Commands, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageModule, BecomesTheSourceOfTheTexts) {
    // QUILLON_TEST_DATA names the data folder when set; otherwise the fixtures folder is found two
    // levels up from this source file.
    const char* env = std::getenv("QUILLON_TEST_DATA");
    const std::string fixtures =
        env ? env : (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures").string();
    // The English module is copied beside the program under the extension the case names.
    std::filesystem::copy_file(fixtures + "/lang/quillon.ENU", dir + "quillon." + GetParam());
    frm->SwitchLanguageEnglish();
    EXPECT_EQ(frm->btnDevSel->text(), "Select chip");
    EXPECT_EQ(frm->F1->title(), "&File");
    // Texts the module lacks keep the form's own Chinese.
    EXPECT_EQ(frm->btnConfig->text(), u("配置芯片"));  // not in the module
    EXPECT_EQ(frm->btnVerify->text(), u("滚动码设置 已Off"));  // the state it names stays
    // no Chinese module: the English one stays in force, the forms are re-read
    frm->SwitchLanguageChinese();
    // With no Chinese module the English texts stay, while the menu check and the stored language
    // switch to Chinese.
    EXPECT_EQ(frm->btnDevSel->text(), "Select chip");
    EXPECT_EQ(ws().Language_message, "&Chinese");
    EXPECT_TRUE(frm->LanguageChinese->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Names, LanguageModule, ::testing::Values("ENU", "EN"));
