#pragma once
// A guard shared by the platform layers that hold one replaceable backend
// (msg, delay, shell): it installs a backend for its lifetime and puts the
// previous one back when it goes out of scope.

namespace platform {

template <class Backend, Backend* (*Get)(), void (*Set)(Backend*)>
class ScopedBackend {
public:
    explicit ScopedBackend(Backend* b) : prev_(Get()) { Set(b); }
    ~ScopedBackend() { Set(prev_); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;
private:
    Backend* prev_;
};

} // namespace platform
