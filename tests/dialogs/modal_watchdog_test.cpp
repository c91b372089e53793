// The watchdog of the shared test main: a modal dialog that nobody answers fails
// the running test with the dialog's name and is closed, so the suite goes on;
// a dialog that its script answers, however slowly it works through it, is left alone.
#include "tests/support/modal_watchdog.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testing_support::ModalLimit;

int result = -1;
qint64 waited_ms = -1;

// Opens a modal dialog and waits on it; nothing in the test answers it.
void open_and_leave_open() {
    QDialog d;
    d.setObjectName("StuckDialog");
    QElapsedTimer t;
    t.start();
    result = d.exec();
    waited_ms = t.elapsed();
}

TEST(ModalWatchdog, ClosesADialogNobodyAnswersAndNamesIt) {
    ModalLimit limit(300);
    result = -1;
    EXPECT_NONFATAL_FAILURE(open_and_leave_open(), "\"StuckDialog\" (QDialog)");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_LT(waited_ms, 5000);
}

// A script that keeps clicking (each click an answer) outlasts the limit in all
// and still passes; the dialog closes when the script presses OK.
TEST(ModalWatchdog, LeavesAnAnsweredDialogAlone) {
    ModalLimit limit(300);
    QDialog d;
    d.setObjectName("AnsweredDialog");
    auto* other = new QPushButton("other", &d);
    auto* ok = new QPushButton("OK", &d);
    other->move(0, 0);
    ok->move(0, 40);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    int clicks = 0;
    QTimer script;
    script.setInterval(100);
    QObject::connect(&script, &QTimer::timeout, [&] {
        QTest::mouseClick(++clicks < 8 ? other : ok, Qt::LeftButton);
    });
    script.start();
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(clicks, 8);
}

} // namespace
