// The options that start-up and chip selection leave get the verdict of the
// chip's option dialog at once, before any file is opened: on the chips whose
// dialog refuses them, the first "下载程序", with no program opened, is refused
// with the dialog's own words before any frame. A "读取" gives the options the
// chip holds the same verdict: the download after it is refused with the
// dialog's words, and nothing is sent.
#include "tests/gui/download_targets_fixture.h"

#include "link/read_command.h"

using namespace gui_testing;

namespace {

constexpr const char* kConfirm = "请确认电源，USB线已经连接好!";

// How the chip came to be selected before the download.
enum class Road { StartUp, ChipSelection, StartUpThenRead };

struct Case {
    Model model;
    Road road;
};

// The chips whose option dialog refuses what start-up leaves, each on the roads.
std::vector<Case> cases(std::initializer_list<Road> roads) {
    std::vector<Case> out;
    for (Model m : {Model::QX1184, Model::QX1193, Model::QX63P2895, Model::QX65P7315})
        for (Road r : roads) out.push_back({m, r});
    return out;
}

std::string name_of(const ::testing::TestParamInfo<Case>& info) {
    static const char* roads[] = {"StartUp", "ChipSelection", "StartUpThenRead"};
    return std::string(model_name(info.param.model)) + "_" + roads[int(info.param.road)];
}

class OptionVerdict : public TargetsWindowTest, public ::testing::WithParamInterface<Case> {
protected:
    // The chip selected by the case's road, nothing else touched.
    void reach_chip() {
        const Case& c = GetParam();
        switch (c.road) {
        case Road::StartUp: start_with(c.model); break;
        case Road::ChipSelection:
            // Started on the default chip, whose dialog takes its start-up
            // options; the chosen chip's dialog cancelled.
            start_with(Model::VZ62P53);
            if (HasFatalFailure()) return;
            select_chip(c.model, false);
            break;
        case Road::StartUpThenRead:
            start_with(c.model);
            if (HasFatalFailure()) return;
            match_firmware();
            if (HasFatalFailure()) return;
            QTest::mouseClick(frm->btnRead, Qt::LeftButton);
            ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << (boxes.shown.empty() ? "" : boxes.texts().back());
            ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
            break;
        }
    }

    // What the option dialog says to its untouched "确定"; a dialog that takes
    // the options, or stays open without a word, is a failure.
    std::string dialog_refusal() {
        boxes.clear();
        auto run = on_option_dialog([](optdlg::OptionDialog* dialog) { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        EXPECT_TRUE(run->seen) << "no option dialog came up";
        EXPECT_FALSE(run->kept_open.empty()) << "the dialog takes the options this road leaves";
        EXPECT_NE(run->kept_open, "kept open") << "the dialog stayed open without a word";
        boxes.clear();
        return run->kept_open;
    }
};

// Start-up on the chip, the chip chosen in "选择芯片", or start-up and "读取": the
// first download, with no program opened, is refused with the dialog's words and
// sends nothing.
TEST_P(OptionVerdict, DownloadRefusedWithTheDialogsWords) {
    ASSERT_NO_FATAL_FAILURE(reach_chip());
    const std::vector<std::string> shown = download(frm->btnMakeMC);
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames reached the programmer";
    EXPECT_EQ(shown, (std::vector<std::string>{kConfirm, dialog_refusal()}));
}

INSTANTIATE_TEST_SUITE_P(Roads, OptionVerdict,
                         ::testing::ValuesIn(cases({Road::StartUp, Road::ChipSelection, Road::StartUpThenRead})),
                         name_of);

} // namespace
