// Flash option dialogs with LVR rules (LvrForm and Form4823).
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flashlvr/qx63f4823_dialog.h"
#include "dialogs/flashlvr/qx1102_dialog.h"
#include "dialogs/flashlvr/qn1118_dialog.h"
#include "dialogs/flashlvr/j655_dialog.h"

// The QX63F4828 dialog is Form4823 unchanged, under its own class name and model.
class TfrmCfgQX63F4828 : public optdlg::Form4823 {
public:
    TfrmCfgQX63F4828();
};
// Starts as nullptr; its address goes into the registry list below.
TfrmCfgQX63F4828* frmCfgQX63F4828 = nullptr;

TfrmCfgQX63F4828::TfrmCfgQX63F4828() : Form4823("TfrmCfgQX63F4828", Model::QX63F4828) {}

// Same as the QX63F4828 form, but for the QX9553 model.
class TfrmCfgQX9553 : public optdlg::Form4823 {
public:
    TfrmCfgQX9553();
};
TfrmCfgQX9553* frmCfgQX9553 = nullptr;

TfrmCfgQX9553::TfrmCfgQX9553() : Form4823("TfrmCfgQX9553", Model::QX9553) {}

namespace optdlg {

std::vector<DialogClass> flashlvr_dialogs() {
    // For the forms shown, each registry name is the class name that the dialog's constructor
    // passes to its base.
    return {
        dialog_class("TfrmCfgQX63F4823", &frmCfgQX63F4823),
        dialog_class("TfrmCfgQX63F4828", &frmCfgQX63F4828),
        dialog_class("TfrmCfgQX9553", &frmCfgQX9553),
        dialog_class("TfrmCfgQX1102", &frmCfgQX1102),
        dialog_class("TfrmCfgQN1118", &frmCfgQN1118),
        dialog_class("TfrmCfgJ655", &frmCfgJ655),
    };
}

} // namespace optdlg
