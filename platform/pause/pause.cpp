/*
 * Holds the delay backend pointer, which defaults to QtPause, and forwards ms and process_events
 * to it. QtPause waits until a steady-clock deadline by running a local event loop, or sleeps the
 * thread when no Qt application exists.
 */
#include "platform/pause/pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace delay {
namespace {
QtPause g_qt;
Backend* g_backend = &g_qt;
} // namespace

void set_backend(Backend* b) { g_backend = b ? b : &g_qt; }
Backend* backend() { return g_backend; }
void ms(int milliseconds) { g_backend->wait_ms(milliseconds); }
void process_events() { g_backend->process_events(); }

int ms_until(Deadline deadline) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return 0;
    // The remainder is rounded up, so 2.3 ms left gives 3; a deadline already passed gives 0.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void QtPause::wait_ms(int ms) {
    // A zero or negative pause returns at once.
    if (ms <= 0) return;
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The timer counts whole milliseconds from when it is started: should it
    // fire a little before the deadline, the rest is waited once more.
    for (int left = ms; left > 0; left = ms_until(deadline)) {
        timer.start(left);
        // Timers and other events keep running, but keyboard and mouse input is held back until
        // the pause ends.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void QtPause::process_events() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace delay
