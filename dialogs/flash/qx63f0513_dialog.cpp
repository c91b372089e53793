/*
 * Builds the four-byte Form0513 layout shared by QX63F0513 and several other models. Radio pairs
 * and lists are bound to settings slots and bit ranges in CO0..CO2, unused bits are cleared and
 * CO3 is zeroed, then the target list and buttons are added. checks compares the shown divider
 * with the shown LVR voltage.
 */
#include "dialogs/flash/qx63f0513_dialog.h"

TfrmCfgQX63F0513* frmCfgQX63F0513 = nullptr;

namespace optdlg {

using namespace flash;

Form0513::Form0513(const char* class_name, Model model) : FlashForm(class_name, model) {
    const QString pin0 = QStringLiteral("端口在复位时固定为编程端口，复位完成后固定为通用端口");
    const QString pin1 = QStringLiteral("可通过寄存器位将端口切换为编程端口或通用端口");
    // Fields in the order OK encodes them. CO0:
    pair(QStringLiteral("代码加密选项"), lock_slot(14), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), 0, 0);
    pair(QStringLiteral("PCK0/PDT0编程端口设置："), lock_slot(15), "DBGPIN0_0", "DBGPIN0_1", pin0, pin1, 0, 1);
    pair(QStringLiteral("PCK1/PDT1编程端口设置："), page_slot(0), "DBGPIN1_0", "DBGPIN1_1", pin0, pin1, 0, 2);
    pair(QStringLiteral("RST外部复位设置"), page_slot(1), "RSTEN_0", "RSTEN_1", QStringLiteral("0：P17为输入/输出脚；"),
         QStringLiteral("1：P17为外部复位脚；"), 0, 3);
    wdtm(QStringLiteral("WDT模式设置"), page_slot(2),
         {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在运行模式下开启，在低功耗模式下关闭"),
          QStringLiteral("WDT始终开启")},
         0, 4);
    // WDTT takes CO0 bits 7..6 above the fields that start at bit 0, and its 3 shows 1024ms first.
    WDTT = choiceList("WDTT",
                      {QStringLiteral("00：16ms"), QStringLiteral("01：64ms"), QStringLiteral("10：256ms "),
                       QStringLiteral("11：1024ms")},
                      QStringLiteral("WDT溢出时间选择："), page_slot(3), numbered(0, 7, 6, {0, 1, 2, 3}), 3, -1);
    // CO1:
    pair(QStringLiteral("端口施密特阈值选择"), page_slot(4), "SMTVS_0", "SMTVS_1", QStringLiteral("0：2.0V/0.8V"),
         QStringLiteral("1：0.8VDD/0.2VDD"), 1, 0);
    // CO2: without a shown divider or voltage OK takes FHOSC/64 and 1.8V.
    FCPUS = choiceList("FCPUS",
                       {QStringLiteral("001：FCPU=FHOSC/4"), QStringLiteral("010：FCPU=FHOSC/8"),
                        QStringLiteral("011：FCPU=FHOSC/16"), QStringLiteral("100：FCPU=FHOSC/32"),
                        QStringLiteral("101：FCPU=FHOSC/64")},
                       QStringLiteral("高频时钟下FCPU分频选择："), page_slot(5), numbered(2, 2, 0, {1, 2, 3, 4, 5}), -1, 4);
    pair(QStringLiteral("LVR模式设置"), page_slot(6), "LVRMD_0", "LVRMD_1",
         QStringLiteral("0：LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("1：LVR始终开启"), 2, 3);
    // Items write 010..111 into CO2 bits 6..4. No item is shown first, so the list opens on the
    // placeholder text set below.
    LVRVS = choiceList("LVRVS",
                       {QStringLiteral("010：3.2V"), QStringLiteral("011：3.0V"), QStringLiteral("100：2.7V"),
                        QStringLiteral("101：2.4V"), QStringLiteral("110：2.0V"), QStringLiteral("111：1.8V")},
                       QStringLiteral("LVR复位电压选择："), page_slot(7), numbered(2, 6, 4, {2, 3, 4, 5, 6, 7}), -1, 5);
    LVRVS->setPlaceholderText(QStringLiteral("000：关闭（实际为POR=1.5V)"));
    // 0xFE clears every CO1 bit except SMTVS at bit 0, and 0x80 then clears CO2 bit 7, above
    // LVRVS.
    clear_bits(1, 0xFE);
    clear_bits(2, 0x80);
    set_byte(3, 0x00);
    MTP_MODE = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："),
                          slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
}

// Item 0 is FHOSC/4 and item 1 is FHOSC/8, while LVR items 4 and 5 are 2.0V and 1.8V. FHOSC/4 with
// 2.0V therefore fails with a 2.4V minimum, and FHOSC/8 with 1.8V fails with a 2.0V minimum.
void Form0513::checks(Checks& c) {
    if (shows(FCPUS, {0}) && shows(LVRVS, {4, 5}))
        c.error("错误：当前配置下LVR最低为2.4V，请重新选择LVR或分频！详见用户手册");
    else if (shows(FCPUS, {1}) && shows(LVRVS, {5}))
        c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
}

} // namespace optdlg

TfrmCfgQX63F0513::TfrmCfgQX63F0513() : Form0513("TfrmCfgQX63F0513", Model::QX63F0513) {}
