#pragma once
// A test that waits on a modal window nobody answers fails at once instead of
// hanging until the suite's timeout: when the same modal window has been up for
// the limit without a key or mouse event reaching the program (the input that a
// test's script sends), the running test fails with the window's object name
// and class, and the window is closed. Test main starts one watchdog for every
// suite; it only sees the window while an event loop runs, which is exactly
// while a modal window waits.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace testing_support {

class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(int limit_ms);

    int limit_ms() const { return limit_ms_; }
    void set_limit_ms(int ms) { limit_ms_ = ms; }
    // A new test starts: a window already up counts from now.
    void restart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    int limit_ms_;
    QTimer poll_;
    QPointer<QWidget> window_;
    QElapsedTimer idle_;
};

// The watchdog that test main started (nullptr in a program without it).
ModalWatchdog* modal_watchdog();

// Sets the watchdog's limit for one scope.
class ModalLimit {
public:
    explicit ModalLimit(int ms) : before_(modal_watchdog()->limit_ms()) { modal_watchdog()->set_limit_ms(ms); }
    ~ModalLimit() { modal_watchdog()->set_limit_ms(before_); }
    ModalLimit(const ModalLimit&) = delete;
    ModalLimit& operator=(const ModalLimit&) = delete;

private:
    int before_;
};

} // namespace testing_support
