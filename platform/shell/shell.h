#pragma once
// Opening documents and web addresses, and starting programs. A missing document
// or program is reported by the result only; callers that ignore it show nothing.
// Tests install a RecordingShell that opens nothing.
#include "platform/scoped_backend.h"

#include <string>
#include <vector>

namespace shell {

class Backend {
public:
    virtual ~Backend() = default;
    // A local file with its default application.
    virtual bool open_document(const std::string& path) = 0;
    // A web address (or any URL) with its default application.
    virtual bool open_url(const std::string& url) = 0;
    // A program by its absolute path, detached, without arguments.
    virtual bool start_program(const std::string& path) = 0;
};

void set_backend(Backend* backend);  // nullptr restores the desktop backend
Backend* backend();

bool open_document(const std::string& path);
bool open_url(const std::string& url);
bool start_program(const std::string& path);

// Desktop backend: QDesktopServices for documents and addresses, QProcess for programs.
class DesktopShell : public Backend {
public:
    bool open_document(const std::string& path) override;
    bool open_url(const std::string& url) override;
    bool start_program(const std::string& path) override;
};

class RecordingShell : public Backend {
public:
    struct Request {
        enum Kind { Document, Url, Program } kind;
        std::string target;
    };
    bool open_document(const std::string& path) override { requests.push_back({Request::Document, path}); return result; }
    bool open_url(const std::string& url) override { requests.push_back({Request::Url, url}); return result; }
    bool start_program(const std::string& path) override { requests.push_back({Request::Program, path}); return result; }
    std::vector<Request> requests;
    bool result = false;
};

// Installs a backend for the lifetime of the guard and restores the previous one.
using ScopedBackend = platform::ScopedBackend<Backend, &backend, &set_backend>;

} // namespace shell
