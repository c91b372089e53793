#include "dialogs/combo/qx63p438_dialog.h"

TFrmCfgQX63P438* FrmCfgQX63P438 = nullptr;

namespace optdlg::combo {

Qx63p438Dialog::Qx63p438Dialog(const char* class_name, Model model, bool empty_item) : ComboDialog(class_name, model) {
    wdtMode();
    wdtTime(wdt_times());
    clockDivision(empty_item);
    resetPin(QStringLiteral("P16作为复位脚"), QStringLiteral("P16作为输入脚"));
    lvrLevel(lvr_160());
    protection(QStringLiteral("加密设置"), QStringLiteral("程序加密"), QStringLiteral("程序不加密"));

    // Input filter: both radios disabled, and show always checks "with filter".
    auto* fil = group(QStringLiteral("FIL"));
    auto* fil0 = radio(fil, "fil0", QStringLiteral("0:无滤波"));
    auto* fil1 = radio(fil, "fil1", QStringLiteral("1:有滤波"));
    fil0->setEnabled(false);
    fil1->setEnabled(false);
    pair(slot(&WorkingState::LCD_message), fil0, fil1, {"OFF", {bit(1, 6, 0)}}, {"ON", {bit(1, 6, 1)}}, 1,
         [](const std::string&) { return 1; });

    // Of the trim only its lowest bit reaches the image, at byte 3 bit 1; the rest of byte 3 is 0.
    trim(16, false, [](int i) { return BitsList{bits(3, 7, 0, i % 2 ? 0x02 : 0x00)}; });

    // Hidden VDSLE group: checked at show, never read.
    auto* vdsle = group(QStringLiteral("VDSLE"));
    auto* v0 = radio(vdsle, "tbOSCM00", QStringLiteral("0:2.1V"));
    radio(vdsle, "tbOSCM01", QStringLiteral("1:2.4V"));
    add<StepField>([v0] { v0->setChecked(true); }, nullptr);
    hide_but_keep(vdsle);

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}

} // namespace optdlg::combo

TFrmCfgQX63P438::TFrmCfgQX63P438() : Qx63p438Dialog("TFrmCfgQX63P438", Model::QX63P438, false) {}
