// The download road seen from the main window: progress window and hand-back.
#include "tests/gui/main_fixture.h"

#include "link/hid_link.h"
#include "link/transfer.h"
#include "sim/sim_firmware.h"
#include "tests/support/memory_map.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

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

// ---- the progress of a firmware update whose file is refused

namespace {

// What the progress window shows as each box comes up.
class ProgressAtBoxes : public msg::Backend {
public:
    explicit ProgressAtBoxes(msg::Backend& boxes) : boxes_(boxes) {}
    struct Seen {
        std::string text;
        bool window_shown = false;
        std::string percent;
        int position = -1;
    };
    msg::Answer show(msg::Kind kind, const std::string& text, const std::string& caption,
                     msg::Buttons buttons) override {
        seen.push_back({text, frmDownload && frmDownload->isVisible(),
                        frmDownload ? frmDownload->Lab_sche->text().toStdString() : std::string(),
                        frmDownload ? frmDownload->ProgressBar1->value() : -1});
        return boxes_.show(kind, text, caption, buttons);
    }
    std::vector<Seen> seen;

private:
    msg::Backend& boxes_;
};

struct UpdateRoad {
    const char* name;
    // Before the refused update, a download whose update lost the programmer
    // after its third write frame: the next download resumes that update from
    // the boot loader.
    bool left_in_boot_loader;
    bool file_missing;  // the firmware file is gone, rather than broken
};

} // namespace

class RefusedFirmwareProgress : public MainWindowTest, public ::testing::WithParamInterface<UpdateRoad> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        programmer = std::make_shared<sim::Programmer>();
        firmware = &sim::install_firmware(*programmer, bus);
        bus.plug(programmer);
        start();
        ASSERT_EQ(hid_link().CurrentDevice, programmer);
        match_firmware();
        // A small program, as if a file had been opened: its program end is recorded.
        auto& s = ws();
        s.file_buf[s.pin_addr_start + 0x80] = s.file_buf[s.pin_addr_start + 0x81] = 0;
        s.file_buf[(s.spec_cfg_start + 0) & 0xFFFF] = s.file_buf[(s.spec_cfg_start + 1) & 0xFFFF] = 0;
        firmware_path = dir + "Update/" + ws().str.at(1);
        boxes.clear();
    }
    sim::FirmwareSim* firmware = nullptr;
    std::string firmware_path;
};

// A download that runs to its end leaves the bar full; the next download's
// firmware update (or the resumption of one cut off) meets a broken or missing
// firmware file: behind its error box the update's progress stands at its
// start, 0.00% and an empty bar, as the first update of a run shows it.
TEST_P(RefusedFirmwareProgress, StartsAtZeroBehindTheErrorBox) {
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u) << ::testing::PrintToString(boxes.texts());
    ASSERT_EQ(frmDownload->Lab_sche->text(), "100.00%");
    ASSERT_EQ(frmDownload->ProgressBar1->value(), frmDownload->ProgressBar1->maximum());

    programmer->version = {1, 0, 20, 1, 1};  // not the firmware of any model
    if (GetParam().left_in_boot_loader) {
        // The version query, the switch into the boot loader, the erase and three write frames.
        programmer->faults.unplug_after_frames = 6;
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hid_link().CurrentDevice == nullptr; }, kDeadlineMs));
        bus.plug(programmer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hid_link().CurrentDevice == programmer; }, kDeadlineMs));
        ASSERT_NE(programmer->mode(), nullptr) << "not in its boot loader";
        // The window is left with the progress of the update cut off.
        ASSERT_TRUE(QTest::qWaitFor([] { return frmDownload->ProgressBar1->value() > 0; }, kDeadlineMs));
        ASSERT_NE(frmDownload->Lab_sche->text(), "0.00%");
    }

    if (GetParam().file_missing) std::filesystem::remove(firmware_path);
    else testing_support::write_file(firmware_path, "firmware\r\n");
    const int boot_entries = firmware->boot_entries;
    const int erases = firmware->boot_loader->erase_count;
    boxes.clear();
    ProgressAtBoxes watching(boxes);
    msg::ScopedBackend guard(&watching);
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);

    // The confirmation, then the refusal.
    ASSERT_GE(watching.seen.size(), 2u) << ::testing::PrintToString(boxes.texts());
    const ProgressAtBoxes::Seen* seen = &watching.seen[1];
    if (GetParam().file_missing)
        EXPECT_NE(seen->text.find("固件文件未找到"), std::string::npos) << seen->text;
    else
        EXPECT_EQ(seen->text, "下载失败！固件文件第 1 行不是S记录：" + firmware_path);
    EXPECT_TRUE(seen->window_shown);
    EXPECT_EQ(seen->percent, "0.00%");
    EXPECT_EQ(seen->position, 0);
    // Refused before any device work.
    EXPECT_EQ(firmware->boot_entries, boot_entries);
    EXPECT_EQ(firmware->boot_loader->erase_count, erases);
    EXPECT_EQ(programmer->frames_with(0x05).size(), 1u);
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Roads, RefusedFirmwareProgress,
                         ::testing::Values(UpdateRoad{"UpdateBrokenFile", false, false},
                                           UpdateRoad{"ResumeBrokenFile", true, false},
                                           UpdateRoad{"UpdateMissingFile", false, true},
                                           UpdateRoad{"ResumeMissingFile", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
