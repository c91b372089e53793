// The programming, rolling-code and encrypted-project dialogs opened from the
// main window, against the programmer simulator.
#include "tests/gui/main_fixture.h"

#include "gui/count_limit_dialog.h"
#include "link/hid_link.h"
#include "gui/rolling_code_dialog.h"
#include "gui/programming_dialog.h"
#include "sim/sim.h"
#include "sim/sim_chip.h"
#include "sim/sim_firmware.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>

using namespace gui_testing;

namespace {

// Fixture with a simulated programmer and chip socket plugged into the bus before the main window
// starts, so start() finds a connected device and a current model; the dialogs under test come
// from that window.
class ProgramDialogs : public MainWindowTest {
protected:
    // Firmware and socket are attached before bus.plug(), so the programmer is complete when the
    // window first sees it; boxes is cleared last so checks see only message boxes raised by the
    // test itself.
    void SetUp() override {
        MainWindowTest::SetUp();
        programmer = std::make_shared<sim::Programmer>();
        sim::install_firmware(*programmer, bus);
        socket = sim::attach_chip_socket(*programmer);
        bus.plug(programmer);
        start();
        ASSERT_NE(hid_link().CurrentDevice, nullptr);
        ASSERT_TRUE(current_model().has_value());
        boxes.clear();
    }
    // The dialog pointers are reset here so no test starts with a pointer left over from the one
    // before.
    void TearDown() override {
        frmProgram = nullptr;
        FrmDynamicID = nullptr;
        Frmencrypt = nullptr;
        MainWindowTest::TearDown();
    }

    // Clicks six pixels from the left edge at mid-height, where a check box or radio button draws
    // its indicator; this toggles the box rather than setting it.
    static void tick(QWidget* dlg, const char* name) {
        auto* b = dlg->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static void click(QWidget* dlg, const char* name) {
        auto* b = dlg->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // selectAll() first, so the typed keys replace the field's text instead of being appended to
    // it.
    static void retype(QWidget* dlg, const char* name, const QString& text) {
        auto* e = dlg->findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name;
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Opens the programming dialog with the device ID at the start of the ROM.
    void open_program_dialog() {
        // The button is enabled by hand because a disabled button ignores the mouse click.
        frm->btnProgram->setEnabled(true);
        QTest::mouseClick(frm->btnProgram, Qt::LeftButton);
        ASSERT_NE(frmProgram, nullptr);
        EXPECT_TRUE(frmProgram->isVisible());
        // While the programming dialog is up, the main window is disabled and the dialog stays
        // usable.
        EXPECT_FALSE(frm->isEnabled());
        EXPECT_TRUE(frmProgram->isEnabled());
        tick(frmProgram, "cbxIDconfig");
        char addr[8];
        // Pads to four hex digits. For example, a ROM starting at 0x0200 gives "0210"; the eight
        // bytes hold that text with room to spare.
        std::snprintf(addr, sizeof addr, "%04X", ws().rom_addr_start + 0x10);
        retype(frmProgram, "edtIDaddr", addr);
        retype(frmProgram, "edtInitID", "0100");
    }

    // Every programmed chip is appended to socket->chips as a byte image indexed by address.
    std::shared_ptr<sim::ChipSocket> socket;
};

// A pause that runs `during` (once) when the command asks for its first pause.
class PauseHook : public delay::Backend {
public:
    // The hook is moved out and cleared before it runs, so a pause requested from inside `during`
    // does nothing and the hook runs at most once.
    void wait_ms(int) override {
        if (!during) return;
        auto run = std::move(during);
        during = nullptr;
        run();
    }
    std::function<void()> during;
};

} // namespace

// Two presses program two chips. The first gets ID 0x0100 stored high byte first (0x01, 0x00), the
// second gets 0x0101 (low byte 0x01), and the next ID shown becomes 0102.
TEST_F(ProgramDialogs, ProgramsChipsWithIdsAndHandsTheWindowBack) {
    ASSERT_NO_FATAL_FAILURE(open_program_dialog());
    const int id_at = ws().rom_addr_start + 0x10;
    click(frmProgram, "BitBtn1");
    click(frmProgram, "BitBtn1");
    // On failure, the text of the last message box explains why a chip was not programmed.
    ASSERT_EQ(socket->chips.size(), 2u) << (boxes.shown.empty() ? "" : boxes.shown.back().text);
    EXPECT_EQ(socket->chips[0][id_at], 0x01);
    EXPECT_EQ(socket->chips[0][id_at + 1], 0x00);
    EXPECT_EQ(socket->chips[1][id_at + 1], 0x01);
    EXPECT_EQ(frmProgram->findChild<QLineEdit*>("medNextID")->text(), "0102");
    click(frmProgram, "BitBtn2");
    EXPECT_FALSE(frmProgram->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnProgram->isEnabled());
}

// A closed dialog is freed only when deferred deletes are delivered. free_closed() forces that,
// and frmProgram is null afterwards.
TEST_F(ProgramDialogs, OneProgrammingDialogAtATimeFreedWhenClosed) {
    const auto live = [this] { return frm->findChildren<TfrmProgram*>().size(); };
    const auto free_closed = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(open_program_dialog());
        EXPECT_EQ(live(), 1);
        click(frmProgram, "BitBtn2");
        EXPECT_TRUE(frm->isEnabled());
        free_closed();
        EXPECT_EQ(live(), 0);
        EXPECT_EQ(frmProgram, nullptr);
    }
    // Opened again before the closed one was freed: still one.
    ASSERT_NO_FATAL_FAILURE(open_program_dialog());
    click(frmProgram, "BitBtn2");
    ASSERT_NO_FATAL_FAILURE(open_program_dialog());
    EXPECT_EQ(live(), 1);
    // Opened while one is up (the main window is disabled then, but the tool
    // button "编程" presses the same button): the earlier one goes.
    frm->btnProgramClick();
    // After flushing, only the newly opened dialog is left, because the earlier one was closed and
    // freed.
    free_closed();
    EXPECT_EQ(live(), 1);
    ASSERT_NE(frmProgram, nullptr);
    EXPECT_TRUE(frmProgram->isVisible());
    click(frmProgram, "BitBtn2");
    free_closed();
    EXPECT_EQ(live(), 0);
}

// open() is called from inside the first pause of a running programming command, so it runs while
// BitBtn1's handler is still on the stack.
TEST_F(ProgramDialogs, OpenedAgainWhileProgrammingKeepsTheRunningDialog) {
    ASSERT_NO_FATAL_FAILURE(open_program_dialog());
    TfrmProgram* const first = frmProgram;
    QPointer<TfrmProgram> alive(first);
    TfrmProgram* opened = nullptr;
    bool alive_after_open = false;
    PauseHook pause;
    pause.during = [&] {
        opened = TfrmProgram::open(frm);
        alive_after_open = !alive.isNull();
    };
    {
        // The hook is installed only for this one click.
        delay::ScopedBackend guard(&pause);
        click(first, "BitBtn1");
    }
    ASSERT_NE(opened, nullptr) << "the command asked for no pause";
    ASSERT_TRUE(alive_after_open) << "the running dialog was freed";
    EXPECT_EQ(opened, first);
    EXPECT_EQ(frmProgram, first);
    // The command ended on it, the chip was programmed, and it is still the one dialog.
    EXPECT_EQ(socket->chips.size(), 1u) << (boxes.shown.empty() ? "" : boxes.shown.back().text);
    // Flushing deferred deletes shows that no deletion of the running dialog was queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(frm->findChildren<TfrmProgram*>().size(), 1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(frm->isEnabled());
    click(first, "BitBtn2");
    EXPECT_TRUE(frm->isEnabled());
}

TEST_F(ProgramDialogs, CountLimitOfTheRollingCodeRecordStopsTheProgrammer) {
    // The rolling-code dialog leaves the main window enabled, unlike the programming dialog.
    QTest::mouseClick(frm->btnVerify, Qt::LeftButton);
    ASSERT_NE(FrmDynamicID, nullptr);
    auto* rc = FrmDynamicID;
    EXPECT_TRUE(frm->isEnabled());
    tick(rc, "rbDisable");
    // tick() toggles, so nmDisable is clicked only when it is not already checked.
    if (!rc->findChild<QCheckBox*>("nmDisable")->isChecked()) tick(rc, "nmDisable");
    char addr[8];
    std::snprintf(addr, sizeof addr, "0x%04X", ws().rom_addr_start + 0x20);
    retype(rc, "Addr0", addr);
    // The start value is 0x05, the step is 3 and the count limit is 2.
    retype(rc, "Va0", "0x05");
    retype(rc, "Vindex", "3");
    retype(rc, "Counter", "2");
    click(rc, "btOK");
    EXPECT_FALSE(rc->isVisible());
    EXPECT_EQ(ws().file_buf[ws().chip_addr_start], 0x0A);
    EXPECT_EQ(frm->btnVerify->text(), QString::fromUtf8("滚动码 + 数量限制 已ON"));

    ASSERT_NO_FATAL_FAILURE(open_program_dialog());
    // open_program_dialog() checked cbxIDconfig, so this tick unchecks it.
    tick(frmProgram, "cbxIDconfig");  // without device IDs: the programmer numbers the chips
    // The third press programs nothing, because the count limit of 2 is reached.
    for (int i = 0; i < 3; ++i) click(frmProgram, "BitBtn1");
    ASSERT_EQ(socket->chips.size(), 2u);
    const int at = ws().rom_addr_start + 0x20;
    // The first chip gets the start value 0x05; the second gets 0x05 + 3 = 0x08.
    EXPECT_EQ(socket->chips[0][at], 0x05);
    EXPECT_EQ(socket->chips[1][at], 0x08);
    EXPECT_TRUE(boxes.shown.empty());  // the programmer's own refusal has no text here
    click(frmProgram, "BitBtn2");
}

TEST_F(ProgramDialogs, EncryptedProjectFromTheMenu) {
    const std::string folder = dir;
    ws().file_buf[ws().rom_addr_start] = 0x42;
    frm->Num_Limit->setEnabled(true);
    frm->Num_Limit->trigger();
    ASSERT_NE(Frmencrypt, nullptr);
    EXPECT_FALSE(frm->isEnabled());
    // The file choosers are replaced so that no dialog appears. Saving to "job" produces
    // job.ENWRT, so the suffix is added by the save itself.
    TFrmencrypt::chooseSaveFile = [&](QWidget*, const QString&) { return QString::fromStdString(folder + "job"); };
    TFrmencrypt::chooseOpenFile = [&](QWidget*, const QString&) { return QString::fromStdString(folder + "job.ENWRT"); };
    click(Frmencrypt, "Save_EmFile");
    ASSERT_TRUE(std::filesystem::exists(folder + "job.ENWRT"));
    // The byte is cleared so that reading back 0x42 proves the open loaded it from the file.
    ws().file_buf[ws().rom_addr_start] = 0x00;
    click(Frmencrypt, "Open_EmFile");
    EXPECT_EQ(ws().file_buf[ws().rom_addr_start], 0x42);

    // Frames are cleared so that frames_with() sees only this download's frames.
    programmer->frames.clear();
    click(Frmencrypt, "DownLoad");
    EXPECT_FALSE(programmer->frames_with(0x11).empty());
    EXPECT_EQ(programmer->rom[ws().rom_addr_start], 0x42);
    EXPECT_FALSE(frm->isEnabled());

    click(Frmencrypt, "btnClose");
    EXPECT_TRUE(frm->isEnabled());
    // Closing the window leaves 0xFF at the ROM start in place of the loaded program.
    EXPECT_EQ(ws().file_buf[ws().rom_addr_start], 0xFF);
}
