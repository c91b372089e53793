// Flash option dialogs on the forms FormW553 and Form0336.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flashw553/form_w553.h"
#include "dialogs/flashw553/form_0336.h"

// With four LVR items.
class TfrmCfgQX1489 : public optdlg::w553::FormW553 {
public:
    TfrmCfgQX1489();
};
// Starts null; the registry list below takes its address.
TfrmCfgQX1489* frmCfgQX1489 = nullptr;

// Four LVR items written as 1, 2, 5 and 7, and the divider-against-LVR check of FormW553.
TfrmCfgQX1489::TfrmCfgQX1489() : FormW553("TfrmCfgQX1489", Model::QX1489, Variant::FourLvr) {}

class TfrmCfgQX4526 : public optdlg::w553::Form0336 {
public:
    TfrmCfgQX4526();
};
TfrmCfgQX4526* frmCfgQX4526 = nullptr;

// Same form and check as the QX63F0336 and QX63F0356 dialogs; only the class name and model
// differ.
TfrmCfgQX4526::TfrmCfgQX4526() : Form0336("TfrmCfgQX4526", Model::QX4526) {}

class TfrmCfgQX63F0336 : public optdlg::w553::Form0336 {
public:
    TfrmCfgQX63F0336();
};
TfrmCfgQX63F0336* frmCfgQX63F0336 = nullptr;

TfrmCfgQX63F0336::TfrmCfgQX63F0336() : Form0336("TfrmCfgQX63F0336", Model::QX63F0336) {}

class TfrmCfgQX63F0356 : public optdlg::w553::Form0336 {
public:
    TfrmCfgQX63F0356();
};
TfrmCfgQX63F0356* frmCfgQX63F0356 = nullptr;

TfrmCfgQX63F0356::TfrmCfgQX63F0356() : Form0336("TfrmCfgQX63F0356", Model::QX63F0356) {}

// With its PWM1 pin group.
class TfrmCfgQX65F7135 : public optdlg::w553::FormW553 {
public:
    TfrmCfgQX65F7135();
};
TfrmCfgQX65F7135* frmCfgQX65F7135 = nullptr;

// Short LVR texts, the PWM1 pair on CO4 bit 2, fixed CO14 and CO15, no fallback for the divider
// list, and placement on show.
TfrmCfgQX65F7135::TfrmCfgQX65F7135() : FormW553("TfrmCfgQX65F7135", Model::QX65F7135, Variant::FourShortLvr) {}

// With four LVR items.
class TfrmCfgQX65F7185 : public optdlg::w553::FormW553 {
public:
    TfrmCfgQX65F7185();
};
TfrmCfgQX65F7185* frmCfgQX65F7185 = nullptr;

TfrmCfgQX65F7185::TfrmCfgQX65F7185() : FormW553("TfrmCfgQX65F7185", Model::QX65F7185, Variant::FourLvr) {}

// With its trim edits.
class TfrmCfgW553 : public optdlg::w553::FormW553 {
public:
    TfrmCfgW553();
};
TfrmCfgW553* frmCfgW553 = nullptr;

// Eight LVR items including off, the programming-entry pair and the PTIME and ETIME trim edits;
// its checks returns at once.
TfrmCfgW553::TfrmCfgW553() : FormW553("TfrmCfgW553", Model::W553, Variant::EightLvr) {}

namespace optdlg {

// Registers each dialog by its class name together with the address of its global pointer, seven
// entries for the seven classes above.
std::vector<DialogClass> flashw553_dialogs() {
    return {
        dialog_class("TfrmCfgW553", &frmCfgW553),
        dialog_class("TfrmCfgQX1489", &frmCfgQX1489),
        dialog_class("TfrmCfgQX65F7185", &frmCfgQX65F7185),
        dialog_class("TfrmCfgQX65F7135", &frmCfgQX65F7135),
        dialog_class("TfrmCfgQX63F0336", &frmCfgQX63F0336),
        dialog_class("TfrmCfgQX63F0356", &frmCfgQX63F0356),
        dialog_class("TfrmCfgQX4526", &frmCfgQX4526),
    };
}

} // namespace optdlg
