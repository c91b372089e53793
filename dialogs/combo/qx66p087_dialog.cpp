/*
 * Builds the QX66P087 dialog directly on ComboDialog: the common rows with both oscillators, an
 * LVR list with its own code table, the RAM-retention box, a shown trim with per-index codes, the
 * byte 4 boxes and an eight-level LVD list. It also sets the row offset to 0x160.
 */
#include "dialogs/combo/qx66p087_dialog.h"

#include <QCheckBox>

TFrmCfgQX66P087* FrmCfgQX66P087 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TFrmCfgQX66P087::TFrmCfgQX66P087() : ComboDialog("TFrmCfgQX66P087", Model::QX66P087) {
    wdtMode();
    wdtTime(wdt_times());
    clockDivision(true);
    resetPin(QStringLiteral("相应管脚作为复位脚"), QStringLiteral("相应管脚为IO"));
    losc();
    hosc(QStringLiteral("外部晶振高频"));

    // LVR level: items and slot texts pair in reverse order, with codes of their own
    // (item 1 gives 000; items 0 and 7 both give 111).
    BORSEL = combo(lists(), "BORSEL",
                   {"111:1.5V", "110:1.8V", "101:2.0V", "100:2.2V", "011:2.4V", "010:2.6V", "001:3.0V", "000:3.6V"},
                   QStringLiteral("LVR复位电压选择："), QStringLiteral("LVR Select"));
    listField(slot(&WorkingState::lvrs_message), BORSEL,
              {{"3.6V", {bits(1, 4, 2, 7)}},
               {"3.0V", {bits(1, 4, 2, 0)}},
               {"2.6V", {bits(1, 4, 2, 2)}},
               {"2.4V", {bits(1, 4, 2, 3)}},
               {"2.2V", {bits(1, 4, 2, 4)}},
               {"2.0V", {bits(1, 4, 2, 5)}},
               {"1.8V", {bits(1, 4, 2, 6)}},
               {"1.5V", {bits(1, 4, 2, 7)}}},
              0, 0);

    auto* ram = group(QString());
    // The sense is inverted relative to the bit: ticked writes 0 to byte 1 bit 6 with slot text
    // "ON", and unticked writes 1.
    add<CheckField>(slot(&WorkingState::LCD_message), check(ram, "RAMselect", QStringLiteral("使能RAM掉电保持功能")),
                    Choice{"ON", {bit(1, 6, 0)}}, Choice{"OFF", {bit(1, 6, 1)}});
    protection(QStringLiteral("加密设置"), QStringLiteral("程序加密"), QStringLiteral("程序不加密"));
    fixed({bits(2, 7, 0, 0xFF)});
    // Trim index i writes i*8+7 into byte 3, which replaces the 0xFF written just before. For
    // example, i=0 gives 0x07, i=2 gives 0x17 and i=31 gives 0xFF, so 32 entries fill the byte
    // exactly.
    trim(32, true, [](int i) { return BitsList{bits(3, 7, 0, i * 8 + 7)}; });
    fixed({bits(5, 7, 0, 0xFF)});
    byte4Boxes(ram);

    auto* lvd = combo(lists(), "LVD", {"000", "001", "010", "011", "100", "101", "110", "111"},
                      QStringLiteral("VLVDS Select"), QStringLiteral("LVD"));
    std::vector<Choice> levels;
    // Level i writes i into bits 5..3 of byte 4 and slot text i+1. For example, item "011" gives
    // bits 011 and slot "4".
    for (int i = 0; i < 8; ++i) levels.push_back({std::to_string(i + 1), {bits(4, 5, 3, i)}});
    listField(slot(&WorkingState::lvd_message), lvd, levels, -1, 7);

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.row_offset = 0x160;
}
