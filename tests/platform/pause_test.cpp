// The Qt pause: every pause lasts at least its whole interval on the steady
// clock, whatever the timer does.
#include "platform/pause/pause.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Intervals from the device roads (5 ms link check, 200 ms after the link
// command) and a few between; each taken a handful of times.
constexpr int kIntervals[] = {1, 5, 17, 200};
constexpr int kRuns = 4;

TEST(QtPause, NoPauseEndsBeforeItsInterval) {
    delay::QtPause pause;
    for (int ms : kIntervals)
        for (int run = 0; run < kRuns; ++run) {
            const auto t0 = Clock::now();
            pause.wait_ms(ms);
            const auto took = Clock::now() - t0;
            EXPECT_GE(took, milliseconds(ms)) << ms << " ms pause, run " << run << ": took "
                                              << std::chrono::duration_cast<microseconds>(took).count() << " us";
        }
}

TEST(QtPause, ZeroAndNegativeReturnAtOnce) {
    delay::QtPause pause;
    const auto t0 = Clock::now();
    pause.wait_ms(0);
    pause.wait_ms(-5);
    EXPECT_LT(Clock::now() - t0, milliseconds(5));
}

TEST(PauseDeadline, WholeMillisecondsLeftRoundUp) {
    const auto now = Clock::now();
    struct Case {
        Clock::duration from_now;
        int at_least, at_most;
    } cases[] = {
        {-milliseconds(3), 0, 0},          // passed
        {microseconds(300), 0, 1},         // a fraction left: one more millisecond (0 if it passed meanwhile)
        {milliseconds(40) + microseconds(200), 40, 41},
        {milliseconds(200), 199, 200},     // never more than the time left, rounded up
    };
    for (const Case& c : cases) {
        const int left = delay::ms_until(now + c.from_now);
        EXPECT_GE(left, c.at_least) << std::chrono::duration_cast<microseconds>(c.from_now).count();
        EXPECT_LE(left, c.at_most) << std::chrono::duration_cast<microseconds>(c.from_now).count();
    }
}

} // namespace
