// The flash dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"


namespace optdlg {

std::vector<DialogClass> flash_dialogs() {
    return {

    };
}

} // namespace optdlg
