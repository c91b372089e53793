#pragma once
// Fixed pauses between device steps. The Qt backend runs the event loop for the
// requested time (a one-shot timer and a local loop, like the main window's
// Timer1); the recording backend returns at once and remembers each duration.
#include "platform/scoped_backend.h"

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
