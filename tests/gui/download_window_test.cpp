// The download road seen from the main window: progress window and hand-back.
#include "tests/gui/main_fixture.h"

#include "link/transfer.h"
#include "tests/support/memory_map.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace gui_testing;

namespace {
// How long a test waits for a held-back step before it gives up.
constexpr int kDeadlineMs = 5000;
} // namespace

class DownloadWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        boxes.clear();
        testing_support::select_model(Model::QX63P0688);
        testing_support::lay_out_memory_map();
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

namespace {
// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
} // namespace

// A programmer that answers every frame at once: the percentage is drawn at
// most once a drawing interval while the frames go out, and its last value at the end.
TEST_F(DownloadWindow, PercentageIsDrawnAtMostOnceAnIntervalAndAtTheEnd) {
    PaintCounter label(frmDownload->Lab_sche);
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(down_load());
    QCoreApplication::processEvents();
    const qint64 ms = took.elapsed();
    const int frames = frmDownload->ProgressBar1->maximum();
    ASSERT_GT(frames, 100);
    EXPECT_LE(label.paints, ms / TfrmDownload::kProgressFrameMs + 3) << frames << " frames in " << ms << " ms";
    EXPECT_GE(label.paints, 1);
    EXPECT_EQ(frmDownload->Lab_sche->text(), "100.00%");
    EXPECT_EQ(frmDownload->ProgressBar1->value(), frames);
}

// A step that comes within a drawing interval of the last drawing is held back
// and drawn once that interval has passed; a newer step replaces it; the last
// position is drawn at once. The held-back step is looked for only when the two
// steps truly came within the interval (a busy machine may take longer).
TEST_F(DownloadWindow, StepHeldBackIsDrawnWhenTheIntervalHasPassed) {
    QElapsedTimer since_start;
    since_start.start();
    frmDownload->startProgress(4);
    EXPECT_EQ(frmDownload->Lab_sche->text(), "0.00%");
    frmDownload->setProgress(1, "25.00%");
    frmDownload->setProgress(2, "50.00%");
    if (since_start.elapsed() < TfrmDownload::kProgressFrameMs) {
        EXPECT_EQ(frmDownload->Lab_sche->text(), "0.00%");
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return frmDownload->Lab_sche->text() == "50.00%"; }, kDeadlineMs))
        << frmDownload->Lab_sche->text().toStdString();
    EXPECT_EQ(frmDownload->ProgressBar1->value(), 2);

    frmDownload->setProgress(3, "75.00%");
    frmDownload->setProgress(4, "100.00%");
    EXPECT_EQ(frmDownload->Lab_sche->text(), "100.00%");
    EXPECT_EQ(frmDownload->ProgressBar1->value(), 4);
    // Nothing older comes after: let more than an interval pass with events running.
    QTest::qWait(3 * TfrmDownload::kProgressFrameMs);
    EXPECT_EQ(frmDownload->Lab_sche->text(), "100.00%");
    EXPECT_EQ(frmDownload->ProgressBar1->value(), 4);
}

// A new transfer forgets a step held back from the one before.
TEST_F(DownloadWindow, NewStartDropsAHeldBackStep) {
    frmDownload->startProgress(4);
    frmDownload->setProgress(1, "25.00%");
    frmDownload->startProgress(8);
    QTest::qWait(3 * TfrmDownload::kProgressFrameMs);
    EXPECT_EQ(frmDownload->Lab_sche->text(), "0.00%");
    EXPECT_EQ(frmDownload->ProgressBar1->value(), 0);
    EXPECT_EQ(frmDownload->ProgressBar1->maximum(), 8);
}
