/*
 * Runs the boot loader behind a pseudo-terminal on its own reader thread. The thread polls the
 * pty's master side and a wake pipe, and collects bytes until a whole frame starts at a 0x69
 * header. It passes each frame to BootLoader::handle() under mutex_, which is also the lock that
 * lock() and line_at_first_frame() take. It then writes the reply, optionally in two parts, and
 * fires the callbacks on the reader thread. Stopping sets stop_ and writes a byte to the pipe so
 * poll returns at once.
 */
#include "sim/bootloader_serial.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace sim {

SerialBootPort::SerialBootPort(std::shared_ptr<BootLoader> loader) : loader_(std::move(loader)) {
    if (!pty_.ok()) return;
    // If the pty or the pipe cannot be created, no thread starts and the port never answers. ok()
    // reflects only the pty.
    if (pipe2(wake_, O_CLOEXEC) != 0) return;
    thread_ = std::thread([this] { run(); });
}

SerialBootPort::~SerialBootPort() {
    stop_ = true;
    if (wake_[1] >= 0) (void)!::write(wake_[1], "x", 1);
    if (thread_.joinable()) thread_.join();
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
    pty_.close();
}

std::string SerialBootPort::port_name() const {
    const auto& p = pty_.slave_path();
    auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

void SerialBootPort::unplug() {
    stop_ = true;
    if (wake_[1] >= 0) (void)!::write(wake_[1], "x", 1);
    // When unplug runs on the reader thread itself, for example from a callback, joining would
    // wait on itself, so the join is skipped there.
    if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) thread_.join();
    pty_.close();
}

void SerialBootPort::write_all(const uint8_t* p, size_t n) {
    while (n > 0) {
        // Partial writes are resumed from where they stopped. Any error other than EINTR drops the
        // rest of the reply.
        ssize_t w = ::write(pty_.master_fd(), p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void SerialBootPort::run() {
    std::vector<uint8_t> pending;
    uint8_t buf[512];
    while (!stop_) {
        pollfd fds[2] = {{pty_.master_fd(), POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // The 200 ms timeout only bounds how long stop_ can go unnoticed if the wake byte is
        // missed.
        int r = ::poll(fds, 2, 200);
        if (r < 0 && errno != EINTR) return;
        if (stop_) return;
        if (r <= 0 || !(fds[0].revents & POLLIN)) continue;
        ssize_t n = ::read(pty_.master_fd(), buf, sizeof buf);
        if (n <= 0) continue;
        pending.insert(pending.end(), buf, buf + n);
        // Bytes before a frame header are line noise: drop them.
        while (!pending.empty()) {
            size_t start = 0;
            while (start < pending.size() && pending[start] != cmd::IapHeader) ++start;
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(start));
            size_t flen = iap::frame_length(pending.data(), pending.size());
            // An incomplete frame stays in pending and is completed by later reads.
            if (flen == 0 || pending.size() < flen) break;
            std::optional<Reply> reply;
            bool restarted = false, unplug_now = false;
            {
                std::lock_guard<std::mutex> g(mutex_);
                // Records the terminal settings in force when the first whole frame arrived, under
                // the same lock that callers use to read them.
                if (!first_line_) first_line_ = pty_.line();
                reply = loader_->handle(pending.data(), flen);
                restarted = loader_->take_restart();
                unplug_now = loader_->unplug_requested();
            }
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(flen));
            if (unplug_now) {
                // The line is hung up before on_unplug runs, so the callback already sees the port
                // as gone.
                pty_.close();
                if (on_unplug) on_unplug();
                return;
            }
            if (reply) {
                const int split = split_reply_ms;
                // With split set, the first reply byte is written alone, then the other two after
                // the delay, which lets a reader be tested on a reply that arrives in pieces.
                if (split > 0) {
                    write_all(reply->data(), 1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(split));
                    write_all(reply->data() + 1, reply->size() - 1);
                } else {
                    write_all(reply->data(), reply->size());
                }
            }
            // Fires only after the reply bytes were written, so the restart follows the
            // acknowledgement on the line.
            if (restarted && on_restarted) on_restarted();
        }
    }
}

} // namespace sim
