// First-generation single-byte option dialogs (QX35 and VZ/VK sets).
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/firstgen/qx35p33_dialog.h"
#include "dialogs/firstgen/qx35p39b_dialog.h"
#include "dialogs/firstgen/qx35p64_dialog.h"
#include "dialogs/firstgen/vk62p83_dialog.h"
#include "dialogs/firstgen/vz33p53_dialog.h"
#include "dialogs/firstgen/vz33p79_dialog.h"
#include "dialogs/firstgen/vz33p89_dialog.h"
#include "dialogs/firstgen/vz62p53_dialog.h"

// Form358 gets the class name, the model and a settings group: four clock labels, a label for P12,
// and true where QX35T58 below passes false.
class TFrmCfgQX35P69 : public optdlg::Form358 {
public:
    TFrmCfgQX35P69()
        : Form358("TFrmCfgQX35P69", Model::QX35P69,
                  {{"内部RC 1MHZ", "内部RC 2MHZ", "内部RC 4MHZ", "内部RC 8MHZ"}, "P12脚作IO", true}) {
        // Only this model sets the policy row offset here, to 0x160; QX35T58 keeps what Form358
        // sets.
        policy_.row_offset = 0x160;
    }
};
// Starts null; firstgen_dialogs passes its address, not its value, to dialog_class.
TFrmCfgQX35P69* FrmCfgQX35P69 = nullptr;

// No click handler on the LVR box: the voltage radios follow it only at show.
class TFrmCfgQX35T58 : public optdlg::Form358 {
public:
    TFrmCfgQX35T58()
        : Form358("TFrmCfgQX35T58", Model::QX35T58,
                  {{"内部RC 2MHZ", "内部RC 4MHZ", "内部RC 8MHZ", "外部晶振"}, "P12脚作 输入", false}) {}
};
TFrmCfgQX35T58* FrmCfgQX35T58 = nullptr;

class TfrmCfgVZ33P54 : public optdlg::EncoderForm {
public:
    // Within this file only this model turns the policy's run_checksum off.
    TfrmCfgVZ33P54() : EncoderForm("TfrmCfgVZ33P54", Model::VZ33P54, true) { policy_.run_checksum = false; }
};
TfrmCfgVZ33P54* frmCfgVZ33P54 = nullptr;

namespace optdlg {

// Thirteen entries, each pairing a class name with the address of that class's global pointer.
// Each string is the class name exactly as declared, with the Tfrm and TFrm capitals included.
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
