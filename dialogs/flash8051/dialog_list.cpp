// 8051-type option dialogs on Form4839 and its relatives: complement
// pairs, protection bytes and repeated option groups.
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/flash8051/qx28f4839_dialog.h"
#include "dialogs/flash8051/qx28f4889_dialog.h"
#include "dialogs/flash8051/qx28f4899_dialog.h"
#include "dialogs/flash8051/qx28f0542_dialog.h"


// This dialog class is declared here without a header. It is reached through its global pointer in
// the registry list below.
class TFrmCfgQR28F4356 : public optdlg::Form4839 {
public:
    TFrmCfgQR28F4356();
};
TFrmCfgQR28F4356* FrmCfgQR28F4356 = nullptr;

// OcdNarrow drops the 16MHz clock and the 2.1V item, keeps the OCD groups, and uses the second set
// of mode texts.
TFrmCfgQR28F4356::TFrmCfgQR28F4356() : Form4839("TFrmCfgQR28F4356", Model::QR28F4356, Kind::OcdNarrow) {}

class TFrmCfgQX28F0519 : public optdlg::Form4839 {
public:
    TFrmCfgQX28F0519();
};
TFrmCfgQX28F0519* FrmCfgQX28F0519 = nullptr;

// IicOcd shows both the IIC pin choice and the OCD groups.
TFrmCfgQX28F0519::TFrmCfgQX28F0519() : Form4839("TFrmCfgQX28F0519", Model::QX28F0519, Kind::IicOcd) {}

class TFrmCfgQX28F0559 : public optdlg::Form4839 {
public:
    TFrmCfgQX28F0559();
};
TFrmCfgQX28F0559* FrmCfgQX28F0559 = nullptr;

// Ocd has OCD groups but no IIC pins, and it is placed against the main window.
TFrmCfgQX28F0559::TFrmCfgQX28F0559() : Form4839("TFrmCfgQX28F0559", Model::QX28F0559, Kind::Ocd) {}

class TFrmCfgQX28F4869 : public optdlg::Form4839 {
public:
    TFrmCfgQX28F4869();
};
TFrmCfgQX28F4869* FrmCfgQX28F4869 = nullptr;

// Iic has the IIC pin choice. The OCD groups are hidden and byte 6 is all zero.
TFrmCfgQX28F4869::TFrmCfgQX28F4869() : Form4839("TFrmCfgQX28F4869", Model::QX28F4869, Kind::Iic) {}

namespace optdlg {

std::vector<DialogClass> flash8051_dialogs() {
    // Each entry pairs a class name with the address of its global pointer, which starts as null.
    return {
        dialog_class("TFrmCfgQX28F4839", &FrmCfgQX28F4839),
        dialog_class("TFrmCfgQX28F4869", &FrmCfgQX28F4869),
        dialog_class("TFrmCfgQX28F0559", &FrmCfgQX28F0559),
        dialog_class("TFrmCfgQX28F0519", &FrmCfgQX28F0519),
        dialog_class("TFrmCfgQR28F4356", &FrmCfgQR28F4356),
        dialog_class("TFrmCfgQX28F4889", &FrmCfgQX28F4889),
        dialog_class("TFrmCfgQX28F4899", &FrmCfgQX28F4899),
        dialog_class("TFrmCfgQX28F0542", &FrmCfgQX28F0542),
    };
}

} // namespace optdlg
