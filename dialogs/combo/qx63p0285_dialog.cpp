/*
 * Builds the QX63P0285 dialog: watchdog, clock, reset pin, LVR level and protection. The
 * oscillator field is replaced by a fixed bit, and protection writes byte 1 bit 7 from its own
 * field. An oscillator group is still built and then hidden.
 */
#include "dialogs/combo/qx63p0285_dialog.h"

#include <QLabel>

TFrmCfgQX63P0285* FrmCfgQX63P0285 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TFrmCfgQX63P0285::TFrmCfgQX63P0285() : ComboDialog("TFrmCfgQX63P0285", Model::QX63P0285) {
    wdtMode();
    wdtTime(wdt_times());
    clockDivision(false);
    resetPin(QStringLiteral("P14作为复位脚"), QStringLiteral("P14作为输入脚"));
    // In place of the oscillator field, byte 1 bit 0 is set at every OK.
    fixed({bit(1, 0, 1)});
    lvrLevel({"000：LVR电压=1.2V", "001：LVR电压=1.8V", "010：LVR电压=2.0V", "011：LVR电压=2.3V",
              "100：LVR电压=2.5V", "101：LVR电压=2.8V", "110：LVR电压=1.5V", "111：LVR电压=3.60V"});
    // Byte 1 bit 6 is always set, between the LVR bits 4-2 and the protection bit 7.
    fixed({bit(1, 6, 1)});
    protection(QStringLiteral("代码加密设置"), QStringLiteral("代码加密"), QStringLiteral("代码不加密"), true);

    // The oscillator group of the form is hidden and never shown from or read.
    auto* oscm = group(QStringLiteral("OSCM"));
    // These radios have no field, so their state never reaches a slot or a bit.
    radio(oscm, "tbOSCM00", QString());
    radio(oscm, "tbOSCM10", QString());
    radio(oscm, "tbOSCM01", QString());
    for (const char* t : {"内部高频RC", "与内部低频RC", "外部高频", "与内部低频RC", "内部高频IRC", "与外部低频模式"})
        label(oscm, QString::fromUtf8(t));
    hide_but_keep(oscm);

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}
