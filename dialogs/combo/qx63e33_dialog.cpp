/*
 * Builds the QX63E33 dialog from the shared helpers in OK order. Instead of one protection slot,
 * it has two radio pairs: data-area protection writes byte 1 bit 6 and program-area protection
 * writes byte 1 bit 7, each in both copies.
 */
#include "dialogs/combo/qx63e33_dialog.h"

TFrmCfgQX63E33* FrmCfgQX63E33 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TFrmCfgQX63E33::TFrmCfgQX63E33() : ComboDialog("TFrmCfgQX63E33", Model::QX63E33) {
    wdtMode();
    wdtTime(wdt_times());
    clockDivision(false);
    resetPin(QStringLiteral("P16作为复位脚"), QStringLiteral("P16作为输入脚"));
    // Code 2 for the third oscillator radio.
    oscm(2);
    lvrLevel(lvr_160());
    // No protection slot here: the two areas keep their own slots and bits.
    auto* data_area = group(QStringLiteral("数据区加密设置"));
    auto* d0 = radio(data_area, "rbDENCR0", QStringLiteral("代码加密"));
    auto* d1 = radio(data_area, "rbDENCR1", QStringLiteral("代码不加密"));
    // Choice "1" clears byte 1 bit 6 and "2" sets it; with neither checked OK writes "2".
    pair(slot(&WorkingState::LCD_message), d0, d1, {"1", {bit(1, 6, 0)}}, {"2", {bit(1, 6, 1)}}, 1);
    auto* code_area = group(QStringLiteral("程序区加密设置"));
    auto* c0 = radio(code_area, "rbCENCR0", QStringLiteral("代码加密"));
    auto* c1 = radio(code_area, "rbCENCR1", QStringLiteral("代码不加密"));
    pair(slot(&WorkingState::lvd_message), c0, c1, {"1", {bit(1, 7, 0)}}, {"2", {bit(1, 7, 1)}}, 1);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}
