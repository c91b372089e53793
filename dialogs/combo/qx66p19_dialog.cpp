/*
 * Builds the QX66P19 dialog on ComboDialog: the common rows with both oscillators, the LVR list,
 * protection, the shown trim in byte 3 and the byte 4 boxes in an untitled group. It also sets the
 * row offset to 0x160.
 */
#include "dialogs/combo/qx66p19_dialog.h"

TFrmCfgQX66P19* FrmCfgQX66P19 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TFrmCfgQX66P19::TFrmCfgQX66P19() : ComboDialog("TFrmCfgQX66P19", Model::QX66P19) {
    wdtMode();
    wdtTime(wdt_times());
    clockDivision(true);
    resetPin(QStringLiteral("相应管脚作为复位脚"), QStringLiteral("相应管脚为IO"));
    losc();
    hosc(QStringLiteral("外部晶振高频"));
    lvrLevel({"111:1.5V", "110:1.8V", "101:2.0V", "100:2.2V", "011:2.4V", "010:2.6V", "001:3.0V", "000:3.6V"});
    protection(QStringLiteral("加密设置"), QStringLiteral("程序加密"), QStringLiteral("程序不加密"));
    // Bytes 2 to 5 are set whole first; the trim then assigns byte 3.
    fixed({bits(2, 7, 0, 0xFF), bits(3, 7, 0, 0xFF), bits(4, 7, 0, 0xFF), bits(5, 7, 0, 0xFF)});
    // Index i writes i*8+7. For example, i=0 gives 0x07 and i=31 gives 0xFF.
    trim(32, true, [](int i) { return BitsList{bits(3, 7, 0, i * 8 + 7)}; });
    fixed({bits(5, 7, 0, 0xFF)});
    byte4Boxes(group(QString()));
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.row_offset = 0x160;
}
