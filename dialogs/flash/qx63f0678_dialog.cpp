/*
 * Builds the option form shared by QX63F0678, QX63F0678B and QX63F7138, and defines the QX63F0678
 * dialog. The constructor adds fields in encoding order across CO0 to CO2, each with a slot, a
 * byte and bit positions. Leftover bits are cleared, and CO3 is written as a zero byte. checks
 * ties the lowest allowed LVR voltage to the CPU divider.
 */
#include "dialogs/flash/qx63f0678_dialog.h"

TfrmCfgQX63F0678* frmCfgQX63F0678 = nullptr;

namespace optdlg {

using namespace flash;

Form0678::Form0678(const char* class_name, Model owner) : FlashForm(class_name, owner) {
    policy_.typed_lists = true;  // the lists may be typed over: no item is then selected
    // Fields in the order OK encodes them. CO0:
    wdtm(QStringLiteral("WDT模式设置"), lock_slot(10),
         {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在运行模式下开启，在低功耗模式下关闭"),
          QStringLiteral("WDT始终开启")},
         0, 0);
    // RSTEN is bit 2 of CO0. WDT mode, added just before it, occupies bits 1..0.
    pair(QStringLiteral("RST外部复位设置"), lock_slot(11), "RSTEN_0", "RSTEN_1", QStringLiteral("P13为输入/输出口"),
         QStringLiteral("P13为外部复位脚"), 0, 2);
    // The four LVR items map to patterns 001, 100, 101 and 110 in bits 6..4. The 3 makes 2.0V the
    // item shown by default.
    VLVRS = choiceList("VLVRS", {"4.1V", "2.7V", "2.4V", "2.0V"}, QStringLiteral("LVR复位电压选择："), lock_slot(12),
                       numbered(0, 6, 4, {1, 4, 5, 6}), 3, -1);
    // Bits 7 and 3 are cleared. These are the only CO0 bits not owned by WDT mode, RSTEN or VLVRS.
    clear_bits(0, 0x88);
    // CO1:
    WDTT = choiceList("WDTT", {"4096ms", "2048ms", "1024ms", "256ms", "64ms", "16ms"},
                      QStringLiteral("WDT溢出时间选择："), lock_slot(13), numbered(1, 2, 0, {0, 1, 2, 4, 6, 7}), 5, -1);
    pair(QStringLiteral("代码加密选项"), lock_slot(14), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), 1, 5);
    // Bits 7, 6, 4 and 3 of CO1 are cleared. WDTT keeps bits 2..0 and ENCR keeps bit 5.
    clear_bits(1, 0xD8);
    // CO2:
    FCPUS = choiceList("FCPUS",
                       {"Fcpu = HIRC/64", "Fcpu = HIRC/32", "Fcpu = HIRC/16", "Fcpu = HIRC/8", "Fcpu = HIRC/4",
                        "Fcpu = HIRC/2"},
                       QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(15), numbered(2, 2, 0, {2, 3, 4, 5, 6, 7}), 5,
                       5);
    // From here on the fields use page slots, because lock slots 10..15 are already taken. CO2 is
    // filled completely: FCPUS in bits 2..0, then one pair for each of bits 3 to 7.
    pair(QStringLiteral("端口施密特阈值选择"), page_slot(0), "SMTVS_0", "SMTVS_1", "2.0V/0.8V", "0.8VDD/0.2VDD", 2, 3);
    pair(QStringLiteral("系统低频时钟选择"), page_slot(1), "LOSCS_0", "LOSCS_1",
         QStringLiteral("Flosc=外部32768Hz晶体振荡器时钟"), QStringLiteral("Flosc=内部低频RC振荡器时钟Fxtal"), 2, 4);
    pair(QStringLiteral("PCK0/PDT0编程端口设置："), page_slot(2), "DBGPIN0_0", "DBGPIN0_1",
         QStringLiteral("芯片仅在复位时可通过P16/P17进入编程/仿真模式"),
         QStringLiteral("P16/P17仅用作编程/仿真接口，芯片可随时切入编程/仿真模式"), 2, 5);
    pair(QStringLiteral("PCK1/PDT1编程端口设置："), page_slot(3), "DBGPIN1_0", "DBGPIN1_1",
         QStringLiteral("芯片仅在复位时可通过P04/P15进入编程/仿真模式"),
         QStringLiteral("P04/P15仅用作编程/仿真接口，芯片可随时切入编程/仿真模式"), 2, 6);
    pair(QStringLiteral("端口输出驱动管开关速度选择"), page_slot(4), "SPDS_0", "SPDS_1", QStringLiteral("低速输出"),
         QStringLiteral("高速输出"), 2, 7);
    // CO3 carries no options, so it is written as zero.
    set_byte(3, 0x00);
    MTP_MODE = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："),
                          slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
}

void Form0678::checks(Checks& c) {
    // Index 5 is HIRC/2. With it, every LVR item except index 0 (4.1V) is rejected.
    if (shows(FCPUS, {5}) && shows(VLVRS, {1, 2, 3}))
        c.error("错误：当前配置下LVR最低为4.1V，请重新选择LVR或分频！详见用户手册");
    else if (shows(FCPUS, {4}) && shows(VLVRS, {2, 3}))
        c.error("错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册");
}

} // namespace optdlg

TfrmCfgQX63F0678::TfrmCfgQX63F0678() : Form0678("TfrmCfgQX63F0678", Model::QX63F0678) {
    // Only this subclass sets the Selected caption policy. The 0678B and 7138 dialogs on the same
    // form keep the form's default.
    policy_.caption_name = optdlg::CaptionName::Selected;
}
