// Flash option dialogs with a programming-target block.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flash/qx63f0573_dialog.h"
#include "dialogs/flash/qx63f0696_dialog.h"
#include "dialogs/flash/qx63f0863_dialog.h"
#include "dialogs/flash/qx1176_dialog.h"
#include "dialogs/flash/qx63f0506_dialog.h"
#include "dialogs/flash/qx63f0513_dialog.h"
#include "dialogs/flash/qx63f0526_dialog.h"
#include "dialogs/flash/qx63f0673_dialog.h"
#include "dialogs/flash/qx63f0678_dialog.h"

// Reuses Form0513 unchanged; only the class name and model differ.
class TfrmCfgQX1121B : public optdlg::Form0513 {
public:
    TfrmCfgQX1121B();
};
// Starts as null; flash_dialogs lists its address.
TfrmCfgQX1121B* frmCfgQX1121B = nullptr;

TfrmCfgQX1121B::TfrmCfgQX1121B() : Form0513("TfrmCfgQX1121B", Model::QX1121B) {}

// Reuses Form0506 with its own name and model.
class TfrmCfgQX1159B : public optdlg::Form0506 {
public:
    TfrmCfgQX1159B();
};
TfrmCfgQX1159B* frmCfgQX1159B = nullptr;

TfrmCfgQX1159B::TfrmCfgQX1159B() : Form0506("TfrmCfgQX1159B", Model::QX1159B) {}

// Another Form0513 user that differs only in name and model.
class TfrmCfgQX1171 : public optdlg::Form0513 {
public:
    TfrmCfgQX1171();
};
TfrmCfgQX1171* frmCfgQX1171 = nullptr;

TfrmCfgQX1171::TfrmCfgQX1171() : Form0513("TfrmCfgQX1171", Model::QX1171) {}

class TFrmCfgQX63F0508 : public optdlg::Form0696 {
public:
    TFrmCfgQX63F0508();
};
TFrmCfgQX63F0508* FrmCfgQX63F0508 = nullptr;

// The CodedLvr kind picks Form0696's LVR variant for this model.
TFrmCfgQX63F0508::TFrmCfgQX63F0508() : Form0696("TFrmCfgQX63F0508", Model::QX63F0508, Kind::CodedLvr) {}

class TfrmCfgQX63F0573B : public optdlg::Form0513 {
public:
    TfrmCfgQX63F0573B();
};
TfrmCfgQX63F0573B* frmCfgQX63F0573B = nullptr;

// Form0513 again, with only the name and model changed.
TfrmCfgQX63F0573B::TfrmCfgQX63F0573B() : Form0513("TfrmCfgQX63F0573B", Model::QX63F0573B) {}

class TfrmCfgQX63F0578B : public optdlg::Form0513 {
public:
    TfrmCfgQX63F0578B();
};
TfrmCfgQX63F0578B* frmCfgQX63F0578B = nullptr;

// Form0513 again, with only the name and model changed.
TfrmCfgQX63F0578B::TfrmCfgQX63F0578B() : Form0513("TfrmCfgQX63F0578B", Model::QX63F0578B) {}

class TfrmCfgQX63F0673B : public optdlg::Form0673 {
public:
    TfrmCfgQX63F0673B();
};
TfrmCfgQX63F0673B* frmCfgQX63F0673B = nullptr;

// Form0673 with only the name and model changed.
TfrmCfgQX63F0673B::TfrmCfgQX63F0673B() : Form0673("TfrmCfgQX63F0673B", Model::QX63F0673B) {}

class TfrmCfgQX63F0678B : public optdlg::Form0678 {
public:
    TfrmCfgQX63F0678B();
};
TfrmCfgQX63F0678B* frmCfgQX63F0678B = nullptr;

// Form0678 with only the name and model changed.
TfrmCfgQX63F0678B::TfrmCfgQX63F0678B() : Form0678("TfrmCfgQX63F0678B", Model::QX63F0678B) {}

class TfrmCfgQX63F7138 : public optdlg::Form0678 {
public:
    TfrmCfgQX63F7138();
};
TfrmCfgQX63F7138* frmCfgQX63F7138 = nullptr;

// Shares Form0678 with QX63F0678B.
TfrmCfgQX63F7138::TfrmCfgQX63F7138() : Form0678("TfrmCfgQX63F7138", Model::QX63F7138) {}

// Its oscillator list starts on the first item.
class TfrmCfgQX63F0543 : public optdlg::Form0573 {
public:
    TfrmCfgQX63F0543();
};
TfrmCfgQX63F0543* frmCfgQX63F0543 = nullptr;

// The 0 argument is the starting item of the oscillator list.
TfrmCfgQX63F0543::TfrmCfgQX63F0543() : Form0573("TfrmCfgQX63F0543", Model::QX63F0543, 0) {
    // The only dialog in this list that changes caption_name, set to Selected.
    policy_.caption_name = optdlg::CaptionName::Selected;
}

class TFrmCfgQX63F0833 : public optdlg::Form0696 {
public:
    TFrmCfgQX63F0833();
};
TFrmCfgQX63F0833* FrmCfgQX63F0833 = nullptr;

// Same form as QX63F0508, but with the Lvr2V3 kind.
TFrmCfgQX63F0833::TFrmCfgQX63F0833()
    : Form0696("TFrmCfgQX63F0833", Model::QX63F0833, Kind::Lvr2V3) {}

namespace optdlg {

// Returns twenty entries: the eleven classes defined above plus nine from the included headers.
// For the classes defined here, each string matches the class name, including TFrm versus Tfrm.
std::vector<DialogClass> flash_dialogs() {
    return {
        dialog_class("TFrmCfgQX63F0508", &FrmCfgQX63F0508),
        dialog_class("TFrmCfgQX63F0696", &FrmCfgQX63F0696),
        dialog_class("TFrmCfgQX63F0833", &FrmCfgQX63F0833),
        dialog_class("TFrmCfgQX63F0863", &FrmCfgQX63F0863),
        dialog_class("TfrmCfgQX63F0543", &frmCfgQX63F0543),
        dialog_class("TfrmCfgQX63F0573", &frmCfgQX63F0573),
        dialog_class("TfrmCfgQX1121B", &frmCfgQX1121B),
        dialog_class("TfrmCfgQX1159B", &frmCfgQX1159B),
        dialog_class("TfrmCfgQX1171", &frmCfgQX1171),
        dialog_class("TfrmCfgQX1176", &frmCfgQX1176),
        dialog_class("TfrmCfgQX63F0506", &frmCfgQX63F0506),
        dialog_class("TfrmCfgQX63F0513", &frmCfgQX63F0513),
        dialog_class("TfrmCfgQX63F0526", &frmCfgQX63F0526),
        dialog_class("TfrmCfgQX63F0573B", &frmCfgQX63F0573B),
        dialog_class("TfrmCfgQX63F0578B", &frmCfgQX63F0578B),
        dialog_class("TfrmCfgQX63F0673", &frmCfgQX63F0673),
        dialog_class("TfrmCfgQX63F0673B", &frmCfgQX63F0673B),
        dialog_class("TfrmCfgQX63F0678", &frmCfgQX63F0678),
        dialog_class("TfrmCfgQX63F0678B", &frmCfgQX63F0678B),
        dialog_class("TfrmCfgQX63F7138", &frmCfgQX63F7138),
    };
}

} // namespace optdlg
