#pragma once
// Modal message boxes. Core code speaks to the user only through these calls;
// the GUI installs a Qt backend at start-up, tests install ScriptedMsg.
#include "platform/scoped_backend.h"

#include <deque>
#include <string>
#include <string_view>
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

// The buttons of a box: the kind's usual ones (Standard, as listed above), a single
// OK, or a single Yes.
enum class Buttons { Standard, Ok, Yes };

class Backend {
public:
    virtual ~Backend() = default;
    virtual Answer show(Kind kind, const std::string& text, const std::string& caption,
                        Buttons buttons = Buttons::Standard) = 0;
};
// The answer a box gives when its only button is pressed.
Answer acknowledged(Kind kind, Buttons buttons);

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
// The boxes of the option dialogs: error, warning and information with one OK
// button, and a confirmation with a single Yes.
void error_ok(const std::string& text, const std::string& caption = {});
void warning_ok(const std::string& text, const std::string& caption = {});
void info_ok(const std::string& text, const std::string& caption = {});
void confirm(const std::string& text, const std::string& caption = {});

// True when text holds a control character: a byte below 0x20, or 0x7F.
bool has_control(std::string_view text);
// text with every control character written as \xNN (a NUL as \x00), for a name
// taken from a file that a message quotes.
std::string printable(std::string_view text);

// Every call above shows its whole text: a control character other than line
// feed, carriage return and tab is shown as \xNN rather than cutting the text or
// reaching the box raw.

// Test backend: records every box and answers questions from a queue
// (Yes when the queue is empty).
class ScriptedMsg : public Backend {
public:
    struct Shown {
        Kind kind;
        std::string text;
        std::string caption;
        Answer answer;
        Buttons buttons = Buttons::Standard;
    };
    Answer show(Kind kind, const std::string& text, const std::string& caption,
                Buttons buttons = Buttons::Standard) override;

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
