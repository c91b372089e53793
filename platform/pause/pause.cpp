#include "platform/pause/pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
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

void QtPause::wait_ms(int ms) {
    if (ms <= 0) return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPause::process_events() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace delay
