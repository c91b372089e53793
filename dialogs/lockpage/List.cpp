// The lock and page slot dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"


namespace optdlg {

std::vector<DialogClass> lockpage_dialogs() {
    return {

    };
}

} // namespace optdlg
