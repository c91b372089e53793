// A "烧写模式" list left with no item (by a project whose program-target byte names
// neither memory) stays so once saved: after 退出 and a new start, and after the
// chip is then selected away and back, its option dialog cancelled or confirmed as
// it shows, the list shows no item and "下载程序" is refused before any frame until
// an item is chosen. And a list left so takes the item of the next project that names a
// memory, on every list model, also where the chip's decoder does not read the
// program-target byte.
#include "tests/gui/download_targets_fixture.h"

using namespace gui_testing;
using namespace model_groups;

namespace {

std::string name_of(const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); }

class ListLeftWithNoItem : public TargetsWindowTest, public ::testing::WithParamInterface<Model> {
protected:
    // The model started, the target stored through its dialog, a program saved as
    // a project; the project's text in saved.
    void start_with_project(const Target& stored, std::string& saved) {
        start_with(GetParam());
        if (HasFatalFailure()) return;
        store_through_dialog(stored);
        if (HasFatalFailure()) return;
        save_program_project(saved);
    }

    // The project saved with the program-target byte given; its path.
    std::string project_with_byte(const std::string& saved, uint8_t byte) {
        const std::string path = dir + "byte" + std::to_string(byte) + ".WRT";
        testing_support::write_file(path, with_project_byte(saved, int(kTargetByte), byte));
        return path;
    }

    // "配置芯片" shows no item; with the EEPROM file and a program open (so that a
    // download could write either memory) "下载程序" is refused before any frame.
    void expect_no_item() {
        const std::optional<Target> shown = shown_target();
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(text_of(*shown), "nothing");
        open_files();
        if (HasFatalFailure()) return;
        expect_download_refused_for_no_target();
    }
};

// Another chip to select and leave, whose list holds an item of its own (in
// freq_message): a slot that the settings did not read back would show it.
Model elsewhere(Model m) { return m == Model::QX63F0573 ? Model::QX63F0678 : Model::QX63F0573; }

enum class Road { Restart, SelectedBackCancelled, SelectedBackConfirmed };

const char* road_name(Road road) {
    switch (road) {
    case Road::Restart: return "after the restart";
    case Road::SelectedBackCancelled: return "selected away and back, its dialog cancelled";
    case Road::SelectedBackConfirmed: return "selected away and back, its dialog confirmed as shown";
    }
    return "";
}

TEST_P(ListLeftWithNoItem, StaysSoAfterARestartAndAChipSelection) {
    std::string saved;
    start_with_project({false, true, false}, saved);
    if (HasFatalFailure()) return;
    // A project whose byte names no memory (bits 1..0 = 00), then 退出 and a new start.
    open_project(project_with_byte(saved, 0xFC));
    if (HasFatalFailure()) return;
    restart_on_model();
    if (HasFatalFailure()) return;
    const Model m = model;
    for (const Road road : {Road::Restart, Road::SelectedBackCancelled, Road::SelectedBackConfirmed}) {
        SCOPED_TRACE(std::string(model_name(m)) + ", " + road_name(road));
        if (road != Road::Restart) {
            select_chip(elsewhere(m), false);
            if (HasFatalFailure()) return;
            select_chip(m, road == Road::SelectedBackConfirmed);
            if (HasFatalFailure()) return;
        }
        expect_no_item();
        if (HasFatalFailure()) return;
    }
    // An item chosen is written.
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    expect_download_writes({false, true, false});
}

// A project that names a memory, opened after one that named none, gives the list
// that memory and the download writes it, whatever the list held before (on the
// chips whose decoder does not read the program-target byte, the open gives it).
TEST_P(ListLeftWithNoItem, TakesTheItemOfTheNextProjectThatNamesAMemory) {
    std::string saved;
    start_with_project({true, false, false}, saved);
    if (HasFatalFailure()) return;
    const std::string none = project_with_byte(saved, 0xFC);
    const struct {
        uint8_t byte;
        Target target;
    } cases[] = {{0xFE, {false, true, false}}, {0xFF, {true, true, false}}, {0xFD, {true, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(model_name(model)) + ", project byte " + std::to_string(c.byte));
        open_project(none);
        if (HasFatalFailure()) return;
        const std::optional<Target> before = shown_target();
        ASSERT_TRUE(before.has_value());
        ASSERT_EQ(text_of(*before), "nothing");
        open_project(project_with_byte(saved, c.byte));
        if (HasFatalFailure()) return;
        const std::optional<Target> shown = shown_target();
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(text_of(*shown), text_of(c.target));
        open_eeprom_file();
        if (HasFatalFailure()) return;
        expect_download_writes(c.target);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ListLeftWithNoItem, ::testing::ValuesIn(list_models()), name_of);

} // namespace
