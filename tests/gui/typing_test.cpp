// The ROM, EEPROM and boot-loader views take no typing while the Edit menu (and
// with it "确认键入") cannot be reached: typed digits, a paste and Delete change
// neither what a view shows nor the images, whichever road loaded the view; the
// caret, the selection and copying still work.
#include "tests/gui/main_fixture.h"

#include "gui/chip_selection.h"
#include "link/hid_link.h"
#include "link/read_command.h"
#include "platform/filedialog/filedialog.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

using namespace gui_testing;

namespace {

// The road by which the views were loaded before typing is tried.
enum class Road { StartUp, OpenFiles, Read, ChipChange, LanguageSwitch };

// Used for test names. The "?" return covers a value outside the enum.
const char* road_name(Road r) {
    switch (r) {
    case Road::StartUp: return "StartUp";
    case Road::OpenFiles: return "OpenFiles";
    case Road::Read: return "Read";
    case Road::ChipChange: return "ChipChange";
    case Road::LanguageSwitch: return "LanguageSwitch";
    }
    return "?";
}

class Typing : public SimWindowTest, public ::testing::WithParamInterface<Road> {
protected:
    // A settings file naming QX28F0939 is written before start so the restored chip shows all
    // three views. The boxes are cleared so later checks see only this test's messages.
    void SetUp() override {
        SimWindowTest::SetUp();
        // A model with an EEPROM page and a boot-loader page: all three views shown.
        const std::string folder = make_program_dir();
        std::ofstream(folder + "Udate_CM.ini", std::ios::binary) << "[CHIP]\r\nCHIP_NAME=QX28F0939\r\n";
        start(folder);
        ASSERT_EQ(ws().chip_message, "QX28F0939");
        ASSERT_NE(hid_link().CurrentDevice, nullptr);
        boxes.clear();
    }
    // Loads a four-byte program at rom_addr_start, 64 bytes of 0x33 into the EEPROM image and 64
    // bytes of 0x44 into the boot-loader image (through ToolButton7). The first byte of each is
    // checked, and no message is allowed.
    void open_files() {
        auto& s = ws();
        dialogs.choose(dir + "prog.S19");
        testing_support::write_file(dir + "prog.S19", s19_file(s.rom_addr_start, {0x12, 0x34, 0x56, 0x78}));
        frm->Open1->trigger();
        ASSERT_EQ(s.file_buf[size_t(s.rom_addr_start)], 0x12) << (boxes.shown.empty() ? "" : boxes.texts().back());
        testing_support::write_file(dir + "e.BIN", std::string(64, '\x33'));
        dialogs.choose(dir + "e.BIN");
        frm->Open_EEPROM->trigger();
        ASSERT_EQ(s.file_eeprom_buf[0], 0x33);
        testing_support::write_file(dir + "b.BIN", std::string(64, '\x44'));
        dialogs.choose(dir + "b.BIN");
        QTest::mouseClick(frm->ToolButton7, Qt::LeftButton);
        ASSERT_EQ(s.file_bootloadrom_buf[0], 0x44);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    }

    // The firmware is matched first because the read is only expected to reach Done with it.
    void read_chip() {
        match_firmware();
        QTest::mouseClick(frm->btnRead, Qt::LeftButton);
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << (boxes.shown.empty() ? "" : boxes.texts().back());
    }

    // Chip selection of another model with both pages; its option dialog is confirmed.
    void change_chip() {
        // Nodes are scanned until node(i) returns null, and the last node titled QN28FXKW is the
        // one kept.
        QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
        ASSERT_NE(frmDevSel, nullptr);
        int target = -1;
        for (int i = 0; frmDevSel->node(i); ++i)
            if (frmDevSel->node(i)->text(0) == "QN28FXKW") target = i;
        ASSERT_GE(target, 0);
        click_node(target);
        // The counter is reset and the confirmation armed before BitBtn1, so exactly one confirmed
        // option dialog is counted for this selection.
        confirmed = 0;
        confirm_option_dialog();
        QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(confirmed, 1);
        ASSERT_EQ(ws().chip_message, "QN28FXKW");
        ASSERT_TRUE(frm->isEnabled());
    }

    void take(Road road) {
        switch (road) {
        case Road::StartUp: break;
        case Road::OpenFiles: open_files(); break;
        case Road::Read: read_chip(); break;
        case Road::ChipChange: change_chip(); break;
        // Switching to English and back to Chinese leaves the window in Chinese, after a reload of
        // its texts.
        case Road::LanguageSwitch:
            frm->LanguageEnglish->trigger();
            frm->LanguageChinese->trigger();
            break;
        }
    }

};

TEST_P(Typing, ViewsTakeNoTypingButKeepCaretSelectionAndCopy) {
    take(GetParam());
    if (HasFatalFailure()) return;
    auto& s = ws();
    // These snapshots are taken before any key reaches a view, so that the images and Memo1 can be
    // checked for changes at the end.
    const Image rom = s.file_buf, eeprom = s.file_eeprom_buf, boot = s.file_bootloadrom_buf;
    const QString panel = frm->Memo1->toPlainText();
    EXPECT_FALSE(frm->EDIT1->menuAction()->isEnabled());

    for (hexview::HexViewBase* view : {static_cast<hexview::HexViewBase*>(frm->HexEditor1),
                                       static_cast<hexview::HexViewBase*>(frm->HexEdit1),
                                       static_cast<hexview::HexViewBase*>(frm->HexEdit2)}) {
        SCOPED_TRACE(view->objectName().toStdString());
        ASSERT_TRUE(frm->isPageVisible(view->parentWidget()));
        frm->PageControl1->setCurrentWidget(view->parentWidget());
        // At least 16 bytes are needed so the caret moves and the four-byte copy stay within the
        // data.
        ASSERT_GE(view->dataSize(), 16);
        EXPECT_TRUE(view->isReadOnly());
        view->setFocus();
        view->setCurrentRow(0);
        // The caret is placed at row 0, column 2, which is expected to be data offset 0.
        view->setCurrentColumn(2);
        const QByteArray shown = view->data();

        // Hex digits, a paste, Delete, Backspace and Undo are all tried. Each must leave both the
        // shown data and the caret offset unchanged.
        QTest::keyClicks(view, "0123456789abcdefABCDEF");
        QApplication::clipboard()->setText("00 11 22 33");
        QTest::keySequence(view, QKeySequence::Paste);
        QTest::keyClick(view, Qt::Key_Delete);
        QTest::keyClick(view, Qt::Key_Backspace);
        QTest::keySequence(view, QKeySequence::Undo);
        EXPECT_EQ(view->data(), shown);
        EXPECT_EQ(view->cursorOffset(), 0);  // nothing typed moved the caret

        // The caret moves, Shift widens the selection, and the selection is copied.
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_EQ(view->currentColumn(), 3);
        for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(view->selectionStart(), 0);
        // A selection from 0 to 3, copied as four bytes (indices 0 through 3), gives upper-case
        // hex separated by single spaces. For example, 12 34 56 78 is copied as "12 34 56 78".
        EXPECT_EQ(view->selectionEnd(), 3);
        QTest::keySequence(view, QKeySequence::Copy);
        QString expected;
        for (int i = 0; i < 4; ++i)
            expected += QString::asprintf(i ? " %02X" : "%02X", unsigned(uint8_t(shown.at(i))));
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
        EXPECT_EQ(view->data(), shown);
    }
    // The images are compared with the copies taken before typing, since the views' data alone
    // would not show a change made behind them.
    EXPECT_TRUE(s.file_buf == rom);
    EXPECT_TRUE(s.file_eeprom_buf == eeprom);
    EXPECT_TRUE(s.file_bootloadrom_buf == boot);
    EXPECT_EQ(frm->Memo1->toPlainText(), panel);

    // The go-to command still moves the ROM view.
    frm->edtGoto->setText("0105");
    QTest::mouseClick(frm->btnGoto, Qt::LeftButton);
    EXPECT_EQ(frm->PageControl1->currentIndex(), 0);
    EXPECT_EQ(frm->HexEditor1->currentRow(), 0x10);
    EXPECT_EQ(frm->HexEditor1->currentColumn(), 12);
}

INSTANTIATE_TEST_SUITE_P(Roads, Typing,
                         ::testing::Values(Road::StartUp, Road::OpenFiles, Road::Read, Road::ChipChange,
                                           Road::LanguageSwitch),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(road_name(info.param)); });

// A form that enables the Edit menu gets views that take typing again (what
// "确认键入" then takes back is tested with the command).
TEST_F(Typing, ViewsFollowTheEditMenu) {
    // Read-only follows the Edit menu action's enabled state in both directions. This test never
    // calls GetParam, so the parameterised fixture serves it as well.
    QAction* edit = frm->EDIT1->menuAction();
    edit->setEnabled(true);
    EXPECT_FALSE(frm->HexEditor1->isReadOnly());
    EXPECT_FALSE(frm->HexEdit1->isReadOnly());
    edit->setEnabled(false);
    EXPECT_TRUE(frm->HexEditor1->isReadOnly());
    EXPECT_TRUE(frm->HexEdit2->isReadOnly());
}

} // namespace
