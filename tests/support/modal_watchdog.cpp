/*
 * Implements the modal watchdog: a 50 ms timer polls the active modal widget, and an
 * application-wide event filter restarts the idle clock on key, mouse, wheel and shortcut events.
 * The constructor registers the instance as the one modal_watchdog() returns. check() fails the
 * running test through GoogleTest once the same visible modal widget has stayed idle for
 * limit_ms_.
 */
#include "tests/support/modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace testing_support {

namespace {
ModalWatchdog* the_watchdog = nullptr;
}

ModalWatchdog* modal_watchdog() { return the_watchdog; }

ModalWatchdog::ModalWatchdog(int limit_ms) : limit_ms_(limit_ms) {
    the_watchdog = this;
    idle_.start();
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, [this] { check(); });
    poll_.start();
    qApp->installEventFilter(this);
}

void ModalWatchdog::restart() {
    window_ = nullptr;
    idle_.restart();
}

bool ModalWatchdog::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
        idle_.restart();  // someone answers
        break;
    default:
        break;
    }
    return false;
}

void ModalWatchdog::check() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) {
        window_ = nullptr;
        return;
    }
    // A newly seen modal window gets its full limit, counted from the first poll that sees it.
    if (w != window_) {
        window_ = w;
        idle_.restart();
        return;
    }
    if (idle_.elapsed() < limit_ms_) return;
    ADD_FAILURE() << "a modal window stayed open for " << idle_.elapsed() << " ms without an answer: \""
                  << w->objectName().toStdString() << "\" (" << w->metaObject()->className() << ")";
    window_ = nullptr;
    idle_.restart();
    // Rejected as Escape would; a window that refuses is closed, at last hidden.
    QPointer<QWidget> stuck = w;
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    if (stuck && stuck->isVisible())
        if (auto* d = qobject_cast<QDialog*>(stuck.data())) d->done(QDialog::Rejected);
    if (stuck && stuck->isVisible()) stuck->close();
    if (stuck && stuck->isVisible()) stuck->hide();
}

} // namespace testing_support
