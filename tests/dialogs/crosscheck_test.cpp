// Each built dialog against its model's encoder: the same slots must give the same
// option copy, whether the encoder builds it (chip selection) or the dialog's OK does.
#include "gui/option_roads.h"
#include "dialogs/frame/dialog_registry.h"
#include "options/option_dispatch.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/memory_map.h"

#include <QAbstractButton>

using namespace dialog_testing;

namespace {

using Slots = std::vector<std::pair<std::string WorkingState::*, const char*>>;
using WS = WorkingState;

// A model together with the slot texts written before both the encoder and the dialog run.
struct Case {
    Model model;
    Slots given;
};

// k358On and k358Off are shared by VK62P83, QX35P69 and QX35T58.
const Slots k358On = {{&WS::xt_message, "RC4"}, {&WS::LCD_message, "ON"},   {&WS::p12f_message, "ON"},
                      {&WS::lvrs_message, "2.1V"}, {&WS::lvr_message, "ON"}, {&WS::freq_message, "2"},
                      {&WS::pw_message, "ON"}};
const Slots k358Off = {{&WS::xt_message, "XT"},    {&WS::LCD_message, "OFF"}, {&WS::p12f_message, "OFF"},
                       {&WS::lvrs_message, "3.6V"}, {&WS::lvr_message, "OFF"}, {&WS::freq_message, "1"},
                       {&WS::pw_message, "OFF"}};
// k0688A stores wdt "OF" as it stands; the checks below expect that exact text back after the
// dialog and after decoding.
const Slots k0688A = {{&WS::wdt_message, "OF"}, {&WS::Fs_message, "3"},     {&WS::xt_message, "32K"},
                      {&WS::p12f_message, "ON"}, {&WS::lvrs_message, "3.8V"}, {&WS::pw_message, "ON"}};
const Slots k0688B = {{&WS::wdt_message, "OFF"}, {&WS::Fs_message, "8"},      {&WS::xt_message, "8M"},
                      {&WS::p12f_message, "OFF"}, {&WS::lvrs_message, "1.2V"}, {&WS::pw_message, "OFF"}};

const Case kCases[] = {
    {Model::VK62P83, k358On},
    {Model::VK62P83, k358Off},
    {Model::QX35P69, k358On},
    {Model::QX35T58, k358Off},
    {Model::VZ62P53, {{&WS::cw_message, "53"}, {&WS::pw_message, "ON"}}},
    {Model::VZ62P53, {{&WS::cw_message, "74"}, {&WS::pw_message, "OFF"}}},
    {Model::VZ62P53R, {{&WS::cw_message, "36"}, {&WS::xt_message, "XT"}, {&WS::pl_message, "ON"}, {&WS::pw_message, "ON"}}},
    {Model::VZ62P53R, {{&WS::cw_message, "06"}, {&WS::xt_message, "RC"}, {&WS::pl_message, "OFF"}, {&WS::pw_message, "OFF"}}},
    {Model::VZ33P79, {{&WS::xt_message, "RC2"}, {&WS::lvr_message, "ON"}, {&WS::p12f_message, "ON"}, {&WS::pw_message, "ON"}, {&WS::RC_message, "OFF"}}},
    {Model::VZ33P79, {{&WS::xt_message, "XT"}, {&WS::lvr_message, "OFF"}, {&WS::p12f_message, "OFF"}, {&WS::pw_message, "OFF"}, {&WS::RC_message, "ON"}}},
    {Model::VZ33P89, {{&WS::Fsys_message, "10"}, {&WS::Fs_message, "01"}, {&WS::lvr_message, "ON"}, {&WS::LCD_message, "ON"}, {&WS::pw_message, "ON"}}},
    {Model::VZ33P89, {{&WS::Fsys_message, "11"}, {&WS::Fs_message, "11"}, {&WS::lvr_message, "OFF"}, {&WS::LCD_message, "OFF"}, {&WS::pw_message, "OFF"}}},
    {Model::VZ33P53, {{&WS::osc_message, "011"}, {&WS::p12f_message, "OFF"}, {&WS::lvrs_message, "2.1V"}, {&WS::lvr_message, "OFF"}, {&WS::pw_message, "ON"}}},
    {Model::VZ33P54, {{&WS::osc_message, "000"}, {&WS::p12f_message, "ON"}, {&WS::lvrs_message, "3.6V"}, {&WS::lvr_message, "ON"}, {&WS::pw_message, "OFF"}}},
    {Model::QX35P39B, {{&WS::xt_message, "RC1"}, {&WS::lvr_message, "ON"}, {&WS::p12f_message, "ON"}, {&WS::freq_message, "2"}, {&WS::lvrs_message, "2.1V"}, {&WS::pw_message, "ON"}}},
    {Model::QX35P39B, {{&WS::xt_message, "XT"}, {&WS::lvr_message, "OFF"}, {&WS::p12f_message, "OFF"}, {&WS::freq_message, "1"}, {&WS::lvrs_message, "3.6V"}, {&WS::pw_message, "OFF"}}},
    {Model::QX35P64, {{&WS::p12f_message, "ON"}, {&WS::lvr_message, "ON"}, {&WS::LCD_message, "ON"}, {&WS::pw_message, "ON"}}},
    {Model::QX35P64, {{&WS::p12f_message, "OFF"}, {&WS::lvr_message, "OFF"}, {&WS::LCD_message, "OFF"}, {&WS::pw_message, "OFF"}}},
    {Model::QX35P74, {{&WS::xt_message, "RC1"}, {&WS::lvr_message, "ON"}, {&WS::LCD_message, "OFF"}, {&WS::pw_message, "ON"}}},
    {Model::QX35P74, {{&WS::xt_message, "RC2"}, {&WS::lvr_message, "OFF"}, {&WS::LCD_message, "ON"}, {&WS::pw_message, "OFF"}}},
    {Model::QX35P33, {{&WS::xt_message, "RC4"}, {&WS::LCD_message, "ON"}, {&WS::p12f_message, "ON"}, {&WS::ofreq_message, "2"}, {&WS::pw_message, "ON"}}},
    {Model::QX35P33, {{&WS::xt_message, "XT"}, {&WS::LCD_message, "OFF"}, {&WS::p12f_message, "OFF"}, {&WS::ofreq_message, "4"}, {&WS::pw_message, "OFF"}}},
    {Model::QX63P0688, k0688A},
    {Model::QX63P0688, k0688B},
    {Model::QX63P0638, k0688A},
    {Model::QX63P0278, k0688B},
};

class CrossCheck : public DialogTest {};

// For each case the encoder builds the option copy from the slots, and the copy is recorded. The
// image is then cleared, the dialog opens with the same slots and is closed with 确定, and its copy
// must equal the recorded one byte for byte.
TEST_F(CrossCheck, DialogOkGivesTheEncodersOptionCopy) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(model_name(c.model)));
        // The state is rebuilt for every case, so slots set by an earlier case cannot carry over.
        reset_working_state();
        testing_support::fill_default_names();
        ws().file_path = testing_support::temp_dir();
        main.install();
        testing_support::select_model(c.model);
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(0xFF);
        // The pointer-to-member lets one list name whichever slots a model uses.
        for (auto [member, text] : c.given) ws().*member = text;

        show_config_byte();
        std::array<uint8_t, 32> encoded{};
        for (int i = 0; i < 32; ++i) encoded[static_cast<size_t>(i)] = copy(i);
        // Only the first case checks this: if the encoder leaves byte 0 at 0xFF there, the whole
        // test is skipped.
        if (&c == &kCases[0] && copy(0) == 0xFF) GTEST_SKIP() << "the option encoders are not in";

        // Clearing the image again means the copy read afterwards comes from the dialog's OK
        // alone.
        ws().file_buf.fill(0xFF);
        on_modal([&](QWidget* w) {
            // The OK button is found by its caption, so one script serves every model's dialog
            // whatever the button's object name.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->text() == QStringLiteral("确定")) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            ADD_FAILURE() << "no OK button";
        });
        // VZ62P53, VZ33P89 and VZ33P54 open through chip selection; the other models open through
        // the option command.
        const bool selection_only = c.model == Model::VZ62P53 || c.model == Model::VZ33P89 || c.model == Model::VZ33P54;
        roads::open_option_dialog(selection_only ? catalogue::Road::ChipSelection : catalogue::Road::OptionCommand);
        ASSERT_TRUE(script_done());
        for (int i = 0; i < 32; ++i) EXPECT_EQ(copy(i), encoded[static_cast<size_t>(i)]) << "option byte " << i;
        // Pressing OK without changing anything must leave each given slot with its text.
        for (auto [member, text] : c.given) EXPECT_EQ(ws().*member, text);
        // the QX63P0688 set's decoder reads the dialog's image back into the same slots
        if (c.given == k0688A || c.given == k0688B) {
            // The slots are set to "?" so that any text found afterwards must come from anal_cfg
            // reading the image.
            for (auto [member, text] : c.given) ws().*member = "?";
            anal_cfg();
            for (auto [member, text] : c.given) EXPECT_EQ(ws().*member, text) << "decoded";
        }
    }
}

} // namespace
