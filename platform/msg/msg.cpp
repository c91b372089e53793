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
} // namespace

Answer acknowledged(Kind kind, Buttons buttons) {
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (buttons == Buttons::Yes) return Answer::Yes;
    return kind == Kind::Plain ? Answer::Ok : Answer::Yes;
}

void set_backend(Backend* b) { g_backend = b ? b : &g_silent; }
Backend* backend() { return g_backend; }

bool question(const std::string& text, const std::string& caption) {
    return g_backend->show(Kind::Question, text, caption) == Answer::Yes;
}
void error(const std::string& text, const std::string& caption) { g_backend->show(Kind::Error, text, caption); }
void info(const std::string& text, const std::string& caption) { g_backend->show(Kind::Info, text, caption); }
void warning(const std::string& text, const std::string& caption) { g_backend->show(Kind::Warning, text, caption); }
void plain(const std::string& text, const std::string& caption) { g_backend->show(Kind::Plain, text, caption); }
void error_ok(const std::string& text, const std::string& caption) {
    g_backend->show(Kind::Error, text, caption, Buttons::Ok);
}
void warning_ok(const std::string& text, const std::string& caption) {
    g_backend->show(Kind::Warning, text, caption, Buttons::Ok);
}
void info_ok(const std::string& text, const std::string& caption) {
    g_backend->show(Kind::Info, text, caption, Buttons::Ok);
}
void confirm(const std::string& text, const std::string& caption) {
    g_backend->show(Kind::Question, text, caption, Buttons::Yes);
}

Answer ScriptedMsg::show(Kind kind, const std::string& text, const std::string& caption, Buttons buttons) {
    Answer a = acknowledged(kind, buttons);
    if (kind == Kind::Question && buttons == Buttons::Standard && !answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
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
