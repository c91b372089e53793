// Flash option dialogs on the W553 form and the QX63F0336 set.
#include "dialogs/frame/DialogRegistry.h"

namespace optdlg {

std::vector<DialogClass> flashw553_dialogs() {
    return {
    };
}

} // namespace optdlg
