#pragma once
#include "platform/msg/msg.h"

namespace msg {
// Message boxes as QMessageBox, parented to the active window.
class QtMsg : public Backend {
public:
    Answer show(Kind kind, const std::string& text, const std::string& caption, Buttons buttons) override;
};
} // namespace msg
