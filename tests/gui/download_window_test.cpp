// The download road seen from the main window: progress window and hand-back.
#include "tests/gui/main_fixture.h"

#include "link/transfer.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace gui_testing;

class DownloadWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        boxes.clear();
        testing_support::select_model(Model::QX63P0688);
        calc_addr();
        for (size_t a = 0; a < kImageSize; ++a) ws().file_buf[a] = uint8_t(a * 13 + 1);
        frm->setEnabled(false);
        frm->btnMakeMC->setEnabled(false);
        frmDownload->show();
        programmer->frames.clear();
    }
};

TEST_F(DownloadWindow, ProgressReachesAHundredAndTheProgrammerHoldsTheImage) {
    ASSERT_TRUE(down_load());
    EXPECT_EQ(frmDownload->Lab_sche->text(), "100.00%");
    EXPECT_EQ(frmDownload->ProgressBar1->value(), frmDownload->ProgressBar1->maximum());
    EXPECT_TRUE(frmDownload->isVisible());  // the caller closes it
    int frames = 0;
    for (auto [a, b] : download_ranges()) {
        frames += range_frames(a, b);
        for (int32_t x = a; x < a + 16 * range_frames(a, b); ++x)
            ASSERT_EQ(programmer->rom[size_t(x)], ws().file_buf[size_t(x)]) << std::hex << x;
    }
    EXPECT_EQ(frmDownload->ProgressBar1->maximum(), frames);
}

TEST_F(DownloadWindow, FailureClosesTheProgressAndHandsTheWindowBack) {
    programmer->faults.reply_code_for[0x11] = 0xF2;
    EXPECT_FALSE(down_load());
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnMakeMC->isEnabled());
    EXPECT_EQ(programmer->frames_with(0x11).size(), 1u);
}
