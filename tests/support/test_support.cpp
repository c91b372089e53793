/*
 * Builds the per-test environment that the StateTest fixture rests on: the folder of the test
 * programs, throwaway temporary folders, a program folder made from them, and whole-file read and
 * write helpers. StateTest::SetUp resets the working state, points its file path at a fresh
 * program folder and swaps in scripted message boxes and recorded pauses. TearDown puts the
 * earlier backends back, so each SetUp needs its TearDown.
 */
#include "tests/support/test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace testing_support {

std::string bin_dir() {
    std::string d = QCoreApplication::applicationDirPath().toStdString();
    if (d.empty()) d = std::filesystem::current_path().string();
    if (d.back() != '/') d += '/';
    return d;
}

std::string temp_dir() {
    // Each folder's owner stays in this static list until the program ends, so a returned path
    // stays valid for the whole run; every call adds one more folder.
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path().toStdString() + "/";
}

std::string program_dir() {
    namespace fs = std::filesystem;
    const std::string d = temp_dir();
    for (const auto& e : fs::directory_iterator(bin_dir())) {
        const std::string name = e.path().filename().string();
        // Hidden entries and the settings file are skipped, so each test starts without settings.
        if (name.empty() || name[0] == '.' || name == "Udate_CM.ini") continue;
        std::error_code ec;
        if (e.is_directory(ec)) {
            fs::create_directory_symlink(e.path(), d + name, ec);
        } else if (e.is_regular_file(ec) && (e.status(ec).permissions() & fs::perms::owner_exec) == fs::perms::none) {
            fs::copy_file(e.path(), d + name, ec);  // data files; the programs stay where they are
        }
    }
    return d;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void fill_default_names() {
    for (int i = 0; i < kModelCount; ++i) ws().chip_names[i] = std::string(kModelNames[i]);
}

void select_model(Model m) {
    ws().chip_message = slot(m);
    ws().pin_message = "20";
}

void StateTest::SetUp() {
    reset_working_state();
    fill_default_names();
    ws().file_path = program_dir();
    prev_msg_ = msg::backend();
    prev_pause_ = delay::backend();
    msg::set_backend(&boxes);
    delay::set_backend(&pauses);
}

void StateTest::TearDown() {
    msg::set_backend(prev_msg_);
    delay::set_backend(prev_pause_);
}

} // namespace testing_support
