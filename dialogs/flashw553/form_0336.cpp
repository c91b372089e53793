/*
 * Builds the form of three flash dialogs by writing option bytes in encoding order: CO0..CO5 as
 * zero, then fields on CO6..CO11 tied to lock, page, info and temp slots, each partly used byte
 * followed by a mask, and CO12 and CO13 as zero. The target list, the OK and CANCLE buttons and a
 * two-column tag on five pair groups come last, once every field exists. checks reads back the
 * items the HIRCFS, FCPUS and VLVRS lists took and raises an error for one combination.
 */
#include "dialogs/flashw553/form_0336.h"

#include <QGroupBox>

namespace optdlg::w553 {

using namespace flash;

Form0336::Form0336(const char* class_name, Model model) : W553Base(class_name, model) {
    const QString pin0 = QStringLiteral("端口在复位时固定为编程端口，复位完成后固定为通用端口");
    const QString pin1 = QStringLiteral("可通过寄存器位将端口切换为编程端口或通用端口");
    // Fields begin at CO6; the six bytes before it are written as 0x00.
    for (int b = 0; b <= 5; ++b) set_byte(b, 0x00);
    // CO6
    pair(QStringLiteral("代码加密选项"), lock_slot(8), "ENCR_0", "ENCR_1", QStringLiteral("0：程序代码不加密"),
         QStringLiteral("1：程序代码加密"), 6, 0);
    pair(QStringLiteral("PCK0/PDT0编程端口设置："), lock_slot(10), "DBGPIN0_0", "DBGPIN0_1", pin0, pin1, 6, 2);
    pair(QStringLiteral("PCK1/PDT1编程端口设置："), lock_slot(11), "DBGPIN1_0", "DBGPIN1_1", pin0, pin1, 6, 3);
    pair(QStringLiteral("RST外部复位设置"), lock_slot(12), "RSTEN_0", "RSTEN_1", QStringLiteral("0：P10为输入/输出口"),
         QStringLiteral("1：P10为外部复位脚"), 6, 4);
    wdtm(QStringLiteral("WDT模式设置"), lock_slot(13),
         {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT低功耗模式下关闭"), QStringLiteral("WDT始终开启")}, 6, 5);
    // CO6 bit 7 + CO7 bits 1..0
    const std::vector<int> wdt{2, 4, 6, 7};
    // Each value v puts bit 0 in CO6 bit 7 and v >> 1 in CO7 bits 1..0; item 2 (110, 64ms) writes
    // 0 and 3.
    itemList("WDTT",
             {QStringLiteral("010：1024ms"), QStringLiteral("100：256ms"), QStringLiteral("110：64ms"),
              QStringLiteral("111：16ms")},
             QStringLiteral("WDT溢出时间选择："), lock_slot(14), split_field(6, wdt, pattern_plus_one(wdt)));
    // 0xFD is exactly the bits the fields above place in CO6: 0, 2..5 and 7; bit 1 has no field.
    closing_mask(6, 0xFD);
    // CO7
    pair(QStringLiteral("端口输出驱动管开关速度选择"), lock_slot(15), "SPDS_0", "SPDS_1", QStringLiteral("0：低速输出"),
         QStringLiteral("1：高速输出"), 7, 2);
    pair(QStringLiteral("驱动能力选择"), page_slot(0), "DRVS_0", "DRVS_1", QStringLiteral("0：强驱动"),
         QStringLiteral("1：普通驱动"), 7, 3);
    pair(QStringLiteral("端口施密特阈值选择"), page_slot(1), "SMTVS_0", "SMTVS_1", QStringLiteral("0：2.0V/0.8V"),
         QStringLiteral("1：0.8VDD/0.2VDD"), 7, 4);
    // 0x1F matches CO7 bits 1..0 (WDTT) and bits 2, 3 and 4 (SPDS, DRVS, SMTVS).
    closing_mask(7, 0x1F);
    // CO8
    FCPUS = &itemList("FCPUS",
                      {QStringLiteral("000：FCPU=FHOSC/2"), QStringLiteral("001：FCPU=FHOSC/4"),
                       QStringLiteral("010：FCPU=FHOSC/8"), QStringLiteral("011：FCPU=FHOSC/16")},
                      QStringLiteral("高频时钟下FCPU分频选择："), page_slot(2), numbered(8, 2, 0, {0, 1, 2, 3}));
    pair(QStringLiteral("LVR模式设置"), page_slot(3), "LVRMD_0", "LVRMD_1",
         QStringLiteral("0：LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("1：LVR始终开启"), 8, 3);
    const std::vector<int> lvr{5, 6, 7};
    // Index 2 is 1.8V, the item checks tests.
    VLVRS = &itemList("VLVRS",
                      {QStringLiteral("101：LVR电压=2.4V"), QStringLiteral("110：LVR电压=2.0V"),
                       QStringLiteral("111：LVR电压=1.8V")},
                      QStringLiteral("LVR复位电压选择："), page_slot(4), numbered(8, 6, 4, lvr, pattern_plus_one(lvr)));
    // FCPUS bits 2..0, LVRMD bit 3, VLVRS bits 6..4 and this bit 7 fill all of CO8, which gets no
    // closing mask.
    pair(QStringLiteral("系统低频时钟选择"), page_slot(5), "LOSCS_0", "LOSCS_1",
         QStringLiteral("0：FLOSC=内部低频RC振荡器时钟FLIRC"), QStringLiteral("1：FLOSC=外部32768Hz晶体振荡器时钟FXTAL "),
         8, 7);
    // CO9
    itemList("XTDRVS",
             {QStringLiteral("00：弱驱动（功耗最低，起振最慢）"), QStringLiteral("01：4倍增强驱动（功耗最大，起振最快）"),
              QStringLiteral("10：2倍增强驱动"), QStringLiteral("11：1倍增强驱动")},
             QStringLiteral("XTAL驱动能力选择"), page_slot(6), numbered(9, 1, 0, {0, 1, 2, 3}));
    // Index 0 is 8MHz, the item checks tests.
    HIRCFS = &itemList("HIRCFS",
                       {QStringLiteral("00：FHIRC=8MHz"), QStringLiteral("01：FHIRC=4MHz"), QStringLiteral("10：FHIRC=2MHz"),
                        QStringLiteral("11：FHIRC=1MHz")},
                       QStringLiteral("HIRC振荡器频率选择"), page_slot(7), numbered(9, 3, 2, {0, 1, 2, 3}));
    // 0x0F covers XTDRVS in bits 1..0 and HIRCFS in bits 3..2.
    closing_mask(9, 0x0F);
    // CO10 and CO11 bit 0: the protected area's address, nine bits (higher bits dropped)
    QWidget* boot = group(QStringLiteral("FLASH保护区地址选择"), "BOOT_PAGE_BOX");
    hexTrim(boot, "BOOT_PAGE", QString(), QStringLiteral(" H （BIT[8:0]）"), "FF", info_slot(13),
            [](std::array<uint8_t, 64>& o, uint32_t v) {
                // The edit's value is ANDed in, so bits can only be cleared; 0x1A5 leaves CO10 as
                // 0xA5 when it was 0xFF.
                o[10] &= static_cast<uint8_t>(v & 0xFF);
                // Only bit 8 of the value reaches CO11 bit 0: for 0x1A5 the mask is 0xFF and the
                // bit stays, for 0x0A5 it is 0xFE and the bit clears.
                o[11] &= static_cast<uint8_t>(0xFE | ((v >> 8) & 1));
            });
    // CO11
    pair(QStringLiteral("FLASH（程序区）模式选择"), info_slot(14), "IAP_BOOT_0", "IAP_BOOT_1",
         QStringLiteral("0：FLASH区不划分保护区和无保护区"), QStringLiteral("1：FLASH划分为保护区和无保护区"), 11, 5);
    pair(QStringLiteral("FLASH（程序区）IAP设置（仅限无保护区）"), info_slot(15), "IAP_MAIN_0", "IAP_MAIN_1",
         QStringLiteral("0：FLASH区屏蔽IAP功能"), QStringLiteral("1：FLASH区支持IAP功能"), 11, 6);
    pair(QStringLiteral("INFO（配置区）IAP设置"), temp_slot(0), "IAP_INFO_0", "IAP_INFO_1",
         QStringLiteral("0：INFO区屏蔽IAP功能"), QStringLiteral("1：INFO区支持IAP功能"), 11, 7);
    // 0xE1 is bit 0 (address bit 8) and bits 5..7 (the three IAP switches).
    closing_mask(11, 0xE1);
    set_byte(12, 0x00);
    set_byte(13, 0x00);
    targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："), slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    // findChild finds only controls already created, so this follows every pair; each name is the
    // first control of one pair group.
    two_columns({"ENCR_0", "RSTEN_0", "SPDS_0", "DRVS_0", "SMTVS_0"});
    policy_.placement = Placement::ScreenOnShow;
}

// 8 MHz at FHOSC/2 needs more than the lowest LVR voltage.
void Form0336::checks(Checks& c) {
    // All three tests need exact indices; any other result, a negative one included, passes
    // without an error.
    if (taken(*HIRCFS) == 0 && taken(*FCPUS) == 0 && taken(*VLVRS) == 2)
        c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
}

} // namespace optdlg::w553
