#include "tests/gui/main_fixture.h"

#include "app/UnitStartup.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

using namespace gui_testing;

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}

class MainWindow : public MainWindowTest {};

TEST_F(MainWindow, ControlsCarryTheirNamesAndTexts) {
    create();
    struct { const char* name; const char* text; } buttons[] = {
        {"btnDevSel", "选择芯片"}, {"btnConfig", "配置芯片"}, {"btnBlkChk", "查空"},
        {"btnProgram", "下载+编程"}, {"btnVerify", "滚动码设置"}, {"btnMakeMC", "下载程序"},
        {"btnRead", "读取"}, {"btnGoto", "跳转至"}, {"Button2", "填充"},
    };
    for (auto& b : buttons) {
        auto* w = find<QPushButton>(b.name);
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text(), u(b.text)) << b.name;
    }
    EXPECT_FALSE(frm->btnBlkChk->isEnabled());
    EXPECT_FALSE(frm->btnProgram->isEnabled());
    EXPECT_FALSE(frm->Button2->isEnabled());
    EXPECT_EQ(frm->windowTitle(), u("TorVaneHaldenS_HID"));
    EXPECT_EQ(frm->statusText(0), u("Firmware Version:"));
    EXPECT_EQ(frm->Edit3->text(), u("FF"));
    EXPECT_EQ(frm->edtGoto->maxLength(), 4);
    EXPECT_FALSE(frm->EDIT1->menuAction()->isEnabled());
    EXPECT_EQ(frm->PageControl1->tabText(0), u("ROM MRMORY"));
    EXPECT_EQ(frm->ToolButton1->toolTip(), u("打开ROM文件"));
    EXPECT_FALSE(frm->isToolButtonVisible(frm->ToolButton3));
    EXPECT_FALSE(frm->isToolButtonVisible(frm->ToolButton4));
    for (const char* n : {"HexEditor1", "HexEdit1", "HexEdit2", "Memo1", "StatusBar1", "Timer1", "DevListBox",
                          "TabSheet1", "TabSheet2", "TabSheet3", "Imagevanq1", "Imagevanq2", "lblStatus", "Label1"})
        EXPECT_NE(frm->findChild<QObject*>(n), nullptr) << n;
}

TEST_F(MainWindow, Screenshot) {
    start();
    const char* out = std::getenv("QUILLON_SCREENSHOT");
    if (!out) GTEST_SKIP() << "set QUILLON_SCREENSHOT to a PNG path";
    frm->edtGoto->setText("0105");
    frm->HexGoto();
    frm->HexEditor1->setFocus();
    QTest::qWait(50);
    ASSERT_TRUE(frm->grab().save(QString::fromLocal8Bit(out)));
}
