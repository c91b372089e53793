// The main-window fixture itself: each start leaves one main window, the one the
// test drives, however often a test starts the program.
#include "tests/gui/main_fixture.h"

#include <QApplication>
#include <QTest>
#include <vector>

using namespace gui_testing;

namespace {

// The top-level main windows that exist, shown or not.
std::vector<TfrmMain*> main_windows() {
    std::vector<TfrmMain*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TfrmMain*>(w)) out.push_back(main);
    return out;
}

class MainFixture : public MainWindowTest {};

TEST_F(MainFixture, LeavesOneMainWindowAfterEachStart) {
    EXPECT_TRUE(main_windows().empty()) << main_windows().size() << " main windows before the first start";
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
    EXPECT_EQ(main_windows(), std::vector<TfrmMain*>{frm});
    restart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
    EXPECT_EQ(main_windows(), std::vector<TfrmMain*>{frm});
    // A start and a creation on the same folder, without the close of a restart.
    start(dir);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
    EXPECT_EQ(main_windows(), std::vector<TfrmMain*>{frm});
    create(dir);
    EXPECT_EQ(main_windows(), std::vector<TfrmMain*>{frm});
}

} // namespace
