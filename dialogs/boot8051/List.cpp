// Boot-loader 8051-type option dialogs (QX28F0939 and QX28F0549 sets).
#include "dialogs/frame/DialogRegistry.h"

namespace optdlg {

std::vector<DialogClass> boot8051_dialogs() {
    return {
    };
}

} // namespace optdlg
