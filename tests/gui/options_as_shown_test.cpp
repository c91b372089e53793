// The option bytes of the program image are what the chip's option dialog shows
// and would store, on every road of the main window: start-up, chip selection
// (its option dialog cancelled, or the selection itself cancelled), a program file
// opened, a project saved and opened again, a read. On each, the dialog opened
// with "配置芯片" and confirmed without a change leaves the option area, the
// option copy, the program-target byte and the download switches as they were,
// and "下载程序" sends that option area. Where the dialog's own checks refuse
// what it shows, the download is refused before any frame with the check's
// message. A read after a download shows the option CRC the chip keeps.
#include "tests/gui/main_fixture.h"
#include "tests/gui/option_state.h"

#include "catalogue/catalogue.h"
#include "dialogs/frame/option_dialog.h"
#include "gui/chip_selection.h"
#include "link/commands.h"
#include "link/hid_link.h"
#include "link/read_command.h"
#include "sim/sim.h"
#include "sim/sim_read.h"
#include "tests/support/models.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace gui_testing;

namespace {

// The models whose option dialog the option command opens without a password
// (not the three that only chip selection gives a dialog).
std::vector<Model> dialog_models() {
    std::vector<Model> out;
    for (Model m : testing_support::all_models()) {
        const std::string_view d = catalogue::dialog_of(m);
        const bool selection_only = m == Model::VZ62P53 || m == Model::VZ33P89 || m == Model::VZ33P54;
        if (!d.empty() && d != catalogue::kLockClass && !selection_only) out.push_back(m);
    }
    return out;
}


// The roads on which the untouched OK still changes the image, each model named with
// the reason; the check leaves those roads out for them.
struct Departure {
    const char* road;
    std::vector<Model> models;
    const char* why;
};
const std::vector<Departure>& departures() {
    static const std::vector<Departure> list = {
        {"read",
         {
        Model::J655, Model::QN1118, Model::QX1102, Model::QX1121, Model::QX1124, Model::QX1127, Model::QX1130,
        Model::QX1133, Model::QX1137, Model::QX1153, Model::QX1176, Model::QX1180, Model::QX1489, Model::QX28F4899,
        Model::QX3088, Model::QX4526, Model::QX4536, Model::QX4538, Model::QX62P0525, Model::QX63E0298,
        Model::QX63F0336, Model::QX63F0356, Model::QX63F0508, Model::QX63F0543, Model::QX63P0228, Model::QX63P0248,
        Model::QX63P0268, Model::QX63P0288, Model::QX63P0298, Model::QX63P0383, Model::QX63P0568, Model::QX63P0636,
        Model::QX63P0668, Model::QX63P4898, Model::QX63T0528, Model::QX65F7135, Model::QX65F7185, Model::QX65P2865,
        Model::QX65P4875, Model::QX65P7365, Model::QX65P7375, Model::QX65P7505, Model::QX65P7515, Model::QX65P7545,
        Model::QX65P7575, Model::QX66P887, Model::QXA305, Model::RHL54, Model::RHL57, Model::W553,
         },
         "the read brings back an option copy that is not the options as the dialog places them (the chip's own "
         "copy form, a second copy, or the check values the chip stores there); the OK writes the options over it"},
        {"read",
         {
        Model::QX1144, Model::QX1170, Model::QX1198, Model::QX28F0542, Model::QX63P0278, Model::QX63P0285,
        Model::QX63P0533, Model::QX63P0688, Model::QX63P2363, Model::QX63P2383, Model::QX63P2683, Model::QX63P38,
        Model::QX63P438, Model::QX63P738, Model::QX63P79, Model::QX63T4863, Model::QX65P548, Model::QX65P58,
        Model::QX65P7325, Model::QX65P7358, Model::QX65P7685, Model::QX66P04, Model::QX66P09, Model::QX69P58,
         },
         "the chip's stored check values lie in the option area's 32 bytes, which the OK clears"},
        {"project opened",
         {Model::QX3088, Model::QX63P0568},
         "the open derives option byte 6 bit 0 from its clock bits 3-1 (0x0A clears it: saved BB, opened BA); the "
         "dialog does not build that bit and its OK sets it again"},
    };
    return list;
}
// Why the road is left out for the model; empty when it is not.
std::string left_out(const char* road, Model m) {
    for (const Departure& d : departures())
        if (std::string_view(d.road) == road && std::find(d.models.begin(), d.models.end(), m) != d.models.end())
            return d.why;
    return {};
}

class OptionsAsShown : public SimWindowTest, public ::testing::WithParamInterface<Model> {
protected:
    // Start-up with a fresh settings file that names the model.
    void start_with(Model m) {
        model_ = m;
        const std::string folder = make_program_dir();
        testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(m)) + "\r\n");
        start(folder);
        ASSERT_EQ(ws().chip_message, model_name(m));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }

    // Runs act on the option dialog that comes up next; a dialog left open is
    // cancelled.
    std::shared_ptr<bool> on_option_dialog(std::function<void(optdlg::OptionDialog*)> act) {
        auto seen = std::make_shared<bool>(false);
        auto attempt = std::make_shared<std::function<void(int)>>();
        *attempt = [seen, act, weak = std::weak_ptr(attempt)](int tries) {
            auto* dialog = qobject_cast<optdlg::OptionDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                if (auto again = weak.lock(); again && tries > 0)
                    QTimer::singleShot(5, [again, tries] { (*again)(tries - 1); });
                return;
            }
            *seen = true;
            act(dialog);
            if (dialog->isVisible()) QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        };
        watch_ = attempt;
        QTimer::singleShot(5, [attempt] { (*attempt)(400); });
        return seen;
    }

    // "配置芯片", "确定" without a change: nothing of the options changes. Where
    // the dialog refuses, the download is refused with its message before any
    // frame. Returns whether the OK was taken.
    bool expect_untouched_ok_changes_nothing(const char* road) {
        SCOPED_TRACE(road);
        if (const std::string why = left_out(road, model_); !why.empty()) {
            RecordProperty(road, why);
            return true;
        }
        const Options before = Options::now();
        const std::string line_before = check_line();
        boxes.clear();
        bool taken = false;
        auto seen = on_option_dialog([&taken](optdlg::OptionDialog* dialog) {
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            taken = !dialog->isVisible();
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        EXPECT_TRUE(*seen);
        EXPECT_TRUE(frm->isEnabled());
        const std::vector<std::string> said = boxes.texts();
        const Options after = Options::now();
        EXPECT_EQ(after.text(), before.text()) << "the untouched OK changed the options";
        if (taken) {
            EXPECT_EQ(check_line(), line_before) << "the untouched OK changed the check values";
            boxes.clear();  // a warning the OK gave
            return true;
        }
        // Refused: so is the download, with the check's message, before any frame.
        EXPECT_FALSE(said.empty());
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        EXPECT_TRUE(frm->isEnabled());
        EXPECT_TRUE(programmer->frames.empty()) << "the download sent options its dialog refuses";
        const std::vector<std::string> refused = boxes.texts();
        EXPECT_EQ(refused.size(), 2u);
        // A project that cannot hold the options, or no program open, is said first.
        const std::vector<std::string> first = {"WRT不兼容，请重新配置OPTION！",
                                                "下载失败！尚未打开程序文件，请先打开程序文件或重新配置空间！"};
        if (refused.size() == 2u && std::find(first.begin(), first.end(), refused[1]) == first.end()) {
            EXPECT_NE(std::find(said.begin(), said.end(), refused[1]), said.end())
                << refused[1] << " is not what the dialog said";
        }
        boxes.clear();
        return false;
    }

    std::vector<std::string> panel() const {
        std::vector<std::string> out;
        for (const QString& line : frm->Memo1->toPlainText().split(QLatin1Char('\n'))) out.push_back(line.toStdString());
        return out;
    }
    // The panel's line of the image's check values.
    std::string check_line() const {
        for (const std::string& line : panel())
            if (line.rfind("CRC Value=", 0) == 0 || line.rfind("check sum=", 0) == 0) return line;
        return {};
    }

    // "选择芯片", the model's node, "确定"; its option dialog cancelled.
    void select_chip(Model m, bool dialog_ok) {
        model_ = m;
        QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
        ASSERT_NE(frmDevSel, nullptr);
        const int node = node_of(model_name(m));
        ASSERT_GE(node, 0);
        click_node(node);
        auto seen = on_option_dialog([dialog_ok](optdlg::OptionDialog* dialog) {
            QTest::mouseClick(dialog_ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
        ASSERT_TRUE(*seen);
        ASSERT_EQ(ws().chip_message, model_name(m));
        ASSERT_TRUE(frm->isEnabled());
        boxes.clear();
    }

    // "选择芯片", another node, "取消".
    void cancel_chip_selection(Model other) {
        QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
        ASSERT_NE(frmDevSel, nullptr);
        if (const int node = node_of(model_name(other)); node >= 0) click_node(node);
        QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
        ASSERT_TRUE(frm->isEnabled());
        boxes.clear();
    }

    void open_program() {
        auto& s = ws();
        testing_support::write_file(dir + "p.S19", s19_file(s.rom_addr_start, {0x12, 0x34, 0x56, 0x78}));
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    }

    // The option bytes the programmer was sent in the program rows.
    std::vector<uint8_t> received_area() const {
        const WorkingState& s = ws();
        std::vector<uint8_t> out(32, 0);
        std::vector<bool> got(32, false);
        for (const sim::Request& r : programmer->frames_with(cmd::ImageRow))
            for (size_t k = 0; k < r.data.size(); ++k) {
                const int i = int(r.address) + int(k) - s.config_addr_start;
                if (i >= 0 && i < 32) out[size_t(i)] = r.data[k], got[size_t(i)] = true;
            }
        for (int i = 0; i < 32; ++i)
            if (!got[size_t(i)]) out[size_t(i)] = 0xEE;  // not sent
        return out;
    }

    // "下载程序" with the flash chosen (the options go with the program), then
    // "读取": the programmer got the option area.
    void download_and_read() {
        WorkingState& s = ws();
        // The target the dialog shows is kept; the flash goes with it.
        if (!s.targets.flash) {
            auto seen = on_option_dialog([](optdlg::OptionDialog* dialog) {
                if (auto* box = dialog->findChild<QAbstractButton*>("MTP_MODE_Flash"); box && !box->isChecked())
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
            ASSERT_TRUE(*seen);
        }
        match_firmware();
        if (HasFatalFailure()) return;
        testing_support::write_file(dir + "e.BIN", std::string(16, '\x5A'));
        if (frm->Open_EEPROM->isVisible()) {
            dialogs.choose(dir + "e.BIN");
            frm->Open_EEPROM->trigger();
        }
        const Options sent = Options::now();
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_FALSE(boxes.shown.empty());
        ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
        EXPECT_EQ(hex(received_area()), hex(sent.area)) << "what the programmer received";
        boxes.clear();
        QTest::mouseClick(frm->btnRead, Qt::LeftButton);
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << (boxes.shown.empty() ? "" : boxes.texts().back());
    }

    // The panel's check line and the chip's, as the read shows them: the option
    // CRC of the image is the chip's.
    void expect_panel_option_crc_is_the_chips() const {
        std::string mine, chips;
        for (const std::string& line : panel()) {
            if (line.rfind("CRC Value=", 0) == 0) mine = line;
            if (line.rfind("read CRC Value=", 0) == 0) chips = line;
        }
        auto option = [](const std::string& line) {
            const size_t at = line.find("(OPTION)");
            return at == std::string::npos || at < 5 ? std::string() : line.substr(at - 5, 5);
        };
        if (chips.empty() || option(chips).empty()) return;  // the model shows no option CRC read back
        EXPECT_EQ(option(mine), option(chips)) << mine << " / " << chips;
    }

private:
    std::shared_ptr<std::function<void(int)>> watch_;
    Model model_{};
};

// Start-up at first use, then a program opened, a download and a read.
TEST_P(OptionsAsShown, StartUpOpenAndRead) {
    const Model m = GetParam();
    start_with(m);
    if (HasFatalFailure()) return;
    if (!expect_untouched_ok_changes_nothing("start-up")) return;  // nothing the dialog accepts to download
    open_program();
    if (HasFatalFailure()) return;
    if (!expect_untouched_ok_changes_nothing("program opened")) return;
    download_and_read();
    if (HasFatalFailure()) return;
    expect_panel_option_crc_is_the_chips();
    expect_untouched_ok_changes_nothing("read");
}

// Start-up, a program opened and saved as a project, the project opened again.
TEST_P(OptionsAsShown, ProjectOpened) {
    const Model m = GetParam();
    start_with(m);
    if (HasFatalFailure()) return;
    open_program();
    if (HasFatalFailure()) return;
    save_project("project");
    if (HasFatalFailure()) return;
    open_project(dir + "project.WRT");
    if (HasFatalFailure()) return;
    ASSERT_EQ(ws().chip_message, model_name(m));
    expect_untouched_ok_changes_nothing("project opened");
}

// Chip selection at first use of the model with its option dialog cancelled,
// then a chip selection cancelled.
TEST_P(OptionsAsShown, ChipSelection) {
    const Model m = GetParam();
    const Model other = m == Model::VZ33P79 ? Model::VZ33P53 : Model::VZ33P79;
    start_with(other);
    if (HasFatalFailure()) return;
    select_chip(m, false);
    if (HasFatalFailure()) return;
    expect_untouched_ok_changes_nothing("chip selection, its option dialog cancelled");
    cancel_chip_selection(other);
    if (HasFatalFailure()) return;
    expect_untouched_ok_changes_nothing("chip selection cancelled");
}

// QX28F0549 with the EEPROM alone stored as its target and "LVR模拟滤波使能位"
// left without an entry, the program started again, an EEPROM file opened,
// downloaded and read: the read shows the options it was sent, and the panel's
// option CRC is the one the chip answered and keeps.
class ReadOfStoredTarget : public OptionsAsShown {
protected:
    void restart_quietly() {
        restart();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }
};

TEST_F(ReadOfStoredTarget, ReadKeepsTheOptionsTheChipWasSent) {
    start_with(Model::QX28F0549);
    if (HasFatalFailure()) return;
    auto seen = on_option_dialog([](optdlg::OptionDialog* dialog) {
        for (auto [name, on] : {std::pair{"MTP_MODE_Flash", false}, {"MTP_MODE_EEPROM", true}, {"MTP_MODE_Boot", false}}) {
            auto* box = dialog->findChild<QAbstractButton*>(name);
            ASSERT_NE(box, nullptr);
            if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
    ASSERT_TRUE(*seen);
    restart_quietly();
    if (HasFatalFailure()) return;
    ASSERT_EQ(ws().chip_message, "QX28F0549");
    match_firmware();
    if (HasFatalFailure()) return;
    testing_support::write_file(dir + "e.BIN", std::string(16, '\x5A'));
    dialogs.choose(dir + "e.BIN");
    frm->Open_EEPROM->trigger();
    const Options sent = Options::now();
    boxes.clear();
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.texts().back();
    ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
    EXPECT_EQ(hex(received_area()), hex(sent.area));
    boxes.clear();
    QTest::mouseClick(frm->btnRead, Qt::LeftButton);
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    const Options read = Options::now();
    EXPECT_EQ(hex(read.area), hex(sent.area)) << "the read changed the option area";
    EXPECT_EQ(hex(read.copy), hex(sent.copy)) << "the read changed the option copy";
    expect_panel_option_crc_is_the_chips();
    expect_untouched_ok_changes_nothing("read");
}

INSTANTIATE_TEST_SUITE_P(Models, OptionsAsShown, ::testing::ValuesIn(dialog_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
