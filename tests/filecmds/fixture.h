#pragma once
// Fixture of the file-command tests: the real main window started on a copy of
// the data files, scripted file dialogs and message boxes, and helpers to select
// a chip and to write and read the user's files.
#include "gui/small_dialogs.h"
#include "gui/main_window.h"
#include "platform/filedialog/filedialog.h"
#include "tests/support/test_support.h"

#include <QString>
#include <memory>
#include <string>

namespace filecmd_test {

using testing_support::read_file;
using testing_support::write_file;
bool exists(const std::string& path);

// Builds an S-record text of 32-byte records (CR LF) over bytes [from, to) of buf,
// with the end line; records are written whether blank or not.
std::string s19_text(const Image& buf, int from, int to);

class FileCmdTest : public testing_support::StateTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects a model as chip selection does: blank image, parameter file, memory
    // map, check values; the boxes are cleared.
    void choose(Model m);
    // choose(m), and the EEPROM and boot-loader tool buttons shown for the model's
    // pages, as chip selection shows them.
    void choose_with_pages(Model m);
    // A file in the test's own folder of user files.
    std::string user(const std::string& name) const { return files + name; }

    // Runs the command with the next dialog answering name (and filter index).
    void open_with(QAction* item, const std::string& name);
    void click_with(QToolButton* button, const std::string& name, int filter_index = 1);
    void save_with(QAction* item, const std::string& name, int filter_index);

    bool tools_eeprom() const;
    bool tools_boot() const;

    TfrmMain* frm = nullptr;
    filedialog::ScriptedFileDialog dialogs;
    std::string files;  // folder of the user's files, ends in '/'

private:
    std::unique_ptr<filedialog::ScopedBackend> dialog_guard_;
};

} // namespace filecmd_test
