// The named-option and oscillator-mode compatibility dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"


namespace optdlg {

std::vector<DialogClass> compat2_dialogs() {
    return {

    };
}

} // namespace optdlg
