#pragma once
#include "platform/filedialog/filedialog.h"

namespace filedialog {
// File dialogs as QFileDialog, parented to the active window. Patterns match
// regardless of letter case, as file names do on the systems the files come from.
class QtFileDialog : public Backend {
public:
    std::optional<Choice> show(const Request& request) override;
};
} // namespace filedialog
