#pragma once
// Modal message boxes. Core code speaks to the user only through these calls;
// the GUI installs a Qt backend at start-up, tests install ScriptedMsg.
#include "platform/scoped_backend.h"

#include <deque>
#include <string>
#include <vector>

namespace msg {

enum class Kind {
    Question, // confirmation icon, buttons Yes and No
    Error,    // error icon, button Yes
    Info,     // information icon, button Yes
    Warning,  // warning icon, button Yes (or OK where a form says so)
    Plain,    // no icon, button OK
};

enum class Answer { Yes, No, Ok };

class Backend {
public:
    virtual ~Backend() = default;
    virtual Answer show(Kind kind, const std::string& text, const std::string& caption) = 0;
};

// Installs the backend used by the calls below (nullptr restores the silent default,
// which answers Yes to every question).
void set_backend(Backend* backend);
Backend* backend();

// All texts are UTF-8.
bool question(const std::string& text, const std::string& caption = {}); // true on Yes
void error(const std::string& text, const std::string& caption = {});
void info(const std::string& text, const std::string& caption = {});
void warning(const std::string& text, const std::string& caption = {});
void plain(const std::string& text, const std::string& caption = {});

// Test backend: records every box and answers questions from a queue
// (Yes when the queue is empty).
class ScriptedMsg : public Backend {
public:
    struct Shown {
        Kind kind;
        std::string text;
        std::string caption;
        Answer answer;
    };
    Answer show(Kind kind, const std::string& text, const std::string& caption) override;

    void answer_next(Answer a) { answers.push_back(a); }
    bool saw(const std::string& text) const;
    bool saw(Kind kind, const std::string& text) const;
    std::vector<std::string> texts() const;
    void clear() { shown.clear(); answers.clear(); }

    std::vector<Shown> shown;
    std::deque<Answer> answers;
};

// Installs a backend for the lifetime of the guard and restores the previous one.
using ScopedBackend = platform::ScopedBackend<Backend, &backend, &set_backend>;

} // namespace msg
