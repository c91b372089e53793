// A chip whose option dialog chooses between a longer and a shorter ROM: a
// program that the options no longer fit (opened for the longer ROM, the shorter
// one chosen since) is refused by every command that sends the program, before
// any frame, with "下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！";
// chosen back to the longer ROM it downloads whole. A program opened for the
// shorter ROM downloads whole after the longer one is chosen.
#include "tests/gui/rom_switch_fixture.h"

using namespace gui_testing;

namespace {

TEST_P(RomSwitch, AProgramTheOptionsNoLongerFitIsNeverWrittenCut) {
    // Between every two ROMs the dialog offers: opened for the longer, the
    // shorter chosen, refused; chosen back, written whole. Opened for the
    // shorter, the longer chosen: written whole.
    for (size_t i = 0; i + 1 < all_ends.size(); ++i)
        for (size_t j = i + 1; j < all_ends.size(); ++j) {
            const int32_t short_end = all_ends[i], long_end = all_ends[j];
            const std::string pair = std::string(model_name(GetParam())) + ": ROM end " + std::to_string(long_end) +
                                     ", then " + std::to_string(short_end);
            ASSERT_NO_FATAL_FAILURE(choose_rom(long_end));
            ASSERT_NO_FATAL_FAILURE(open_program(long_end));
            ASSERT_NO_FATAL_FAILURE(choose_rom(short_end));
            expect_refused(frm->btnMakeMC, pair + ", 下载程序");
            ASSERT_NO_FATAL_FAILURE(choose_rom(long_end));
            ASSERT_NO_FATAL_FAILURE(expect_written(long_end, pair + ", chosen back"));

            ASSERT_NO_FATAL_FAILURE(choose_rom(short_end));
            ASSERT_NO_FATAL_FAILURE(open_program(short_end));
            ASSERT_NO_FATAL_FAILURE(choose_rom(long_end));
            ASSERT_NO_FATAL_FAILURE(expect_written(short_end, pair + ", a program of the shorter ROM"));
        }

    // The count-limited project of the program opened for the longer ROM and
    // saved with the shorter one chosen: refused by the window's "下载".
    ASSERT_NO_FATAL_FAILURE(open_program(longer));
    ASSERT_NO_FATAL_FAILURE(choose_rom(shorter));
    ASSERT_NO_FATAL_FAILURE(save_and_open_limited());
    expect_refused(limit_button("DownLoad"), how + ", the count-limited project");
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(Chips, RomSwitch, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

class RomSwitchRoads : public RomSwitch {};

// The other roads that give or send a program: a read of a chip that holds a
// program of the longer ROM, a project saved with the shorter ROM chosen and
// opened by "打开", and "下载+编程" of the programming dialog.
TEST_P(RomSwitchRoads, ReadProjectAndProgrammingRefuseAProgramTheOptionsNoLongerFit) {
    ASSERT_NO_FATAL_FAILURE(choose_rom(longer));
    ASSERT_NO_FATAL_FAILURE(open_program(longer));
    expect_written(longer, how + ", before the read");
    // The count-limit window opened and closed leaves no program in the window;
    // "读取" then brings the chip's program of the longer ROM.
    frm->Num_Limit->trigger();
    ASSERT_NE(Frmencrypt, nullptr);
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);
    ASSERT_NE(ws().file_buf[size_t(longer)], longer % 2 ? 0x34 : 0x12);
    boxes.clear();
    QTest::mouseClick(frm->btnRead, Qt::LeftButton);
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    ASSERT_EQ(ws().rom_addr_end, longer);
    ASSERT_EQ(ws().file_buf[size_t(longer)], longer % 2 ? 0x34 : 0x12);
    ASSERT_NO_FATAL_FAILURE(choose_rom(shorter));
    expect_refused(frm->btnMakeMC, how + ", after a read");

    // The project of the program with the shorter ROM chosen.
    ASSERT_NO_FATAL_FAILURE(save_project("short"));
    ASSERT_NO_FATAL_FAILURE(open_project(dir + "short.WRT"));
    ASSERT_EQ(ws().rom_addr_end, shorter);
    expect_refused(frm->btnMakeMC, how + ", the project");

    // "下载+编程".
    programmer->frames.clear();
    boxes.clear();
    frm->btnProgram->setEnabled(true);
    QTest::mouseClick(frm->btnProgram, Qt::LeftButton);
    ASSERT_NE(frmProgram, nullptr);
    auto* start = frmProgram->findChild<QPushButton*>("BitBtn1");
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kTooLarge}) << how << ", 下载+编程";
    EXPECT_TRUE(programmer->frames.empty()) << how << ", 下载+编程: " << programmer->frames.size() << " frames";
    QTest::mouseClick(frmProgram->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);

    // Chosen back, the project downloads whole.
    ASSERT_NO_FATAL_FAILURE(choose_rom(longer));
    expect_written(longer, how + ", the project chosen back");
}

INSTANTIATE_TEST_SUITE_P(Chips, RomSwitchRoads, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
