/*
 * Builds the QX35P74 dialog as radio pairs for the internal clock, LVR, WDT and protection. Each
 * pair is tied to a slot and to a bit of option byte 0. irc8 is listed first in its field, so it
 * owns "RC1" and writes bit 4 as 1, even though it is created second. irc16 writes 0 and is the
 * default.
 */
#include "dialogs/firstgen/qx35p64_dialog.h"

#include <QGroupBox>

// Starts as null.
TFrmCfgQX35P74* FrmCfgQX35P74 = nullptr;

using namespace optdlg;

TFrmCfgQX35P74::TFrmCfgQX35P74() : SingleByteDialog("TFrmCfgQX35P74", Model::QX35P74) {
    auto* osc = group(QStringLiteral("IRC"));
    irc16 = radio(osc, "irc16", QStringLiteral("ICR 16MHZ"));
    irc8 = radio(osc, "irc8", QStringLiteral("IRC 8MHZ"));
    auto* lvr = group(QStringLiteral("LVR"));
    RadbQX35P74lvrOn = radio(lvr, "RadbQX35P74lvrOn", QStringLiteral("LVR开启"));
    RadbQX35P74lvrOff = radio(lvr, "RadbQX35P74lvrOff", QStringLiteral("LVR关闭"));
    auto* wdt = group(QStringLiteral("WDT"));
    RadbQX35P74wdtOn = radio(wdt, "RadbQX35P74wdtOn", QStringLiteral("WDT 开启"));
    RadbQX35P74wdtOff = radio(wdt, "RadbQX35P74wdtOff", QStringLiteral("WDT 关闭"));
    auto* prt = group(QStringLiteral("加密"));
    RadbQX35P74prtOn = radio(prt, "RadbQX35P74prtOn", QStringLiteral("程序加密"));
    RadbQX35P74prtOff = radio(prt, "RadbQX35P74prtOff", QStringLiteral("程序不加密"));

    // irc8 for "RC1", irc16 for anything else.
    add<RadioField>(slot(&WorkingState::xt_message), std::vector<QAbstractButton*>{irc8, irc16},
                    std::vector<Choice>{{"RC1", b0(4, 1)}, {"RC2", b0(4, 0)}}, 1, 1);
    // LVR on clears bit 5 and off sets it, the same layout as the QX35P64 dialog.
    pair(slot(&WorkingState::lvr_message), RadbQX35P74lvrOn, RadbQX35P74lvrOff, {"ON", b0(5, 0)}, {"OFF", b0(5, 1)});
    // WDT is stored in LCD_message; on clears bit 6.
    pair(slot(&WorkingState::LCD_message), RadbQX35P74wdtOn, RadbQX35P74wdtOff, {"ON", b0(6, 0)}, {"OFF", b0(6, 1)});
    // Only pw_message is written here; bit 7 of option byte 0 comes from the single-byte base.
    protection(RadbQX35P74prtOn, RadbQX35P74prtOff);
    buttons("ButtonQX35P74Ok", "ButtonQX35P74CANCLE");
}
