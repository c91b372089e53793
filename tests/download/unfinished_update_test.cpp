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

} // namespace
