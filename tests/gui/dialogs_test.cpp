// The read-progress, download, SN8 notice and About forms.
#include "tests/gui/main_fixture.h"

#include "platform/gbk/gbk.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace gui_testing;

namespace {
// Turns the UTF-8 literals into QString so that the Chinese captions compare equal to widget text.
QString u(const char* s) { return QString::fromUtf8(s); }
const QColor kPurple(128, 0, 128);
}  // namespace

// Each test starts the main window, and the shown-box record is emptied so that only boxes from
// the test's own actions are counted.
class Dialogs : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        boxes.clear();
    }
    // Both forms are deleted and set to null before the base teardown, so no form outlives the
    // window. Deleting a null pointer does nothing.
    void TearDown() override {
        delete frmAbout;
        frmAbout = nullptr;
        delete frmRead;
        frmRead = nullptr;
        MainWindowTest::TearDown();
    }
};

TEST_F(Dialogs, AboutShowsTheFourLinesInItsOrder) {
    // About.txt is written in GBK with CRLF lines. The first line goes to stEnglish and the second
    // to stChinese, so the file's order is not the labels' order on screen.
    std::ofstream(dir + "About.txt", std::ios::binary) << gbk::from_utf8("A\r\n乙\r\nC\r\nD\r\n");
    frm->AboutZeph1Click();
    ASSERT_NE(frmAbout, nullptr);
    EXPECT_EQ(frmAbout->windowTitle(), "About Writer");
    EXPECT_EQ(frmAbout->stChinese->text(), u("乙"));
    EXPECT_EQ(frmAbout->stEnglish->text(), "A");
    EXPECT_EQ(frmAbout->stVersion->text(), "C");
    EXPECT_EQ(frmAbout->stWEB->text(), "D");
    EXPECT_FALSE(frm->isEnabled());
    EXPECT_TRUE(frmAbout->isEnabled());

    QTest::mouseClick(frmAbout->stWEB, Qt::LeftButton);
    ASSERT_EQ(shells.requests.size(), 1u);
    EXPECT_EQ(shells.requests[0].kind, shell::RecordingShell::Request::Url);
    EXPECT_EQ(shells.requests[0].target, "D");  // the shell could not open it: purple all the same
    EXPECT_EQ(frmAbout->stWEB->palette().color(QPalette::WindowText), kPurple);

    QTest::mouseClick(frmAbout->btnClose, Qt::LeftButton);
    // Closing may either delete the form or only hide it, and both count as closed.
    EXPECT_TRUE(frmAbout == nullptr || !frmAbout->isVisible());
    EXPECT_TRUE(frm->isEnabled());
}

TEST_F(Dialogs, AboutWithoutItsFileSaysSoAndKeepsTheMainWindowDisabled) {
    std::filesystem::remove(dir + "About.txt");
    frm->AboutZeph1Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_NE(boxes.shown[0].text.find("About.txt"), std::string::npos);
    EXPECT_FALSE(frm->isEnabled());
    // btnCloseClick is called directly because the form exists even when its file is missing, and
    // it is what enables the main window again.
    frmAbout->btnCloseClick();
    EXPECT_TRUE(frm->isEnabled());
}

TEST_F(Dialogs, ReadBoxClearsTheLowImageAndHandsBackOnClose) {
    // The buffer is zeroed first, so only what TfrmRead writes shows as 0xFF.
    ws().file_buf.fill(0x00);
    frm->btnRead->setEnabled(false);
    frm->setEnabled(false);
    frmRead = new TfrmRead;
    frmRead->show();
    EXPECT_EQ(frmRead->windowTitle(), u("当前状态"));
    EXPECT_FALSE(frmRead->isEnabled());
    // Across all 64K addresses, 0 to 31999 must be 0xFF and 32000 upward must keep their zeros.
    for (int a = 0; a < 0x10000; ++a) ASSERT_EQ(ws().file_buf[size_t(a)], a < 32000 ? 0xFF : 0x00) << a;
    frmRead->close();
    EXPECT_TRUE(frm->btnRead->isEnabled());
    EXPECT_TRUE(frm->isEnabled());
}

TEST_F(Dialogs, DownloadNoticeStartsAtZero) {
    EXPECT_EQ(frmDownload->windowTitle(), u("程序下载提示"));
    EXPECT_EQ(frmDownload->LabDownload->text(), u("程序正在下载中，请稍后。。。"));
    EXPECT_EQ(frmDownload->Lab_Updata->text(), u("更新进度："));
    EXPECT_EQ(frmDownload->Lab_sche->text(), "0.00%");
    EXPECT_EQ(frmDownload->ProgressBar1->width(), 401);
    EXPECT_EQ(frmDownload->size(), QSize(655, 157));
}

TEST_F(Dialogs, InfomationLinkOpensItsAddress) {
    TfrmInfomation box;
    EXPECT_EQ(box.Label4->text(), u("须知："));
    EXPECT_TRUE(box.Label3->text().contains("/serviceSupport?type=1"));
    // The click sends the label's own text to the shell as the URL.
    QTest::mouseClick(box.Label3, Qt::LeftButton);
    ASSERT_EQ(shells.requests.size(), 1u);
    EXPECT_EQ(shells.requests[0].target, box.Label3->text().toStdString());
}
