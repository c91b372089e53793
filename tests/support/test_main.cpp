// Test entry point: a QApplication on the offscreen platform for every suite.
// The run fails when a test created or changed anything in the folder of the
// programs (a user's settings file there must survive the tests).
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <string>

namespace {

using Listing = std::map<std::string, std::pair<std::filesystem::file_time_type, uintmax_t>>;

Listing listing(const std::filesystem::path& dir) {
    Listing l;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        std::error_code e1, e2;
        const bool file = e.is_regular_file(e1);
        // Programs are left out: a build links them while others run.
        if (file && (e.status(e1).permissions() & std::filesystem::perms::owner_exec) != std::filesystem::perms::none)
            continue;
        l[e.path().filename().string()] = {e.last_write_time(e2), file ? e.file_size(e1) : 0};
    }
    return l;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path programs = QCoreApplication::applicationDirPath().toStdString();
    const Listing before = listing(programs);
    int rc = RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(list_tests)) return rc;  // the build lists tests while it links others
    const Listing after = listing(programs);
    for (const auto& [name, stamp] : after) {
        auto it = before.find(name);
        if (it == before.end() || it->second != stamp) {
            std::cerr << "A test wrote into the folder of the programs: " << (programs / name).string() << "\n";
            rc = 1;
        }
    }
    return rc;
}
