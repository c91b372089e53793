// Boot-loader 8051-type option dialogs (QX28F0939 and QX28F0549 sets).
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/boot8051/qn28fxkw_dialog.h"
#include "dialogs/boot8051/qn4597_dialog.h"
#include "dialogs/boot8051/qx28f0939_dialog.h"
#include "dialogs/boot8051/qx28f0939b_dialog.h"
#include "dialogs/boot8051/qx28f0549_dialog.h"
#include "dialogs/boot8051/qx28f4829_dialog.h"
#include "dialogs/boot8051/qx9559_dialog.h"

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
