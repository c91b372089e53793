/*
 * Builds the QX35P64 dialog from four titled groups of two radios each. Each pair is then bound to
 * a working-state slot and to one bit of option byte 0. For the reset, LVR and WDT pairs, the
 * first radio writes "ON" and a 0 bit, and the second writes "OFF" and a 1 bit, in bits 4, 5 and
 * 6.
 */
#include "dialogs/firstgen/qx35p64_dialog.h"

#include <QGroupBox>

// Starts as null.
TFrmCfgQX35P64* FrmCfgQX35P64 = nullptr;

using namespace optdlg;

TFrmCfgQX35P64::TFrmCfgQX35P64() : SingleByteDialog("TFrmCfgQX35P64", Model::QX35P64) {
    auto* rst = group(QStringLiteral("复位"));
    RadbQX35P64rstOn = radio(rst, "RadbQX35P64rstOn", QStringLiteral("PC1作为复位脚"));
    RadbQX35P64rstOff = radio(rst, "RadbQX35P64rstOff", QStringLiteral("PC1作为IO口"));
    auto* lvr = group(QStringLiteral("LVR"));
    RadbQX35P64lvrOn = radio(lvr, "RadbQX35P64lvrOn", QStringLiteral("LVR开启"));
    RadbQX35P64lvrOff = radio(lvr, "RadbQX35P64lvrOff", QStringLiteral("LVR关闭"));
    auto* wdt = group(QStringLiteral("WDT"));
    RadbQX35P64wdtOn = radio(wdt, "RadbQX35P64wdtOn", QStringLiteral("WDT 开启"));
    RadbQX35P64wdtOff = radio(wdt, "RadbQX35P64wdtOff", QStringLiteral("WDT 关闭"));
    auto* prt = group(QStringLiteral("加密"));
    RadbQX35P64prtOn = radio(prt, "RadbQX35P64prtOn", QStringLiteral("程序加密"));
    RadbQX35P64prtOff = radio(prt, "RadbQX35P64prtOff", QStringLiteral("程序不加密"));

    // Choosing PC1 as IO stores "OFF" and sets bit 4 to 1.
    pair(slot(&WorkingState::p12f_message), RadbQX35P64rstOn, RadbQX35P64rstOff, {"ON", b0(4, 0)}, {"OFF", b0(4, 1)});
    pair(slot(&WorkingState::lvr_message), RadbQX35P64lvrOn, RadbQX35P64lvrOff, {"ON", b0(5, 0)}, {"OFF", b0(5, 1)});
    // The WDT choice is kept in LCD_message, not in a slot named for the watchdog.
    pair(slot(&WorkingState::LCD_message), RadbQX35P64wdtOn, RadbQX35P64wdtOff, {"ON", b0(6, 0)}, {"OFF", b0(6, 1)});
    // The pair writes no bits itself: the base sets bit 7 in encode_extra and clears it in
    // protection_step when pw_message is "ON".
    protection(RadbQX35P64prtOn, RadbQX35P64prtOff);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}
