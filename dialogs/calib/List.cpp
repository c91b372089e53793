// The calibration-group and combo dialogs that are built.
#include "dialogs/frame/DialogRegistry.h"


namespace optdlg {

std::vector<DialogClass> calib_dialogs() {
    return {

    };
}

} // namespace optdlg
