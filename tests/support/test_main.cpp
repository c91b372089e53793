// Test entry point: a QApplication on the offscreen platform for every suite.
// A test that leaves frames the simulated programmer refused fails, unless it
// sends bad frames on purpose (sim::violations_expected()).
#include "sim/sim.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace {

class FrameViolations : public ::testing::EmptyTestEventListener {
public:
    bool failed = false;

private:
    void OnTestStart(const ::testing::TestInfo&) override {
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

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    auto* check = new FrameViolations;
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    const int rc = RUN_ALL_TESTS();
    return rc != 0 ? rc : check->failed ? 1 : 0;
}
