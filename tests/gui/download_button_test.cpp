// The download road from the main window's button against the programmer simulator.
#include "tests/gui/main_fixture.h"

#include "files/firmware_list.h"
#include "link/hid_link.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace gui_testing;

namespace {

class DownloadButton : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory([this] { return bus.make_controller(); });
        programmer = std::make_shared<sim::Programmer>();
        firmware = &sim::install_firmware(*programmer, bus);
        bus.plug(programmer);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory({});
    }

    // A small program, as if a file had been opened: its program end is recorded.
    static void small_program() {
        auto& s = ws();
        s.file_buf[s.pin_addr_start + 0x80] = s.file_buf[s.pin_addr_start + 0x81] = 0;
        s.file_buf[(s.spec_cfg_start + 0) & 0xFFFF] = s.file_buf[(s.spec_cfg_start + 1) & 0xFFFF] = 0;
    }

    sim::Bus bus;
    std::shared_ptr<sim::Programmer> programmer;
    sim::FirmwareSim* firmware = nullptr;
};

TEST_F(DownloadButton, UpdatesTheFirmwareAndDownloadsTheImage) {
    programmer->version = {1, 0, 20, 1, 1};  // not the firmware of any model
    start();
    ASSERT_NE(hid_link().CurrentDevice, nullptr);
    ASSERT_TRUE(current_model().has_value());
    small_program();
    boxes.clear();

    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);

    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.front().text, "请确认电源，USB线已经连接好!");
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(firmware->restarts, 1);
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u);
    const auto& last = boxes.shown.back();
    EXPECT_NE(last.text.find("程序下载完毕,请检查"), std::string::npos) << last.text;
    // the programmer now runs the firmware of the model and says so
    GetSrec_tmp();
    std::string v = firmware_version_of(ws().str.at(1));
    v[v.find('_')] = ' ';
    EXPECT_EQ(frm->statusText(0).toStdString(), v);
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnMakeMC->isEnabled());

    // A second click finds the right firmware: no update.
    boxes.clear();
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(programmer->frames_with(0x05).size(), 2u);
}

TEST_F(DownloadButton, ProgrammerGoneEndsWithTheWindowEnabled) {
    start();
    small_program();
    boxes.clear();
    programmer->faults.answers_left = 8;
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, "通信错误2请检查烧写器是否连接正确！");
    EXPECT_TRUE(programmer->frames_with(0x05).empty());
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnMakeMC->isEnabled());
}

// The EEPROM target chosen in the option dialog and no EEPROM file opened: the
// download says so at once, and the programmer, on another firmware, gets
// neither a frame nor an update.
TEST_F(DownloadButton, EepromTargetWithoutEepromFileIsRefusedBeforeAnyFrame) {
    const std::string folder = make_program_dir();
    testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=QX63F0573\r\n");
    programmer->version = {1, 0, 20, 1, 1};
    start(folder);
    ASSERT_EQ(ws().chip_message, "QX63F0573");
    small_program();

    std::function<void()> choose_flash_and_eeprom = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return QTimer::singleShot(5, choose_flash_and_eeprom);
        auto* target = w->findChild<QComboBox*>("MTP_MODE");
        auto* ok = w->findChild<QPushButton*>("OK");
        ASSERT_TRUE(target && ok) << w->objectName().toStdString();
        target->setCurrentIndex(target->findText("FLASH+EEPROM"));
        // No oscillator shown at first use; the 455K crystal that OK would store is
        // refused with the LVR of 1.8V: the internal RC.
        if (auto* osc = w->findChild<QComboBox*>("OSCM")) osc->setCurrentIndex(0);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    QTimer::singleShot(5, choose_flash_and_eeprom);
    QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
    ASSERT_TRUE(ws().targets.eeprom);

    programmer->frames.clear();
    boxes.clear();
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!",
                                                       "下载失败！尚未打开EEPROM文件，请先打开EEPROM文件或重新配置空间！"}));
    EXPECT_TRUE(programmer->frames.empty());
    EXPECT_EQ(firmware->boot_entries, 0);
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnMakeMC->isEnabled());
}

// Start-up with no program file opened: the download says that no program file
// is open, with no progress window behind its box, and sends nothing. (A chip
// whose dialog takes the options that start-up leaves: on QX63F0573 the
// dialog's refusal of them comes first.)
TEST_F(DownloadButton, NoProgramFileIsRefusedBeforeAnyFrameWithoutAProgressWindow) {
    const std::string folder = make_program_dir();
    testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=QX63F0698\r\n");
    start(folder);
    ASSERT_EQ(ws().chip_message, "QX63F0698");
    programmer->frames.clear();
    boxes.clear();
    BoxesWatchingTheProgress watching(boxes);
    msg::ScopedBackend guard(&watching);
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!",
                                                       "下载失败！尚未打开程序文件，请先打开程序文件或重新配置空间！"}));
    EXPECT_EQ(watching.progress_behind, (std::vector<bool>{false, false}));
    EXPECT_TRUE(programmer->frames.empty());
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
}

// A project saved at first use, before any program was opened, and opened
// again: the download refuses it as it did before the save, before any frame.
// A chip whose project carries the program end in its special area, and one
// whose project does not.
class ProgramLessProject : public DownloadButton, public ::testing::WithParamInterface<Model> {};

TEST_P(ProgramLessProject, IsRefusedAfterItsOpenAsBeforeItsSave) {
    const std::string name(model_name(GetParam()));
    const std::string folder = make_program_dir();
    testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=" + name + "\r\n");
    start(folder);
    ASSERT_EQ(ws().chip_message, name);
    filedialog::ScriptedFileDialog dialogs;
    filedialog::ScopedBackend dialog_guard(&dialogs);
    const std::vector<std::string> refused = {"请确认电源，USB线已经连接好!",
                                              "下载失败！尚未打开程序文件，请先打开程序文件或重新配置空间！"};
    auto download = [&] {
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        return boxes.texts();
    };
    EXPECT_EQ(download(), refused) << "before the save";

    dialogs.choose(folder + "p", 1);
    frm->SaveAs1->trigger();
    ASSERT_TRUE(std::filesystem::exists(folder + "p.WRT"));
    boxes.clear();
    dialogs.choose(folder + "p.WRT");
    frm->Open1->trigger();
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    ASSERT_EQ(ws().ProgFileName, folder + "p.WRT");

    EXPECT_EQ(download(), refused) << "after the open";
    EXPECT_TRUE(programmer->frames.empty());
    EXPECT_EQ(firmware->boot_entries, 0);
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Models, ProgramLessProject, ::testing::Values(Model::QX28F0559, Model::QX65P7365),
                         [](const auto& info) { return std::string(model_name(info.param)); });

} // namespace
