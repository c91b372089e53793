/*
 * Sends every open and save request through one replaceable backend, which by default cancels
 * every request. parse_filter splits a "description|patterns|..." filter text into entries.
 * ScriptedFileDialog records each request it gets and replays queued answers in order.
 */
#include "platform/filedialog/filedialog.h"

namespace filedialog {
namespace {
class CancelBackend : public Backend {
public:
    std::optional<Choice> show(const Request&) override { return std::nullopt; }
};
CancelBackend g_cancel;
Backend* g_backend = &g_cancel;

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        // Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty
        // piece.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}
} // namespace

// A null argument restores the cancel backend, so g_backend never becomes null.
void set_backend(Backend* b) { g_backend = b ? b : &g_cancel; }
Backend* backend() { return g_backend; }

std::optional<Choice> open(const std::string& filter, const std::string& file_name, const std::string& title) {
    return g_backend->show(Request{Mode::Open, filter, file_name, title});
}

std::optional<Choice> save(const std::string& filter, const std::string& file_name, const std::string& title) {
    return g_backend->show(Request{Mode::Save, filter, file_name, title});
}

std::vector<FilterEntry> parse_filter(const std::string& filter) {
    std::vector<FilterEntry> out;
    if (filter.empty()) return out;
    auto parts = split(filter, '|');
    // Parts are taken in description and pattern pairs. A trailing description gets no patterns,
    // and empty patterns such as the gap in "*.a;;*.b" are dropped.
    for (size_t i = 0; i < parts.size(); i += 2) {
        FilterEntry e;
        e.description = parts[i];
        if (i + 1 < parts.size())
            for (auto& p : split(parts[i + 1], ';'))
                if (!p.empty()) e.patterns.push_back(p);
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<Choice> ScriptedFileDialog::show(const Request& request) {
    requests.push_back(request);
    // With the queue empty it acts as a cancel, yet the request has already been recorded.
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace filedialog
