// Which chips the ROM-switching tests walk on every road: those whose option
// dialog chooses between ROMs, found as a user finds them (each choice of the
// dialog tried, "确定", the ROM end the window then holds). They are the chips
// whose rows let the option bytes choose the ROM's end, but for the chips that
// kOneRom (rom_switch_fixture.h) names, each with the reason why the walk of its
// dialog finds one ROM; the road tests skip those as they skip the chips of one
// ROM end.
#include "tests/gui/rom_switch_fixture.h"

using namespace gui_testing;

namespace {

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
