/*
 * Builds the QX1176 option dialog in one constructor. Each call declares a list or radio pair with
 * its settings slot and the byte and bits it writes in CO0..CO3, then come the programming-target
 * list and the buttons. Bits that no option owns are cleared byte by byte, CO3 is zeroed whole,
 * and no checks are added.
 */
#include "dialogs/flash/qx1176_dialog.h"

TfrmCfgQX1176* frmCfgQX1176 = nullptr;

using namespace optdlg;
using namespace optdlg::flash;

TfrmCfgQX1176::TfrmCfgQX1176() : FlashForm("TfrmCfgQX1176", Model::QX1176) {
    policy_.typed_lists = true;  // the lists may be typed over: no item is then selected
    // Fields in the order OK encodes them. CO0 (bit 6 stays 1):
    pair(QStringLiteral("WDT模式设置"), lock_slot(4), "WDTM_00", "WDTM_01", QStringLiteral("WDT始终关闭"),
         QStringLiteral("WDT始终开启"), 0, 0);
    pair(QStringLiteral("RST外部复位端口设置："), lock_slot(5), "RSTEN_0", "RSTEN_1", QStringLiteral("P07为输入/输出脚"),
         QStringLiteral("P07为外部复位脚"), 0, 2);
    pair(QStringLiteral("端口上/下拉电阻选择："), page_slot(10), "PADPULL_0", "PADPULL_1", "20K", "300K", 0, 3);
    // Slot text "1" stands for 2.4V and writes 00 into CO0 bits 5..4, while "8" stands for 2.0V
    // and writes 10. The closing 1, 1 make 2.0V the item shown first and the one encoded when
    // nothing is shown.
    LVRVS = choiceList("LVRVS", {"2.4V", "2.0V"}, QStringLiteral("LVR复位电压选择："), lock_slot(6),
                       {{"1", {bits(0, 5, 4, 0)}}, {"8", {bits(0, 5, 4, 2)}}}, 1, 1);
    // 0x82 clears bits 7 and 1, the CO0 bits that neither an option nor the kept bit 6 covers.
    clear_bits(0, 0x82);
    // CO1:
    WDTT = choiceList("WDTT", {"4096ms", "2048ms", "1024ms", "512ms"}, QStringLiteral("WDT溢出时间选择："),
                      lock_slot(7), numbered(1, 2, 0, {0, 1, 2, 3}), 3, 3);
    pair(QStringLiteral("代码加密选项"), lock_slot(8), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), 1, 5);
    // 0xD8 clears bits 7, 6, 4 and 3; WDTT's patterns 0..3 always write bit 2 as zero.
    clear_bits(1, 0xD8);
    // CO2 (bits 1..0 stay 11):
    HIRC_FQS = choiceList("HIRC_FQS", {"FHIRC=500KHz", "FHIRC=250KHz", "FHIRC=125KHz", "FHIRC=62.5KHz"},
                          QStringLiteral("HIRC振荡频率选择："), lock_slot(10), numbered(2, 3, 2, {0, 1, 2, 3}), 3, 3);
    pair(QStringLiteral("PCK0/PDT0编程端口设置："), lock_slot(12), "DBGPIN0_0", "DBGPIN0_1",
         QStringLiteral("端口仅在复位时用作PCK0/PDT0，芯片仅在复位时才可进入编程/仿真模式"),
         QStringLiteral("端口始终用作PCK0/PDT0，芯片随时可借助编程器进入编程/仿真模式"), 2, 5);
    pair(QStringLiteral("PCK1/PDT1编程端口设置："), lock_slot(13), "DBGPIN1_0", "DBGPIN1_1",
         QStringLiteral("端口仅在复位时用作PCK1/PDT1，芯片仅在复位时才可进入编程/仿真模式"),
         QStringLiteral("端口始终用作PCK1/PDT1，芯片随时可借助编程器进入编程/仿真模式"), 2, 6);
    // 0x90 clears bits 7 and 4, leaving bits 6..5 and 3..2 to the fields and bits 1..0 at their
    // fixed 11.
    clear_bits(2, 0x90);
    set_byte(3, 0x00);
    MTP_MODE = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："),
                          slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
}
