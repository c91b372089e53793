#pragma once
// The boot loader on a serial line: a pseudo-terminal whose far end a program
// opens as the programmer's USB serial port. A thread reads the near end,
// gathers whole frames, passes them to the boot loader and writes the replies.
#include "sim/bootloader.h"
#include "sim/pty.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace sim {

class SerialBootPort {
public:
    explicit SerialBootPort(std::shared_ptr<BootLoader> loader);
    ~SerialBootPort();
    SerialBootPort(const SerialBootPort&) = delete;
    SerialBootPort& operator=(const SerialBootPort&) = delete;

    bool ok() const { return pty_.ok(); }
    // What a program opens.
    const std::string& path() const { return pty_.slave_path(); }
    // The port's name as the system lists it (the last part of the path).
    std::string port_name() const;

    // Replies are written in two pieces this many milliseconds apart (0: whole).
    std::atomic<int> split_reply_ms{0};

    // Runs on the reader thread after the reply to an accepted restart was
    // written, and when a fault unplugs the port (the line is hung up first).
    std::function<void()> on_restarted;
    std::function<void()> on_unplug;

    // Stops the reader and hangs up the line.
    void unplug();
    // The line settings when the first whole frame arrived (none before).
    std::optional<LineSettings> line_at_first_frame() {
        std::lock_guard<std::mutex> g(mutex_);
        return first_line_;
    }
    // Locks the boot loader against the reader thread while a caller looks at it.
    std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(mutex_); }
    BootLoader& loader() { return *loader_; }

private:
    void run();
    void write_all(const uint8_t* p, size_t n);

    std::shared_ptr<BootLoader> loader_;
    PtyPair pty_;
    std::mutex mutex_;
    std::atomic<bool> stop_{false};
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::optional<LineSettings> first_line_;
};

} // namespace sim
