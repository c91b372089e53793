// Chip selection and the option command from the real main window.
#include "gui/chip_selection.h"
#include "tests/gui/main_fixture.h"
#include "tests/support/catalogue_nodes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace gui_testing;

namespace {

// Each test runs on a started main window that is already on screen, with the boxes of start-up
// cleared so a test sees only its own.
class ChipSelection : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
        boxes.clear();
    }
    // The selection window is deleted and its pointer reset before the base teardown, so no later
    // check of frmDevSel finds a window left from an earlier test.
    void TearDown() override {
        delete frmDevSel;
        frmDevSel = nullptr;
        MainWindowTest::TearDown();
    }
    // Runs action on the next modal window that comes up.
    void on_modal(std::function<void(QWidget*)> action, int tries = 200) {
        // Checks every 5 ms for a visible modal widget and re-arms itself with one try fewer;
        // after 200 tries it stops without acting, which leaves handled unchanged for the test's
        // count to catch. It must be armed before the click that opens the dialog, since that
        // click returns only once the dialog closes, and the timer fires inside the dialog's own
        // event loop.
        QTimer::singleShot(5, [this, action, tries] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->isVisible()) {
                (void)QTest::qWaitForWindowExposed(w);
                action(w);
                // Counts dialogs acted on; tests compare it with how many dialogs their clicks
                // should have opened.
                ++handled;
            } else if (tries > 0) {
                on_modal(action, tries - 1);
            }
        });
    }
    static void click(QWidget* root, const char* name) {
        auto* b = root->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        // Radio buttons and check boxes are clicked at x 6, half-way down, where their indicator
        // sits, rather than at the centre used for other buttons.
        const bool indicator = b->inherits("QRadioButton") || b->inherits("QCheckBox");
        QTest::mouseClick(b, Qt::LeftButton, {}, indicator ? QPoint(6, b->height() / 2) : QPoint());
    }
    int handled = 0;
};

TEST_F(ChipSelection, SelectingAModelConfiguresItAndRefreshesTheWindow) {
    QTest::mouseClick(find<QPushButton>("btnDevSel"), Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmDevSel));
    // While the selection window is open the main window stays disabled.
    EXPECT_FALSE(frm->isEnabled());
    EXPECT_TRUE(frmDevSel->isEnabled());
    click_node(testing_support::node_of("QX63P0688"));
    // Armed before OK: the option dialog that OK opens is answered with BORSEL entry 10, the
    // protection radio on, and its own OK.
    on_modal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "FrmCfgQX63P0688");
        w->findChild<QComboBox*>("BORSEL")->setCurrentIndex(10);
        click(w, "RadbQX65P58prtOn");
        click(w, "ButtonQX35P64Ok");
    });
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    // Exactly one option dialog came up during the selection.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(ws().chip_message, "QX63P0688");
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(frmDevSel->isVisible());
    EXPECT_EQ(ws().file_buf[0x2121], 0x56);  // protected, 2.7V, P13 as IO
    EXPECT_EQ(frm->HexEditor1->currentRow(), 538);
    EXPECT_TRUE(frm->Memo1->toPlainText().contains("QX63P0688"));
    EXPECT_EQ(frm->btnVerify->text(), QStringLiteral("滚动码设置 已Off"));
    // The EEPROM page shows only where the model's table gives it one.
    EXPECT_EQ(frm->isPageVisible(frm->TabSheet2), has_eeprom_page(Model::QX63P0688));
    EXPECT_FALSE(frm->isPageVisible(frm->TabSheet3));

    // The option command opens the same dialog; Cancel leaves the image alone.
    const Image before = ws().file_buf;
    on_modal([&](QWidget* w) {
        w->findChild<QComboBox*>("BORSEL")->setCurrentIndex(0);
        click(w, "ButtonQX35P64CANCLE");
    });
    QTest::mouseClick(find<QPushButton>("btnConfig"), Qt::LeftButton);
    EXPECT_EQ(handled, 2);
    EXPECT_TRUE(ws().file_buf == before);
    // The voltage chosen in the first dialog stays, though the cancelled dialog had its box moved
    // to entry 0.
    EXPECT_EQ(ws().lvrs_message, "2.7V");
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnConfig->isEnabled());
}

TEST_F(ChipSelection, CancelGivesTheWindowBack) {
    const std::string chip = ws().chip_message;
    QTest::mouseClick(find<QPushButton>("btnDevSel"), Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    click_node(testing_support::node_of("VZ33P53"));
    // BitBtn2 cancels the selection window after a different chip was clicked.
    QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ws().chip_message, chip);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnDevSel->isEnabled());
}

// A settings file that cannot be written stops the selection at its save: the
// error is shown, no option dialog comes, the selection stays open, and the chip,
// image and window selected before stay, also after "取消" and at the next start.
TEST_F(ChipSelection, SettingsFileThatCannotBeWrittenKeepsTheFormerChip) {
    const std::string settings = dir + "Udate_CM.ini";
    const std::string chip = ws().chip_message;
    ASSERT_NE(chip, "QX63P0688");
    // A fresh program folder may hold no settings file; one is made naming the current chip so
    // there is a file to make read-only.
    if (!std::filesystem::exists(settings)) testing_support::write_file(settings, "[CHIP]\r\nCHIP_NAME=" + chip + "\r\n");
    const std::string text = testing_support::read_file(settings);
    ASSERT_EQ(::chmod(settings.c_str(), 0444), 0);
    // Full copy of the working state, compared field by field after the failed save and again
    // after Cancel.
    const WorkingState before = ws();
    const std::string memo = frm->Memo1->toPlainText().toStdString();
    const QByteArray view = frm->HexEditor1->data();

    QTest::mouseClick(find<QPushButton>("btnDevSel"), Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    click_node(testing_support::node_of("QX63P0688"));
    // Cleared after the click on the node, so only the boxes of the OK click are counted.
    boxes.clear();
    // An option dialog that comes up is cancelled; none should come.
    bool dialog_came = false;
    // Polls during the OK click, which returns only after any dialog it opens has closed: a modal
    // widget other than the selection window is flagged and closed, so the test finishes either
    // way.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&dialog_came] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == frmDevSel) return;
        dialog_came = true;
        w->close();
    });
    watch.start(5);
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    watch.stop();
    EXPECT_FALSE(dialog_came);
    // Exactly one box, naming the settings path.
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Unable to write to " + settings});
    EXPECT_TRUE(frmDevSel->isVisible());
    EXPECT_FALSE(frm->isEnabled());
    // Used after the failed save and again after Cancel.
    auto expect_former_chip = [&] {
        const WorkingState& s = ws();
        EXPECT_EQ(s.chip_message, chip);
        EXPECT_EQ(s.pin_message, before.pin_message);
        EXPECT_TRUE(s.file_buf == before.file_buf);
        EXPECT_EQ(s.rom_addr_start, before.rom_addr_start);
        EXPECT_EQ(s.rom_addr_end, before.rom_addr_end);
        EXPECT_EQ(frm->Memo1->toPlainText().toStdString(), memo);
        EXPECT_TRUE(frm->HexEditor1->data() == view) << "ROM view";
    };
    expect_former_chip();
    // The read-only settings file is unchanged byte for byte.
    EXPECT_EQ(testing_support::read_file(settings), text);

    QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(frm->isEnabled());
    expect_former_chip();

    // Writable again: the close saves the chip the window holds, and the next
    // start comes up on it.
    ASSERT_EQ(::chmod(settings.c_str(), 0644), 0);
    restart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
    // The streamed message is evaluated only when the expectation fails, so front() runs only on a
    // non-empty list.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(ws().chip_message, chip);
    EXPECT_TRUE(frm->Memo1->toPlainText().contains(QString::fromStdString(chip)));
}

} // namespace
