#include "dialogs/flash8051/qx28f4899_dialog.h"

#include "dialogs/frame/programming_target.h"

#include <QComboBox>
#include <QGroupBox>

TFrmCfgQX28F4899* FrmCfgQX28F4899 = nullptr;

using namespace optdlg;

// Builds the QX28F4899 dialog directly on OptionDialog: one MTP_MODE target list on lock slot 0,
// the OK and Cancel buttons, and ScreenOnShow placement.
TFrmCfgQX28F4899::TFrmCfgQX28F4899() : OptionDialog("TFrmCfgQX28F4899", Model::QX28F4899) {
    MTP_MODE = list(group(QString()), "MTP_MODE", {"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："));
    add<TargetList>(lock_slot(0), MTP_MODE);
    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
}
