#pragma once
// Ends a test that waits on a modal window nobody answers: after a while every open
// modal window is rejected and the test fails, instead of hanging the suite.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace dialog_testing {

class ModalGuard {
public:
    explicit ModalGuard(int ms = 15000) {
        timer_.setInterval(ms);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            while (QWidget* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window was left open: " << w->objectName().toStdString();
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
                if (QApplication::activeModalWidget() == w) break;
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

} // namespace dialog_testing
