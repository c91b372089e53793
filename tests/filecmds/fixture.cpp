/*
 * Supports the file-command tests: each test gets the real main window started on a shared copy of
 * the program's data files, a scripted file-dialog backend that answers every dialog for the
 * test's lifetime, and its own folder of user files. choose repeats chip selection's steps, and
 * the command helpers queue the dialog's answer before triggering the command, so the command's
 * own dialog takes that answer. TearDown deletes the windows before releasing the dialog backend,
 * the reverse of SetUp.
 */
#include "tests/filecmds/fixture.h"

#include "core/working_state.h"
#include "files/image_files.h"
#include "core/check_values.h"

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace filecmd_test {

namespace {
// The program folder shared by the tests: device.name, About.txt, image/, info/.
const std::string& program_dir() {
    // Built once per process and shared by every test; data files or folders missing from the
    // build folder are skipped.
    static const std::string dir = [] {
        std::string d = testing_support::temp_dir();
        std::string bin = testing_support::bin_dir();
        for (const char* f : {"About.txt", "device.name"})
            if (fs::exists(bin + f)) fs::copy_file(bin + f, d + f);
        for (const char* sub : {"image", "info"})
            if (fs::exists(bin + sub)) fs::copy(bin + sub, d + sub, fs::copy_options::recursive);
        return d;
    }();
    return dir;
}
} // namespace

bool exists(const std::string& path) { return fs::exists(path); }

// Each record covers 32 bytes from its start address: from 0 to 64 gives records at 0 and 32, then
// the S9 end line.
std::string s19_text(const Image& buf, int from, int to) {
    std::string out;
    for (int a = from; a < to; a += 32)
        out += testing_support::srecord('1', static_cast<uint32_t>(a), std::vector<uint8_t>(buf.begin() + a, buf.begin() + a + 32)) +
               "\r\n";
    return out + "S9030000FC\r\n";
}

void FileCmdTest::SetUp() {
    StateTest::SetUp();
    // Routes file dialogs to the scripted dialogs until TearDown resets the guard.
    dialog_guard_ = std::make_unique<filedialog::ScopedBackend>(&dialogs);
    files = testing_support::temp_dir();
    frm = new TfrmMain;
    frm->setProgramFile(QString::fromStdString(program_dir() + "quillon"));
    // A no-op so a command that would end the application leaves the test running; cleared in
    // TearDown before the window is deleted.
    frm->terminateApplication = [] {};
    frmDownload = new TfrmDownload;
    frm->show();
    boxes.clear();
}

void FileCmdTest::TearDown() {
    delete frmDownload;
    frmDownload = nullptr;
    frm->terminateApplication = nullptr;
    frm->hide();
    delete frm;
    frm = nullptr;
    dialog_guard_.reset();
    StateTest::TearDown();
}

void FileCmdTest::choose(Model m) {
    auto& s = ws();
    testing_support::select_model(m);
    // The image is blanked before the model's parameter records are read into it.
    s.file_buf.fill(0xFF);
    set_pages_of_family();
    read_s19(s.pin_addr_start, s.chip_addr_end, s.file_path + "info/" + s.chip_message + "_20.S19", 0);
    calc_addr_from_page();
    acount_checksum();
    // Cleared last so messages raised by selection are not counted by the test.
    boxes.clear();
}

void FileCmdTest::choose_with_pages(Model m) {
    choose(m);
    frm->setToolButtonVisible(frm->ToolButton5, has_eeprom_page(m));
    frm->setToolButtonVisible(frm->ToolButton6, has_eeprom_page(m));
    frm->setToolButtonVisible(frm->ToolButton7, has_bootloader_page(m));
    frm->setToolButtonVisible(frm->ToolButton8, has_bootloader_page(m));
}

void FileCmdTest::open_with(QAction* item, const std::string& name) {
    dialogs.choose(name);
    item->trigger();
}

// Filter index 1 is the first filter of the dialog.
void FileCmdTest::click_with(QToolButton* button, const std::string& name, int filter_index) {
    dialogs.choose(name, filter_index);
    QTest::mouseClick(button, Qt::LeftButton);
}

void FileCmdTest::save_with(QAction* item, const std::string& name, int filter_index) {
    dialogs.choose(name, filter_index);
    item->trigger();
}

// True only when both EEPROM tool buttons, both menu items and the EEPROM page are all visible.
bool FileCmdTest::tools_eeprom() const {
    return frm->isToolButtonVisible(frm->ToolButton5) && frm->isToolButtonVisible(frm->ToolButton6) &&
           frm->Open_EEPROM->isVisible() && frm->Save_EEPROM->isVisible() && frm->isPageVisible(frm->TabSheet2);
}

bool FileCmdTest::tools_boot() const {
    return frm->isToolButtonVisible(frm->ToolButton7) && frm->isToolButtonVisible(frm->ToolButton8) &&
           frm->isPageVisible(frm->TabSheet3);
}

} // namespace filecmd_test
