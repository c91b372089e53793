#pragma once
// Fixed pauses between device steps. The Qt backend runs the event loop for the
// requested time (a one-shot precise timer and a local loop, like the main
// window's Timer1) and never returns before that time has passed on the steady
// clock; the recording backend returns at once and remembers each duration.
#include "platform/scoped_backend.h"

#include <chrono>
#include <vector>

namespace delay {

class Backend {
public:
    virtual ~Backend() = default;
    virtual void wait_ms(int ms) = 0;
    // Lets pending events run without waiting (between frames of long transfers).
    virtual void process_events() {}
};

void set_backend(Backend* backend); // nullptr restores the default (Qt when an app exists)
Backend* backend();

void ms(int milliseconds);
void process_events();

// The end of a pause on the steady clock, and the whole milliseconds still to
// wait for it, rounded up (0 once it has passed). Timers count whole
// milliseconds and may fire a little before the end: a pause waits again for
// what is left until this gives 0.
using Deadline = std::chrono::steady_clock::time_point;
int ms_until(Deadline deadline);

class QtPause : public Backend {
public:
    void wait_ms(int ms) override;
    void process_events() override;
};

class RecordingPause : public Backend {
public:
    void wait_ms(int ms) override { durations.push_back(ms); }
    std::vector<int> durations;
};

// Installs a backend for the lifetime of the guard and restores the previous one.
using ScopedBackend = platform::ScopedBackend<Backend, &backend, &set_backend>;

} // namespace delay
