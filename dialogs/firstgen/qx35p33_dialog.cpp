/*
 * Builds the QX35P33 option dialog. It creates the oscillator, WDT, P16, LVRS and protection
 * widgets, then binds each group to a WorkingState message slot along with the text and b0 bits
 * that each choice writes. In every radio group the button order matches the choice order, so the
 * index of the checked radio picks the entry.
 */
#include "dialogs/firstgen/qx35p33_dialog.h"

#include <QGroupBox>

TFrmCfgQX35P33* FrmCfgQX35P33 = nullptr;

using namespace optdlg;

TFrmCfgQX35P33::TFrmCfgQX35P33() : SingleByteDialog("TFrmCfgQX35P33", Model::QX35P33) {
    auto* osc = group(QStringLiteral("振荡器"));
    RbQX35P33RC2M = radio(osc, "RbQX35P33RC2M", QStringLiteral("内置2M RC振荡"));
    RbQX35P33RC4M = radio(osc, "RbQX35P33RC4M", QStringLiteral("内置4M RC振荡"));
    RbQX35P33RC8M = radio(osc, "RbQX35P33RC8M", QStringLiteral("内置8M RC振荡"));
    RbQX35P33XT = radio(osc, "RbQX35P33XT", QStringLiteral("晶振400K-8M"));
    CheckBoxQX35P33WDTON = check(this, "CheckBoxQX35P33WDTON", QStringLiteral("开启WDT振荡器"));
    auto* pin = group(QStringLiteral("P16"));
    RbQX35P33P17Input = radio(pin, "RbQX35P33P17Input", QStringLiteral("P16为IO"));
    RbQX35P33P17Reset = radio(pin, "RbQX35P33P17Reset", QStringLiteral("P16为Reset"));
    auto* lvrs = group(QStringLiteral("LVRS"));
    LVRS00 = radio(lvrs, "LVRS00", QStringLiteral("LVRS[1:0]=00"));
    LVRS01 = radio(lvrs, "LVRS01", QStringLiteral("LVRS[1:0]=01"));
    LVRS10 = radio(lvrs, "LVRS10", QStringLiteral("LVRS[1:0]=10"));
    LVRS11 = radio(lvrs, "LVRS11", QStringLiteral("LVRS[1:0]=11"));
    CheckBoxQX35P33ProtectOn = check(this, "CheckBoxQX35P33ProtectOn", QStringLiteral("加密"));

    // For example, checking RbQX35P33RC8M, at index 2, writes "RC8" and b0(1, 0, 2).
    add<RadioField>(slot(&WorkingState::xt_message),
                    std::vector<QAbstractButton*>{RbQX35P33RC2M, RbQX35P33RC4M, RbQX35P33RC8M, RbQX35P33XT},
                    std::vector<Choice>{{"RC2", b0(1, 0, 0)}, {"RC4", b0(1, 0, 1)}, {"RC8", b0(1, 0, 2)}, {"XT", b0(1, 0, 3)}},
                    2, 2);
    // The WDT box reports into LCD_message. Its bit values are given with 0 first, the opposite
    // order to the onoff calls in the QX35P39B dialog.
    onoff(slot(&WorkingState::LCD_message), CheckBoxQX35P33WDTON, b0(2, 0), b0(2, 1));
    pair(slot(&WorkingState::p12f_message), RbQX35P33P17Input, RbQX35P33P17Reset, {"ON", b0(3, 0)}, {"OFF", b0(3, 1)});
    // The LVRS radios report into ofreq_message; LVRS10, at index 2, writes "3" and b0(5, 4, 2).
    add<RadioField>(slot(&WorkingState::ofreq_message), std::vector<QAbstractButton*>{LVRS00, LVRS01, LVRS10, LVRS11},
                    std::vector<Choice>{{"1", b0(5, 4, 0)}, {"2", b0(5, 4, 1)}, {"3", b0(5, 4, 2)}, {"4", b0(5, 4, 3)}},
                    3, 3);
    protection(CheckBoxQX35P33ProtectOn);
    buttons("ButtonOK", "ButtonCancle");
}
