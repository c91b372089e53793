// First-generation single-byte option dialogs (QX35 and VZ/VK sets).
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/firstgen/qx35p33_dialog.h"
#include "dialogs/firstgen/qx35p39b_dialog.h"
#include "dialogs/firstgen/qx35p64_dialog.h"
#include "dialogs/firstgen/qx35p69_dialog.h"
#include "dialogs/firstgen/qx35t58_dialog.h"
#include "dialogs/firstgen/vk62p83_dialog.h"
#include "dialogs/firstgen/vz33p53_dialog.h"
#include "dialogs/firstgen/vz33p79_dialog.h"
#include "dialogs/firstgen/vz33p89_dialog.h"
#include "dialogs/firstgen/vz62p53_dialog.h"

namespace optdlg {

std::vector<DialogClass> firstgen_dialogs() {
    return {
        dialog_class("TfrmCfgVK62P83", &frmCfgVK62P83),
        dialog_class("TfrmCfgVZ62P53", &frmCfgVZ62P53),
        dialog_class("TfrmCfgVZ33P79", &frmCfgVZ33P79),
        dialog_class("TfrmCfgVZ33P89", &frmCfgVZ33P89),
        dialog_class("TfrmCfgVZ62P53R", &frmCfgVZ62P53R),
        dialog_class("TfrmCfgVZ33P53", &frmCfgVZ33P53),
        dialog_class("TfrmCfgVZ33P54", &frmCfgVZ33P54),
        dialog_class("TfrmCfgQX35P39B", &frmCfgQX35P39B),
        dialog_class("TFrmCfgQX35P69", &FrmCfgQX35P69),
        dialog_class("TFrmCfgQX35P64", &FrmCfgQX35P64),
        dialog_class("TFrmCfgQX35P33", &FrmCfgQX35P33),
        dialog_class("TFrmCfgQX35P74", &FrmCfgQX35P74),
        dialog_class("TFrmCfgQX35T58", &FrmCfgQX35T58),
    };
}

} // namespace optdlg
