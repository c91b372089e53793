/*
 * Builds the QX63P38 dialog from the shared helpers, with deferred protection and a list-table row
 * offset of 0x160.
 */
#include "dialogs/combo/qx63p38_dialog.h"

TFrmCfgQX63P38* FrmCfgQX63P38 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TFrmCfgQX63P38::TFrmCfgQX63P38() : ComboDialog("TFrmCfgQX63P38", Model::QX63P38) {
    wdtMode();
    wdtTime(wdt_times());
    // The clock list gets an empty ninth item, which encodes as code 111.
    clockDivision(true);
    resetPin(QStringLiteral("P16作为复位脚"), QStringLiteral("P16作为输入脚"));
    oscm(2);
    lvrLevel(lvr_160());
    protection(QStringLiteral("加密设置"), QStringLiteral("程序加密"), QStringLiteral("程序不加密"));
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.row_offset = 0x160;
}

// Every result is forwarded as Rejected, whichever button closed the form.
void TFrmCfgQX63P38::done(int) { ComboDialog::done(QDialog::Rejected); }
