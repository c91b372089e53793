// Test entry point: a QApplication on the offscreen platform for every suite.
// A frame that the simulated programmer refuses fails the running test, unless
// the test sends bad frames on purpose (sim::violations_expected()); a test that
// leaves such frames also fails the run. The run fails too
// when a test created or changed anything in the folder of the programs (a
// user's settings file there must survive the tests). A modal window left
// waiting without an answer fails the running test by name (modal_watchdog.h).
#include "sim/sim.h"
#include "tests/support/modal_watchdog.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <string>

namespace {

class FrameViolations : public ::testing::EmptyTestEventListener {
public:
    bool failed = false;

private:
    void OnTestStart(const ::testing::TestInfo&) override {
        if (auto* w = testing_support::modal_watchdog()) w->restart();
        sim::violations().clear();
        sim::violations_expected() = false;
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        const auto& v = sim::violations();
        if (!v.empty() && !sim::violations_expected()) {
            failed = true;
            std::cerr << info.test_suite_name() << "." << info.name() << ": the simulated programmer refused "
                      << v.size() << " frame(s):\n";
            for (size_t i = 0; i < v.size() && i < 10; ++i) std::cerr << "  " << v[i] << "\n";
        }
        sim::violations().clear();
        sim::violations_expected() = false;
    }
};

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

// Names what a test created or changed beside the programs; false if anything.
bool programs_folder_untouched(const std::filesystem::path& programs, const Listing& before) {
    bool untouched = true;
    for (const auto& [name, stamp] : listing(programs)) {
        auto it = before.find(name);
        if (it == before.end() || it->second != stamp) {
            std::cerr << "A test wrote into the folder of the programs: " << (programs / name).string() << "\n";
            untouched = false;
        }
    }
    return untouched;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Scripted answers come within milliseconds; five idle seconds mean nobody answers.
    testing_support::ModalWatchdog watchdog(5000);
    ::testing::InitGoogleTest(&argc, argv);
    // A refused frame fails the running test where it happens.
    sim::on_violation() = [](const std::string& fault) {
        if (!sim::violations_expected()) ADD_FAILURE() << "the simulated programmer refused a frame: " << fault;
    };
    auto* check = new FrameViolations;
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    const std::filesystem::path programs = QCoreApplication::applicationDirPath().toStdString();
    const Listing before = listing(programs);
    const int rc = RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(list_tests)) return rc;  // the build lists tests while it links others
    const bool untouched = programs_folder_untouched(programs, before);
    return rc != 0 ? rc : (check->failed || !untouched) ? 1 : 0;
}
