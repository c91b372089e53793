/*
 * Builds the Form0506 layout shared by QX63F0506 and QX1159B. CO0, CO1 and CO5 are zeroed whole,
 * while CO2..CO4 get radio pairs and lists, each tied to a settings slot and a bit range. The HIRC
 * buttons and the LVR, watchdog and divider lists are kept as members so that checks can reject
 * bad combinations of divider, HIRC frequency and LVR voltage.
 */
#include "dialogs/flash/qx63f0506_dialog.h"

TfrmCfgQX63F0506* frmCfgQX63F0506 = nullptr;

namespace optdlg {

using namespace flash;

Form0506::Form0506(const char* class_name, Model model) : FlashForm(class_name, model) {
    policy_.typed_lists = true;  // the lists may be typed over: no item is then selected
    const QString pin0 = QStringLiteral("0：端口在复位时固定为编程接口，复位完成后固定为通用端口");
    const QString pin1 = QStringLiteral("1：可通过寄存器位将端口切换为编程端口或通用端口");
    // Fields in the order OK encodes them.
    set_byte(0, 0x00);
    set_byte(1, 0x00);
    // CO2:
    wdtm(QStringLiteral("WDT模式设置"), lock_slot(7),
         {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在运行模式下开启，在低功耗模式下关闭"),
          QStringLiteral("WDT始终开启")},
         2, 0);
    pair(QStringLiteral("RST外部复位设置"), lock_slot(8), "RSTEN_0", "RSTEN_1", QStringLiteral("0：P05为输入/输出脚"),
         QStringLiteral("1：P05为外部复位脚"), 2, 2);
    auto hircfs = pair(QStringLiteral("HIRC振荡频选择"), lock_slot(9), "HIRCFS_0", "HIRCFS_1",
                       QStringLiteral("0：FHIRC=16MHz"), QStringLiteral("1：FHIRC=32MHz"), 2, 3);
    // The buttons are kept because checks reads which frequency is chosen: button 0 is 16MHz and
    // button 1 is 32MHz.
    HIRCFS_0 = hircfs[0];
    HIRCFS_1 = hircfs[1];
    const std::vector<int> lvr{2, 4, 5, 6};
    // Items write 010, 100, 101 and 110 into CO2 bits 6..4, so item 1 (2.7V) writes 100 and its
    // slot value comes from the pattern plus one. Defaults 3, 3 pick 2.0V.
    VLVRS = choiceList("VLVRS",
                       {QStringLiteral("010：3.6V"), QStringLiteral("100：2.7V"), QStringLiteral("101：2.4V"),
                        QStringLiteral("110：2.0V")},
                       QStringLiteral("LVR复位电压选择："), lock_slot(10), numbered(2, 6, 4, lvr, pattern_plus_one(lvr)),
                       3, 3);
    pair(QStringLiteral("LVR模式设置"), lock_slot(11), "LVRMD_0", "LVRMD_1",
         QStringLiteral("0：LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("1：LVR始终开启"), 2, 7);
    // CO3:
    const std::vector<int> wdt{1, 6};
    // Only patterns 001 and 110 are offered in CO3 bits 2..0, and the defaults 1, 1 pick 64ms.
    WDTT = choiceList("WDTT", {QStringLiteral("001：2048ms"), QStringLiteral("110：64ms")},
                      QStringLiteral("WDT溢出时间选择："), lock_slot(12), numbered(3, 2, 0, wdt, pattern_plus_one(wdt)), 1,
                      1);
    pair(QStringLiteral("代码加密选项"), lock_slot(13), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), 3, 5);
    // 0xD8 clears bits 7, 6, 4 and 3, which are the CO3 bits outside WDTT (2..0) and ENCR (5).
    clear_bits(3, 0xD8);
    // CO4:
    const std::vector<int> cpu{2, 3, 4, 5, 6, 7};
    // Patterns 010..111 go into CO4 bits 2..0, so item 4 is FHOSC/4 and item 5 is FHOSC/2, the
    // indexes that checks tests.
    FCPUS = choiceList("FCPUS",
                       {QStringLiteral("010：FCPU=FHOSC/64"), QStringLiteral("011：FCPU=FHOSC/32"),
                        QStringLiteral("100：FCPU=FHOSC/16"), QStringLiteral("101：FCPU=FHOSC/8"),
                        QStringLiteral("110：FCPU=FHOSC/4"), QStringLiteral("111：FCPU=FHOSC/2")},
                       QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(14),
                       numbered(4, 2, 0, cpu, pattern_plus_one(cpu)), 5, 5);
    // This pair and the four below own CO4 bits 3..7, so CO4 needs no clear.
    pair(QStringLiteral("端口施密特阈值选择"), lock_slot(15), "SMTVS_0", "SMTVS_1", QStringLiteral("0：2.0V/0.8V"),
         QStringLiteral("1：0.8VDD/0.2VDD"), 4, 3);
    pair(QStringLiteral("P0口驱动能力选择"), page_slot(0), "P0DRVS_0", "P0DRVS_1", QStringLiteral("0：增强驱动输出"),
         QStringLiteral("1：正常驱动输出"), 4, 4);
    pair(QStringLiteral("PCK0/PDT0编程扩展设置："), page_slot(1), "DBGPIN0_0", "DBGPIN0_1", pin0, pin1, 4, 5);
    pair(QStringLiteral("PCK1/PDT1编程扩展设置："), page_slot(2), "DBGPIN1_0", "DBGPIN1_1", pin0, pin1, 4, 6);
    pair(QStringLiteral("端口输出驱动管开关速度选择："), page_slot(3), "SPDS_0", "SPDS_1", QStringLiteral("0：低速输出"),
         QStringLiteral("1：高速输出"), 4, 7);
    set_byte(5, 0x00);
    MTP_MODE = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："),
                          slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
}

// Tests the shown divider, the checked HIRC button and the shown LVR item, and the else-if chain
// reports at most one error. For example, FHOSC/4 (item 4) at 32MHz with 2.0V (item 3) fails both
// FHOSC/2 tests and then reports the 2.7V minimum.
void Form0506::checks(Checks& c) {
    const char* lvr27 = "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册";
    if (shows(FCPUS, {5}) && HIRCFS_1->isChecked())
        c.error("错误：当前配置 FCPU=FHOSC/2 HIRC=32M 不支持,请重新选择！详见用户手册 ");
    else if (shows(FCPUS, {5}) && HIRCFS_0->isChecked() && shows(VLVRS, {2, 3}))
        c.error(lvr27);
    else if (shows(FCPUS, {4}) && HIRCFS_1->isChecked() && shows(VLVRS, {2, 3}))
        c.error(lvr27);
}

} // namespace optdlg

TfrmCfgQX63F0506::TfrmCfgQX63F0506() : Form0506("TfrmCfgQX63F0506", Model::QX63F0506) {}
