// Flash option dialogs with LVR rules (QX63F4823 set, QN1118 and QX1102) and J655.
#include "dialogs/frame/DialogRegistry.h"

namespace optdlg {

std::vector<DialogClass> flashlvr_dialogs() {
    return {
    };
}

} // namespace optdlg
