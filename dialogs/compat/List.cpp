// The compatibility and calibration dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"


namespace optdlg {

std::vector<DialogClass> compat_dialogs() {
    return {

    };
}

} // namespace optdlg
