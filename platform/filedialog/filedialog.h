#pragma once
// File dialogs. Core code asks for a file name only through these calls; the GUI
// installs the Qt backend at start-up, tests install ScriptedFileDialog.
//
// Filters are written as pairs "description|patterns|description|patterns",
// patterns separated by ';' (for example "hex文件|*.hex|bin文件|*.bin"). The
// chosen filter comes back as its 1-based index.
#include "platform/scoped_backend.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace filedialog {

enum class Mode { Open, Save };

struct Request {
    Mode mode = Mode::Open;
    std::string filter;     // description|patterns pairs
    std::string file_name;  // proposed name (save dialogs), may be empty
    std::string title;      // empty: the platform's own caption
};

struct Choice {
    std::string file_name;  // UTF-8
    int filter_index = 1;   // 1-based
};

class Backend {
public:
    virtual ~Backend() = default;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<Choice> show(const Request& request) = 0;
};

// Installs the backend used by the calls below (nullptr restores the default,
// which cancels every dialog).
void set_backend(Backend* backend);
Backend* backend();

std::optional<Choice> open(const std::string& filter, const std::string& file_name = {}, const std::string& title = {});
std::optional<Choice> save(const std::string& filter, const std::string& file_name = {}, const std::string& title = {});

// One filter of a filter text: its description and its patterns.
struct FilterEntry {
    std::string description;
    std::vector<std::string> patterns;
};
std::vector<FilterEntry> parse_filter(const std::string& filter);

// Test backend: records every request and answers from a queue (cancel when the
// queue is empty).
class ScriptedFileDialog : public Backend {
public:
    std::optional<Choice> show(const Request& request) override;

    void choose(const std::string& file_name, int filter_index = 1) { answers.push_back(Choice{file_name, filter_index}); }
    void cancel() { answers.push_back(std::nullopt); }

    std::vector<Request> requests;
    std::deque<std::optional<Choice>> answers;
};

// Installs a backend for the lifetime of the guard and restores the previous one.
using ScopedBackend = platform::ScopedBackend<Backend, &backend, &set_backend>;

} // namespace filedialog
