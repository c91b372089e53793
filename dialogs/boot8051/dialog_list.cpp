// Boot-loader 8051-type option dialogs (QX28F0939 and QX28F0549 sets).
#include "dialogs/frame/DialogRegistry.h"
#include "dialogs/boot8051/UnitCfgQN28FXKW.h"
#include "dialogs/boot8051/UnitCfgQN4597.h"
#include "dialogs/boot8051/UnitCfgQX28F0939.h"
#include "dialogs/boot8051/UnitCfgQX28F0939B.h"
#include "dialogs/boot8051/UnitCfgQX28F0549.h"
#include "dialogs/boot8051/UnitCfgQX28F4829.h"
#include "dialogs/boot8051/UnitCfgQX9559.h"

namespace optdlg {

std::vector<DialogClass> boot8051_dialogs() {
    return {
        dialog_class("TFrmCfgQX28F0939", &FrmCfgQX28F0939),
        dialog_class("TFrmCfgQN28FXKW", &FrmCfgQN28FXKW),
        dialog_class("TFrmCfgQN4597", &FrmCfgQN4597),
        dialog_class("TFrmCfgQX28F0939B", &FrmCfgQX28F0939B),
        dialog_class("TFrmCfgQX28F0549", &FrmCfgQX28F0549),
        dialog_class("TFrmCfgQX9559", &FrmCfgQX9559),
        dialog_class("TFrmCfgQX28F4829", &FrmCfgQX28F4829),
    };
}

} // namespace optdlg
