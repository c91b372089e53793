// An OK that the dialog's own checks refuse changes nothing: the option area, the
// option copy and the program-target byte of the image, the option slots, the
// download switches and the settings file stay as they were before the dialog
// opened. Walked over every registered dialog and model that refuses its OK at
// first use (QX63F0573's "LVR最低为2.0V" among them), with an image and switches
// that no dialog would build, so that any byte the refused OK wrote would show.
#include "core/settings.h"
#include "dialogs/frame/option_dialog.h"
#include "dialogs/frame/programming_target.h"
#include "tests/dialogs/registered.h"

#include <QAbstractButton>
#include <algorithm>
#include <optional>
#include <sstream>
#include <tuple>

using namespace dialog_testing;

namespace {

struct State {
    std::vector<uint8_t> bytes;  // option area, option copy, program-target byte
    optdlg::Snapshot held;       // the slots and switches (its image left out)
    std::string settings;

    static State take(const std::string& settings_file) {
        State s;
        const WorkingState& w = ws();
        for (int i = 0; i < 32; ++i) s.bytes.push_back(w.file_buf[size_t((w.config_addr_start + i) & 0xFFFF)]);
        for (int i = 0; i < 32; ++i) s.bytes.push_back(w.file_buf[size_t((w.config_pwaddr_start + i) & 0xFFFF)]);
        s.bytes.push_back(target_byte());
        s.held = optdlg::Snapshot::take();
        s.held.image = {};
        s.held.option = {};
        s.settings = testing_support::read_file(settings_file);
        return s;
    }
};

std::string hex(const std::vector<uint8_t>& bytes) {
    std::ostringstream s;
    for (uint8_t b : bytes) s << "0123456789ABCDEF"[b >> 4] << "0123456789ABCDEF"[b & 15] << ' ';
    return s.str();
}

class RefusedOk : public RegistryWalk {};

TEST_F(RefusedOk, LeavesImageSlotsSwitchesAndSettingsAsTheyWere) {
    std::vector<std::string> refusing;
    for (const Served& s : registered()) {
        SCOPED_TRACE(s.class_name + " / " + std::string(model_name(s.model)));
        select(s.model);
        read_Update_CM(false);
        write_Update_CM();
        // Bytes and switches that no dialog builds.
        WorkingState& w = ws();
        for (int i = 0; i < 32; ++i) {
            w.file_buf[size_t((w.config_addr_start + i) & 0xFFFF)] = uint8_t(0x5A ^ i);
            w.file_buf[size_t((w.config_pwaddr_start + i) & 0xFFFF)] = uint8_t(0xA5 ^ i);
        }
        w.file_buf[size_t(optdlg::target_byte_address() & 0xFFFF)] = 0x69;
        w.targets.flash = false;
        w.targets.eeprom = true;
        w.targets.bootloader = true;
        const State before = State::take(settings_path());

        boxes.clear();
        bool refused = false;
        State during;
        ASSERT_TRUE(open(s.model, [&](QWidget* dialog) {
            QTest::mouseClick(button(dialog, QStringLiteral("确定")), Qt::LeftButton);
            refused = dialog->isVisible();
            // Taken while the refused dialog is still open.
            if (refused) during = State::take(settings_path());
            if (dialog->isVisible()) QTest::mouseClick(button(dialog, QStringLiteral("取消")), Qt::LeftButton);
            if (dialog->isVisible()) dialog->close();
        }));
        if (!refused) continue;
        refusing.push_back(s.class_name + "/" + std::string(model_name(s.model)));
        EXPECT_FALSE(boxes.shown.empty()) << "refused without a word";
        EXPECT_EQ(hex(during.bytes), hex(before.bytes)) << "option area, option copy and target byte";
        EXPECT_EQ(during.held.named, before.held.named);
        EXPECT_EQ(during.held.lock, before.held.lock);
        EXPECT_EQ(during.held.page, before.held.page);
        EXPECT_EQ(during.held.info, before.held.info);
        EXPECT_EQ(during.held.temp, before.held.temp);
        EXPECT_EQ(during.held.targets, before.held.targets)
            << "flash, EEPROM and boot-loader switches";
        EXPECT_EQ(during.settings, before.settings) << "the settings file";
    }
    // The walk met refusals, QX63F0573's first-use LVR among them.
    EXPECT_NE(std::find(refusing.begin(), refusing.end(), "TfrmCfgQX63F0573/QX63F0573"), refusing.end());
}

// The verdict on the options a download would send: a refusal refuses even when
// its check gave no text (then with the general one), no refusal clears it.
TEST_F(DialogTest, OptionsVerdictWithoutTextStillRefuses) {
    struct Case {
        std::optional<std::string> refusal;
        const char* refused;
    };
    const Case cases[] = {
        {std::string(), "配置选项有误，请重新配置OPTION！"},
        {std::string("LVR最低为2.0V"), "LVR最低为2.0V"},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ws().options_refused = "earlier refusal";
        optdlg::set_options_verdict(c.refusal);
        EXPECT_EQ(ws().options_refused, c.refused) << (c.refusal ? "\"" + *c.refusal + "\"" : "no refusal");
    }
}

} // namespace
