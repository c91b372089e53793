/*
 * Shared fixtures for the main-window GUI tests. MainWindowTest swaps the shell backend and the
 * HID controller factory for test doubles in SetUp, builds the main and download windows over a
 * fresh program folder, and restores everything in TearDown. Windows are freed before their global
 * instance pointers are cleared, so no pointer outlives its window. SimWindowTest adds a simulated
 * programmer with firmware and read support and a file-dialog double. Helpers build S-record
 * files, click chip-tree nodes and confirm option dialogs from timers.
 */
#include "tests/gui/main_fixture.h"

#include "core/main_hooks.h"
#include "dialogs/frame/option_dialog.h"
#include "files/firmware_list.h"
#include "link/hid_link.h"
#include "gui/programming_dialog.h"
#include "gui/chip_selection.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace gui_testing {

// Only the entries present in the binary folder are copied, into a new temporary folder, so a test
// may rewrite a parameter file without touching the shared copy.
std::string make_program_dir() {
    std::string d = testing_support::temp_dir();
    std::string bin = testing_support::bin_dir();
    for (const char* f : {"About.txt", "device.name", "firmware.name"})
        if (fs::exists(bin + f)) fs::copy_file(bin + f, d + f);
    for (const char* sub : {"image", "info", "Update"})
        if (fs::exists(bin + sub)) fs::copy(bin + sub, d + sub, fs::copy_options::recursive);
    return d;
}

std::string s19_file(int address, const std::vector<uint8_t>& data) {
    // One S1 data record followed by an S9 terminator with address 0.
    return testing_support::srecord('1', static_cast<uint32_t>(address), data) + "\r\nS9030000FC\r\n";
}

void MainWindowTest::match_firmware() {
    // GetSrec_tmp fills ws().str before it is read; the programmer is then made to report the
    // version taken from the firmware file name in str[1].
    GetSrec_tmp();
    const auto version = sim::parse_firmware_version(firmware_version_of(ws().str.at(1)));
    ASSERT_TRUE(version.has_value()) << ws().str.at(1);
    ASSERT_NE(programmer, nullptr);
    programmer->version = *version;
}

void MainWindowTest::SetUp() {
    StateTest::SetUp();
    // Kept so TearDown can put the earlier backend back.
    prev_shell_ = shell::backend();
    shell::set_backend(&shells);
    link_stop();
    // A fresh link, so no device from an earlier test is still current.
    hid_link() = HidLink{};
    // Each controller the link asks for comes from the test bus, where tests plug and unplug
    // simulated programmers.
    hid::set_controller_factory([this] { return bus.make_controller(); });
}

void MainWindowTest::free_window() {
    delete frmDownload;
    frmDownload = nullptr;
    // The programming dialog is a child of the main window: gone with it below,
    // so its instance pointer must not outlive the window.
    delete frmProgram;
    frmProgram = nullptr;
    if (frm) {
        // Cleared before delete, so tearing the window down cannot call back into the fixture's
        // counter.
        frm->terminateApplication = nullptr;
        frm->hide();
        delete frm;
        frm = nullptr;
    }
}

void MainWindowTest::TearDown() {
    free_window();
    link_stop();
    hid_link() = HidLink{};
    hid::set_controller_factory({});
    shell::set_backend(prev_shell_);
    StateTest::TearDown();
}

TfrmMain* MainWindowTest::create(const std::string& d) {
    // A test may build the window again: the one it built before goes first.
    free_window();
    dir = d.empty() ? make_program_dir() : d;
    // A programmer is plugged only once; SimWindowTest plugs its own in SetUp, so none is added
    // here.
    if (with_programmer && !programmer) {
        programmer = std::make_shared<sim::Programmer>();
        bus.plug(programmer);
    }
    frm = new TfrmMain;
    frm->setProgramFile(QString::fromStdString(dir + "quillon"));
    // Requests to end the application are counted instead of quitting the test process.
    frm->terminateApplication = [this] { ++terminations; };
    frmDownload = new TfrmDownload;
    return frm;
}

TfrmMain* MainWindowTest::start(const std::string& d) {
    create(d);
    frm->show();
    return frm;
}

void MainWindowTest::restart() {
    frm->close();
    free_window();
    link_stop();
    hid_link() = HidLink{};
    reset_working_state();
    // Boxes are cleared so the test sees only those of the new start; the same folder is reused so
    // files written earlier stay.
    boxes.clear();
    start(dir);
}

void SimWindowTest::SetUp() {
    MainWindowTest::SetUp();
    dialog_guard_ = std::make_unique<filedialog::ScopedBackend>(&dialogs);
    programmer = std::make_shared<sim::Programmer>();
    sim::install_firmware(*programmer, bus);
    reader = sim::install_read(*programmer);
    bus.plug(programmer);
}

void SimWindowTest::TearDown() {
    delete frmDevSel;
    frmDevSel = nullptr;
    MainWindowTest::TearDown();
    // Reset after the base TearDown, so the file-dialog double is still installed while the
    // windows are destroyed.
    dialog_guard_.reset();
}

void SimWindowTest::save_project(const std::string& stem) {
    dialogs.choose(dir + stem, 1);
    frm->SaveAs1->trigger();
    ASSERT_TRUE(std::filesystem::exists(dir + stem + ".WRT"));
}

void SimWindowTest::open_project(const std::string& path) {
    boxes.clear();
    dialogs.choose(path);
    frm->Open1->trigger();
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    boxes.clear();
}

void SimWindowTest::confirm_option_dialog(std::function<void(QDialog*)> choose, int tries) {
    // The single shot returns control, letting the caller open the modal dialog whose event loop
    // runs this check. The check repeats every 5 ms up to tries+1 times (tries=3 gives four checks
    // over about 20 ms), then stops without touching confirmed.
    QTimer::singleShot(5, [this, choose = std::move(choose), tries] {
        auto* dialog = qobject_cast<optdlg::OptionDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            if (choose) choose(dialog);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            ++confirmed;
        } else if (tries > 0) {
            confirm_option_dialog(choose, tries - 1);
        }
    });
}

void MainWindowTest::click_node(int node) {
    QTreeWidgetItem* item = frmDevSel->node(node);
    // A collapsed or scrolled-out item has no usable rectangle, so it is shown first to make the
    // click land on it.
    item->parent()->setExpanded(true);
    frmDevSel->TreeView1->scrollToItem(item);
    QTest::mouseClick(frmDevSel->TreeView1->viewport(), Qt::LeftButton, {},
                      frmDevSel->TreeView1->visualItemRect(item).center());
}

int MainWindowTest::node_of(std::string_view model_name) {
    const QString name = QString::fromLatin1(model_name.data(), qsizetype(model_name.size()));
    // Walks nodes until node(i) is null; returns -1 when no node text matches.
    for (int i = 0; frmDevSel->node(i); ++i)
        if (frmDevSel->node(i)->text(0) == name) return i;
    return -1;
}

msg::Answer BoxesWatchingTheProgress::show(msg::Kind kind, const std::string& text, const std::string& caption,
                                           msg::Buttons buttons) {
    // One entry per box: whether the progress window stood behind it when it came up.
    progress_behind.push_back(frmDownload && frmDownload->isVisible());
    return boxes_.show(kind, text, caption, buttons);
}

}  // namespace gui_testing
