#pragma once
// Fixture for tests that start the real main window: a program folder of its own
// (a copy of the data files), scripted message boxes, instant pauses and a shell
// that only records what it was asked to open.
#include "gui/small_dialogs.h"
#include "gui/main_window.h"
#include "platform/filedialog/filedialog.h"
#include "platform/msg/msg.h"
#include "platform/shell/shell.h"
#include "sim/sim.h"
#include "sim/sim_read.h"
#include "tests/support/test_support.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gui_testing {

// Copies the data files beside the test programs into a fresh folder; returns it.
std::string make_program_dir();

// An S-record file of one S1 record of data at address, then the end record.
std::string s19_file(int address, const std::vector<uint8_t>& data);

class MainWindowTest : public testing_support::StateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates frmMain and frmDownload with the program file in dir (the fixture's
    // own copy by default) without showing them; a window created before is freed.
    TfrmMain* create(const std::string& dir = {});
    // Creates and shows the main window: start-up runs.
    TfrmMain* start(const std::string& dir = {});
    // The program started again on the same folder: the main window closed (its
    // close saves the settings), then a fresh one on a fresh working state.
    void restart();

    template <class T> T* find(const char* name) { return frm->findChild<T*>(QString::fromLatin1(name)); }

    // The simulated programmer runs the firmware that the selected model needs.
    void match_firmware();

    // Clicks a chip node of the open chip selection dialog, as a user does: its
    // category opened, the node scrolled into view.
    void click_node(int node);
    // The node of the open chip selection dialog that names the model; -1 when none does.
    static int node_of(std::string_view model_name);

    // Plugs the simulated programmer in before the window is created (default on).
    bool with_programmer = true;
    sim::Bus bus;
    std::shared_ptr<sim::Programmer> programmer;

    std::string dir;  // program folder, ends in '/'
    TfrmMain* frm = nullptr;
    shell::RecordingShell shells;
    int terminations = 0;

private:
    // Frees frmMain, frmDownload and the programming dialog, without closing the
    // main window (a close saves the settings).
    void free_window();

    shell::Backend* prev_shell_ = nullptr;
};

// The main window against a simulated programmer that also answers reads, with
// scripted file dialogs; start() is the test's to call.
class SimWindowTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks OK of the option dialog that comes up next, counting it in confirmed;
    // choose, when given, first sets the dialog's controls as a user does.
    void confirm_option_dialog(std::function<void(QDialog*)> choose = {}, int tries = 400);

    // "另存为" as the WRT project dir + stem + ".WRT", which then exists.
    void save_project(const std::string& stem);
    // "打开" of a project file: no error box comes; the boxes are cleared.
    void open_project(const std::string& path);

    std::shared_ptr<sim::ReadSim> reader;
    filedialog::ScriptedFileDialog dialogs;
    int confirmed = 0;

private:
    std::unique_ptr<filedialog::ScopedBackend> dialog_guard_;
};

// Beside each box, whether the progress window stood behind it.
class BoxesWatchingTheProgress : public msg::Backend {
public:
    explicit BoxesWatchingTheProgress(msg::Backend& boxes) : boxes_(boxes) {}
    msg::Answer show(msg::Kind kind, const std::string& text, const std::string& caption,
                     msg::Buttons buttons) override;
    std::vector<bool> progress_behind;

private:
    msg::Backend& boxes_;
};

}  // namespace gui_testing
