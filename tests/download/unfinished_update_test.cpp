// The line that tells of an unfinished firmware update: a download whose update
// loses the programmer around its restart leaves it said by every programmer
// command that finds no programmer, until the programmer answers with its
// firmware again.
#include "gui/programming_dialog.h"
#include "link/download_command.h"
#include "link/read_command.h"
#include "tests/download/download_fixture.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <map>

using namespace testing_support;

namespace {

constexpr const char* kConfirm = "请确认电源，USB线已经连接好!";
const std::string kNoProgrammer = "通信错误2请检查烧写器是否连接正确！";
const std::string kUnfinished = kNoProgrammer + "\n固件更新未完成！请重新插拔烧写器，再点击下载程序继续更新固件。";

using Messages = std::map<std::string, std::string>;

// The same message from each of the four programmer commands.
Messages from_every_command(const std::string& text) {
    return {{"下载程序", text}, {"读取", text}, {"查空", text}, {"编程", text}};
}

class UnfinishedUpdate : public DeviceTest {
protected:
    void cut_at(int frame) {
        download_cut_at_update_frame(frame);
        ASSERT_FALSE(programmer->plugged()) << "no update frame " << frame;
        ASSERT_EQ(hid_link().CurrentDevice, nullptr);
        boxes.clear();
    }

    // The message each programmer command shows without a programmer (the
    // download's question left out).
    Messages messages_without_programmer() {
        Messages out;
        auto take = [&](const char* command) {
            std::vector<std::string> texts = boxes.texts();
            if (!texts.empty() && texts.front() == kConfirm) texts.erase(texts.begin());
            out[command] = texts.size() == 1 ? texts.front() : ::testing::PrintToString(texts);
            boxes.clear();
        };
        boxes.clear();
        download_program();
        take("下载程序");
        read_command();
        take("读取");
        BlkChk();
        take("查空");
        program_in_dialog();
        take("编程");
        return out;
    }

    // "编程" of the programming dialog, with its download of the image ticked.
    void program_in_dialog() {
        QWidget main;
        QPointer<TfrmProgram> dlg = TfrmProgram::open(&main);
        ASSERT_NE(dlg, nullptr);
        auto* program = dlg->findChild<QPushButton*>("BitBtn1");
        ASSERT_NE(program, nullptr);
        QTest::mouseClick(program, Qt::LeftButton);
        delete dlg.data();
    }
};

struct Cut {
    const char* name;
    int frame;            // update frame after which the programmer is gone
    bool unfinished;      // the program cannot tell that the update finished
    bool in_boot_loader;  // the programmer waits in its boot loader
};
void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

class CutAroundTheRestart : public UnfinishedUpdate, public ::testing::WithParamInterface<Cut> {};

TEST_P(CutAroundTheRestart, MessageFollowsTheUpdateUntilTheFirmwareAnswers) {
    const Cut& c = GetParam();
    cut_at(c.frame);
    EXPECT_EQ(messages_without_programmer(), from_every_command(c.unfinished ? kUnfinished : kNoProgrammer));

    // Plugged in again, the next download finishes what is left and ends in the
    // answer of a programmer on the model's firmware.
    bus.plug(programmer);
    ASSERT_EQ(hid_link().CurrentDevice, programmer);
    EXPECT_EQ(programmer->mode() != nullptr, c.in_boot_loader);
    download_program();
    EXPECT_EQ(programmer->version, expected_version());
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(firmware->restarts, 1);
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 2u) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(boxes.shown[1].kind, msg::Kind::Info) << boxes.shown[1].text;

    // The programmer runs its new firmware: nothing is left to finish.
    bus.unplug(programmer);
    ASSERT_EQ(hid_link().CurrentDevice, nullptr);
    EXPECT_EQ(messages_without_programmer(), from_every_command(kNoProgrammer));
}

INSTANTIATE_TEST_SUITE_P(Frames, CutAroundTheRestart,
                         ::testing::Values(Cut{"IntoTheBootLoader", 1, true, true},
                                           Cut{"LastWriteFrame", 18, true, true},
                                           Cut{"RestartTakenItsAnswerLost", 19, true, false},
                                           Cut{"FirstFrameAfterTheRestart", 20, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a restart of Quillon while the programmer waits in its boot loader

// The update of a download cut off after its fifth frame (a write frame) left the
// programmer in its boot loader; it is plugged in again and Quillon starts anew:
// nothing of the first run is left but the programmer's state and the files.
class AfterARestart : public UnfinishedUpdate {
protected:
    void SetUp() override {
        UnfinishedUpdate::SetUp();
        cut_at(5);
        bus.plug(programmer);
        ASSERT_NE(programmer->mode(), nullptr) << "not in its boot loader";
        writes_before = firmware->boot_loader->write_count;

        // Quillon ends and starts again.
        link_stop();
        hid_link() = HidLink{};
        download_notice() = DownloadNotice{};
        reset_working_state();
        fill_default_names();
        ws().file_path = program_dir();
        link_start();
        ASSERT_EQ(hid_link().CurrentDevice, programmer);
        ASSERT_FALSE(hid_link().update_unfinished);
        prepare(Model::QX63P0688);
        acount_checksum();
        boxes.clear();
        bad_frames_before = firmware->boot_loader->bad_frames;
    }
    int writes_before = 0;
    int bad_frames_before = 0;
};

TEST_F(AfterARestart, DownloadResumesTheUpdateAndSucceeds) {
    download_program();
    EXPECT_EQ(firmware->boot_entries, 1);  // no second switch: it goes on from the boot loader
    EXPECT_EQ(firmware->boot_loader->erase_count, 2);
    // The version query, which only the boot loader's frame answers.
    EXPECT_EQ(firmware->boot_loader->bad_frames, bad_frames_before + 1);
    EXPECT_EQ(firmware->restarts, 1);
    EXPECT_EQ(programmer->version, expected_version());
    EXPECT_EQ(programmer->mode(), nullptr);
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 2u) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(boxes.shown[0].text, kConfirm);
    EXPECT_EQ(boxes.shown[1].kind, msg::Kind::Info) << boxes.shown[1].text;
    EXPECT_FALSE(hid_link().update_unfinished);
}

// The resumed update loses the programmer at one of its write frames: every
// command that needs the programmer says that the update is unfinished, and
// the next download, the programmer plugged in again, finishes it.
class ResumeCutAtAWriteFrame : public AfterARestart, public ::testing::WithParamInterface<int> {};

TEST_P(ResumeCutAtAWriteFrame, LeavesTheUpdateUnfinishedOnEveryCommand) {
    firmware->boot_loader->write_fault = sim::Fault::Unplug;
    firmware->boot_loader->write_fault_at = writes_before + GetParam();
    download_program();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_FALSE(programmer->plugged());
    ASSERT_EQ(hid_link().CurrentDevice, nullptr);
    EXPECT_EQ(firmware->boot_loader->write_count, writes_before + GetParam());
    EXPECT_EQ(firmware->restarts, 0);
    EXPECT_TRUE(hid_link().update_unfinished);
    EXPECT_EQ(messages_without_programmer(), from_every_command(kUnfinished));

    bus.plug(programmer);
    ASSERT_EQ(hid_link().CurrentDevice, programmer);
    boxes.clear();
    download_program();
    EXPECT_EQ(programmer->version, expected_version());
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(firmware->restarts, 1);
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u) << ::testing::PrintToString(boxes.texts());
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.shown.back().text;
}

// The first, a middle and the last of the 16 write frames.
INSTANTIATE_TEST_SUITE_P(WriteFrames, ResumeCutAtAWriteFrame, ::testing::Values(1, 8, 16));

} // namespace
