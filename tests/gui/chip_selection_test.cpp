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
#include <functional>

using namespace gui_testing;

namespace {

class ChipSelection : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
        boxes.clear();
    }
    void TearDown() override {
        delete frmDevSel;
        frmDevSel = nullptr;
        MainWindowTest::TearDown();
    }
    // Runs action on the next modal window that comes up.
    void on_modal(std::function<void(QWidget*)> action, int tries = 200) {
        QTimer::singleShot(5, [this, action, tries] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->isVisible()) {
                (void)QTest::qWaitForWindowExposed(w);
                action(w);
                ++handled;
            } else if (tries > 0) {
                on_modal(action, tries - 1);
            }
        });
    }
    static void click(QWidget* root, const char* name) {
        auto* b = root->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        const bool indicator = b->inherits("QRadioButton") || b->inherits("QCheckBox");
        QTest::mouseClick(b, Qt::LeftButton, {}, indicator ? QPoint(6, b->height() / 2) : QPoint());
    }
    int handled = 0;
};

TEST_F(ChipSelection, SelectingAModelConfiguresItAndRefreshesTheWindow) {
    QTest::mouseClick(find<QPushButton>("btnDevSel"), Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmDevSel));
    EXPECT_FALSE(frm->isEnabled());
    EXPECT_TRUE(frmDevSel->isEnabled());
    click_node(testing_support::node_of("QX63P0688"));
    on_modal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "FrmCfgQX63P0688");
        w->findChild<QComboBox*>("BORSEL")->setCurrentIndex(10);
        click(w, "RadbQX65P58prtOn");
        click(w, "ButtonQX35P64Ok");
    });
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(ws().chip_message, "QX63P0688");
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(frmDevSel->isVisible());
    EXPECT_EQ(ws().file_buf[0x2121], 0x56);  // protected, 2.7V, P13 as IO
    EXPECT_EQ(frm->HexEditor1->currentRow(), 538);
    EXPECT_TRUE(frm->Memo1->toPlainText().contains("QX63P0688"));
    EXPECT_EQ(frm->btnVerify->text(), QStringLiteral("滚动码设置 已Off"));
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
    EXPECT_EQ(ws().lvrs_message, "2.7V");
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnConfig->isEnabled());
}

TEST_F(ChipSelection, CancelGivesTheWindowBack) {
    const std::string chip = ws().chip_message;
    QTest::mouseClick(find<QPushButton>("btnDevSel"), Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    click_node(testing_support::node_of("VZ33P53"));
    QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ws().chip_message, chip);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnDevSel->isEnabled());
}

} // namespace
