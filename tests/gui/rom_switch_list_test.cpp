// Which chips the ROM-switching tests walk on every road: those whose option
// dialog chooses between ROMs, found as a user finds them (each choice of the
// dialog tried, "确定", the ROM end the window then holds). They are the chips
// whose rows let the option bytes choose the ROM's end, but for the chips named
// below, each with the reason why the walk of its dialog finds one ROM; the road
// tests skip those as they skip the chips of one ROM end.
#include "tests/gui/rom_switch_fixture.h"

using namespace gui_testing;

namespace {

// Chips whose rows let the option bytes choose the ROM's end, and why the walk of
// their dialog finds one ROM all the same.
struct OneRom {
    std::string_view models;
    const char* why;
};

const OneRom kOneRom[] = {
    {"QX69P58", "its page list (PageSelect) stands among the hidden engineering controls, and every 确定 writes "
                "option byte 6 as 0xFF and the page's ROM end as 0x07FF"},
    {"QX65P7575", "it has no page control: every 确定 writes option byte 0 as 0xF5 (variant code 5), the 0x07FF ROM"},
    {"QX4589", "配置芯片 opens the password lock first; the dialog behind it is QX65P7575's, which writes option "
               "byte 0 as 0xF5 on every 确定"},
    {"QX3088", "no control writes option byte 0: every 确定 clears its bits 3 and 2, leaving 0xF3 (variant code 3), "
               "the 0x07FF ROM"},
    {"QX63P0568", "no control writes option byte 0: every 确定 leaves it 0xF5 (variant code 5), the 0x0FFF ROM"},
    {"QX65P7395, QX65P7325, QX65P7305",
     "the ROM follows its PAGE选择 list, which shows only while a compatibility box (兼容…选项) is ticked; the walk "
     "ticks no check box, and without one every 确定 writes page 101, the 0x07FF ROM"},
    {"QX65P7375", "its PAGE select list is shown, but every 确定 writes page 011 whatever it shows, the 0x03FF ROM"},
    {"QX65P7685", "it has no page control: every 确定 writes option byte 0 as 0xFD (page 101), the 0x07FF ROM"},
    {"QX65P4875, QX63P2895, QX63T0528",
     "the page list stands among the hidden engineering controls, and every 确定 writes page 101, the longer ROM"},
    {"QX63F0336, QX63F0356, QX4526, QN1118, RHL54, RHL57",
     "no control reaches option byte 2: every 确定 writes option bytes 0 to 5 as 0x00, so its bit 0 stays clear, "
     "the 0x3FFF ROM"},
    {"QX63P0528", "its checks refuse every 确定 of the walk: the walk settles the reset voltage by a list named "
                  "VLVRS, this dialog's is LVRVS, and the 1.5 V it shows is too low for its clock (its PAGE radio "
                  "buttons do choose the ROM once a higher voltage is chosen)"},
};

const OneRom* one_rom(Model m) {
    for (const OneRom& o : kOneRom)
        if (testing_support::named(o.models, m)) return &o;
    return nullptr;
}

class RomSwitchList : public ::testing::TestWithParam<Model> {};

TEST_P(RomSwitchList, TheDialogSwitchesTheRomWhereTheRowsLetTheOptionsChooseIt) {
    const Model m = GetParam();
    const std::string name(model_name(m));
    const FoundRoms* found = found_roms(m);
    ASSERT_NE(found, nullptr) << name << ": the walk of the option dialog failed";
    const OneRom* named = one_rom(m);
    if (found->switching) {
        EXPECT_TRUE(rows_choose_rom_end(m)) << found->how << ", though the rows give the chip one ROM end";
        EXPECT_EQ(named, nullptr) << found->how << ", though it is named with one ROM: " << (named ? named->why : "");
    } else if (rows_choose_rom_end(m)) {
        EXPECT_NE(named, nullptr) << name << ": the rows let the options choose the ROM end, the dialog offers one "
                                  << "ROM; name it in kOneRom with the reason";
    } else {
        EXPECT_EQ(named, nullptr) << name << ": named with one ROM, though its rows give one ROM end anyway";
    }
}

INSTANTIATE_TEST_SUITE_P(Chips, RomSwitchList, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
