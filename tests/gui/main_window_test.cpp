/*
 * Tests of the main window built by the fixture. The first creates the window without start-up and
 * checks that its controls carry their object names, texts, enabled states and hidden members. The
 * second starts the window and saves a picture of it to a path taken from the environment, or
 * skips when none is set. The third writes a settings file naming a chip before start-up and
 * checks the eight tool buttons' pictures.
 */
#include "tests/gui/main_fixture.h"

#include "core/startup_files.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <fstream>

using namespace gui_testing;

namespace {
// The expected texts are UTF-8 literals, so they are decoded as UTF-8 to compare equal with the
// widgets' QStrings.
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
    // Blank check, programming and fill are disabled on a window that has only been created, with
    // no chip command run.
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
    for (const char* n : {"HexEditor1", "HexEdit1", "HexEdit2", "Memo1", "StatusBar1", "Timer1",
                          "TabSheet1", "TabSheet2", "TabSheet3", "Imagevanq1", "Imagevanq2", "lblStatus", "Label1"})
        EXPECT_NE(frm->findChild<QObject*>(n), nullptr) << n;
    // The device list box is never shown; asked for, it is a hidden child named as such.
    QListWidget* list = frm->devListBox();
    // The list is also looked up by its object name, so the accessor must give that very child and
    // not another list.
    EXPECT_EQ(frm->findChild<QListWidget*>("DevListBox"), list);
    EXPECT_TRUE(list->isHidden());
}

TEST_F(MainWindow, Screenshot) {
    start();
    const char* out = std::getenv("QUILLON_SCREENSHOT");
    // The skip comes after start(), so start-up still runs when no path is set; only the save
    // needs the path.
    if (!out) GTEST_SKIP() << "set QUILLON_SCREENSHOT to a PNG path";
    // "0105" fits the four-character limit checked above; the short wait lets the jump and the
    // focus be painted before the grab.
    frm->edtGoto->setText("0105");
    frm->HexGoto();
    frm->HexEditor1->setFocus();
    QTest::qWait(50);
    ASSERT_TRUE(frm->grab().save(QString::fromLocal8Bit(out)));
}

// With a model that has EEPROM and boot-loader pages all eight tool buttons carry
// a picture of the program's own at 32 x 32: none is scaled from a smaller one,
// none is one of the style's standard pictures, and no two are alike.
TEST_F(MainWindow, EveryToolButtonHasItsOwn32PixelPicture) {
    dir = make_program_dir();
    // Written before start() so that start-up reads this chip name; binary mode keeps the \r\n
    // line ends as written.
    std::ofstream(dir + "Udate_CM.ini", std::ios::binary) << "[CHIP]\r\nCHIP_NAME=QX28F0939\r\n";
    start(dir);
    ASSERT_TRUE(frm->isToolButtonVisible(frm->ToolButton5));
    ASSERT_TRUE(frm->isToolButtonVisible(frm->ToolButton7));

    const QSize size(32, 32);
    std::vector<QImage> standard;
    // Each standard picture up to SP_LineEditClearButton is drawn at 32 x 32 in ARGB32, so it
    // compares pixel for pixel with a button's picture; null icons are skipped.
    for (int sp = 0; sp <= int(QStyle::SP_LineEditClearButton); ++sp) {
        QIcon icon = frm->style()->standardIcon(QStyle::StandardPixmap(sp));
        if (!icon.isNull()) standard.push_back(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    ASSERT_FALSE(standard.empty());

    std::vector<QImage> seen;
    for (const char* name : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4", "ToolButton5", "ToolButton6",
                             "ToolButton7", "ToolButton8"}) {
        auto* b = find<QToolButton>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->iconSize(), size) << name;
        const QIcon icon = b->icon();
        ASSERT_FALSE(icon.isNull()) << name;
        // Requiring a 32 x 32 entry rules out a picture scaled up from a smaller size.
        EXPECT_TRUE(icon.availableSizes().contains(size)) << name;
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), size) << name;
        // The picture fills its square: something is drawn near every edge.
        QRect drawn;
        // drawn grows to the bounding box of every pixel with any alpha at all.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) drawn |= QRect(x, y, 1, 1);
        // Within 4 pixels of each edge: left and top at most 4, right and bottom at least 27,
        // which is 31 - 4. A picture spanning 2..29 passes; one spanning 8..23 fails.
        EXPECT_LE(drawn.left(), 4) << name;
        EXPECT_LE(drawn.top(), 4) << name;
        EXPECT_GE(drawn.right(), 27) << name;
        EXPECT_GE(drawn.bottom(), 27) << name;
        for (const QImage& s : standard) EXPECT_NE(image, s) << name << " shows a standard picture";
        for (const QImage& other : seen) EXPECT_NE(image, other) << name << " looks like an earlier button";
        seen.push_back(image);
    }
    // The buttons on show stand in one row of one height.
    const int height = frm->ToolButton1->height();
    // ToolButton3 and ToolButton4 are left out of the row check.
    for (QToolButton* b : {frm->ToolButton2, frm->ToolButton5, frm->ToolButton6, frm->ToolButton7, frm->ToolButton8})
        EXPECT_EQ(b->height(), height) << b->objectName().toStdString();
}
