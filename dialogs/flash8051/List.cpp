// The 8051-type and late flash dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"


namespace optdlg {

std::vector<DialogClass> flash8051_dialogs() {
    return {

    };
}

} // namespace optdlg
