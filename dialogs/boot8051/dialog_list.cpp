// Boot-loader 8051-type option dialogs: the forms Form0939 and Form0549 and the classes
// that name a model on them.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/boot8051/qx28f0939_dialog.h"
#include "dialogs/boot8051/qx28f0549_dialog.h"

class TFrmCfgQN28FXKW : public optdlg::Form0939 {
public:
    TFrmCfgQN28FXKW();
};
TFrmCfgQN28FXKW* FrmCfgQN28FXKW = nullptr;

// The class name passed here is the one boot8051_dialogs registers; Kind::Clone picks the Form0939
// variant.
TFrmCfgQN28FXKW::TFrmCfgQN28FXKW() : Form0939("TFrmCfgQN28FXKW", Model::QN28FXKW, Kind::Clone) {}

class TFrmCfgQN4597 : public optdlg::Form0939 {
public:
    TFrmCfgQN4597();
};
TFrmCfgQN4597* FrmCfgQN4597 = nullptr;

TFrmCfgQN4597::TFrmCfgQN4597() : Form0939("TFrmCfgQN4597", Model::QN4597, Kind::Clone) {}

class TFrmCfgQX28F0939B : public optdlg::Form0939 {
public:
    TFrmCfgQX28F0939B();
};
TFrmCfgQX28F0939B* FrmCfgQX28F0939B = nullptr;

// Kind::B picks another Form0939 variant.
TFrmCfgQX28F0939B::TFrmCfgQX28F0939B() : Form0939("TFrmCfgQX28F0939B", Model::QX28F0939B, Kind::B) {}

class TFrmCfgQX28F4829 : public optdlg::Form0549 {
public:
    TFrmCfgQX28F4829();
};
TFrmCfgQX28F4829* FrmCfgQX28F4829 = nullptr;

// FieldCaptions puts each field's name in front of its caption and writes with WriteMode::Set.
TFrmCfgQX28F4829::TFrmCfgQX28F4829() : Form0549("TFrmCfgQX28F4829", Model::QX28F4829, Kind::FieldCaptions) {}

class TFrmCfgQX9559 : public optdlg::Form0549 {
public:
    TFrmCfgQX9559();
};
TFrmCfgQX9559* FrmCfgQX9559 = nullptr;

// OtherLvrList gives the alternative LVR items and codes and single-digit OCD codes.
TFrmCfgQX9559::TFrmCfgQX9559() : Form0549("TFrmCfgQX9559", Model::QX9559, Kind::OtherLvrList) {}

namespace optdlg {

// Each entry pairs a registered class name with the address of its global pointer, which starts as
// nullptr.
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
