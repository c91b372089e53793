/*
 * Routes every message box through one replaceable backend pointer, which defaults to a silent
 * backend that answers each box as if its single button were pressed, and Yes to a standard
 * question. The public calls pass through an internal show that escapes control characters in both
 * text and caption, except line feed, carriage return and tab, before any backend sees them.
 * ScriptedMsg records each box and takes answers to standard questions from its queue.
 */
#include "platform/msg/msg.h"

#include <algorithm>

namespace msg {
namespace {
class SilentBackend : public Backend {
public:
    Answer show(Kind kind, const std::string&, const std::string&, Buttons buttons) override {
        return acknowledged(kind, buttons);
    }
};
SilentBackend g_silent;
Backend* g_backend = &g_silent;

// Bytes 0x80 and above are not control bytes here, so UTF-8 multibyte sequences pass through
// unchanged.
bool is_control(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Two upper-case hex digits, high nibble first: 0x1B gives "\x1B".
void put_escape(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// The text as a box shows it: line breaks and tabs kept, other control
// characters written out.
std::string shown(const std::string& text) {
    // A first pass looks for any byte that needs escaping, so clean text is returned as it is
    // without building a copy.
    bool clean = true;
    for (unsigned char c : text)
        if (is_control(c) && c != '\n' && c != '\r' && c != '\t') clean = false;
    if (clean) return text;
    std::string out;
    for (unsigned char c : text) {
        if (is_control(c) && c != '\n' && c != '\r' && c != '\t')
            put_escape(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

Answer show(Kind kind, const std::string& text, const std::string& caption, Buttons buttons = Buttons::Standard) {
    return g_backend->show(kind, shown(text), shown(caption), buttons);
}
} // namespace

// Unlike the box escaping, tab, line feed and carriage return count here too.
bool has_control(std::string_view text) {
    for (unsigned char c : text)
        if (is_control(c)) return true;
    return false;
}

// Every control byte is escaped, line breaks included, so a quoted name stays on one line. The
// reserve is only a lower bound, because each escape adds three bytes.
std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (is_control(c))
            put_escape(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

// A single Ok button gives Ok and a single Yes gives Yes, whatever the kind. With the standard
// buttons, Plain gives Ok and every other kind gives Yes.
Answer acknowledged(Kind kind, Buttons buttons) {
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (buttons == Buttons::Yes) return Answer::Yes;
    return kind == Kind::Plain ? Answer::Ok : Answer::Yes;
}

// Passing nullptr falls back to the silent default, so g_backend is never null.
void set_backend(Backend* b) { g_backend = b ? b : &g_silent; }
Backend* backend() { return g_backend; }

bool question(const std::string& text, const std::string& caption) {
    return show(Kind::Question, text, caption) == Answer::Yes;
}
void error(const std::string& text, const std::string& caption) { show(Kind::Error, text, caption); }
void info(const std::string& text, const std::string& caption) { show(Kind::Info, text, caption); }
void warning(const std::string& text, const std::string& caption) { show(Kind::Warning, text, caption); }
void plain(const std::string& text, const std::string& caption) { show(Kind::Plain, text, caption); }
void error_ok(const std::string& text, const std::string& caption) { show(Kind::Error, text, caption, Buttons::Ok); }
void warning_ok(const std::string& text, const std::string& caption) { show(Kind::Warning, text, caption, Buttons::Ok); }
void info_ok(const std::string& text, const std::string& caption) { show(Kind::Info, text, caption, Buttons::Ok); }
void confirm(const std::string& text, const std::string& caption) { show(Kind::Question, text, caption, Buttons::Yes); }

Answer ScriptedMsg::show(Kind kind, const std::string& text, const std::string& caption, Buttons buttons) {
    Answer a = acknowledged(kind, buttons);
    // Only standard Yes/No questions take from the queue; confirm and the other kinds leave queued
    // answers for the next such question.
    if (kind == Kind::Question && buttons == Buttons::Standard && !answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    // The text is recorded as the backend received it, already escaped, so saw must be given the
    // escaped form.
    shown.push_back({kind, text, caption, a, buttons});
    return a;
}

bool ScriptedMsg::saw(const std::string& text) const {
    return std::any_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == text; });
}
bool ScriptedMsg::saw(Kind kind, const std::string& text) const {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const Shown& s) { return s.kind == kind && s.text == text; });
}
std::vector<std::string> ScriptedMsg::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.text);
    return out;
}

} // namespace msg
