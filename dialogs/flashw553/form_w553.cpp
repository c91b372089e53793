/*
 * Builds one form for four flash dialogs, choosing items, texts, fixed bytes and the CO4 group
 * from the Variant while writing CO0..CO15 in order. Only EightLvr gets the PTIME and ETIME trim
 * edits, placed in CO10 and CO12 through five_bits; the other two variants write fixed values
 * there instead. checks then tests the divider item against the LVR item, and only for the two
 * four-item variants.
 */
#include "dialogs/flashw553/form_w553.h"

#include <QGroupBox>

namespace optdlg::w553 {

using namespace flash;

namespace {

// CO10 / CO12 trims: the field takes the low five bits of the value.
HexField::Place five_bits(int byte) {
    // The value is ANDed in, so only bits 4..0 can change and only from 1 to 0.
    return [byte](std::array<uint8_t, 64>& o, uint32_t v) {
        // Example: v = 0x0A on 0xFF gives 0xFF & (0x0A | 0xE0) = 0xEA, bits 7..5 untouched.
        o[static_cast<size_t>(byte)] &= static_cast<uint8_t>((v & 0xFF) | ~0x1Fu);
    };
}

} // namespace

FormW553::FormW553(const char* class_name, Model model, Variant variant)
    : W553Base(class_name, model), variant_(variant) {
    // FourLvr is the case where both flags are false.
    const bool eight = variant == Variant::EightLvr;
    const bool short_lvr = variant == Variant::FourShortLvr;

    // CO0
    const QString lvr = QStringLiteral("低压复位电压选择位：");
    // EightLvr writes 0..7 to CO0 bits 2..0; the two four-item lists write 1, 2, 5 and 7, so item
    // 2 writes 101 (2.7V) and only the texts differ.
    if (eight)
        LVRVS = &itemList("LVRVS",
                          {QStringLiteral("000：LVR关闭；"), QStringLiteral("001：1.8V；"), QStringLiteral("010：2.0V；"),
                           QStringLiteral("011：2.2V；"), QStringLiteral("100：2.4V；"), QStringLiteral("101：2.7V；"),
                           QStringLiteral("110：3.0V；"), QStringLiteral("111：3.2V；")},
                          lvr, lock_slot(8), numbered(0, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7}));
    else if (short_lvr)
        LVRVS = &itemList("LVRVS", {"1.8V", "2.0V", "2.7V", "3.2V"}, lvr, lock_slot(8), numbered(0, 2, 0, {1, 2, 5, 7}));
    else
        LVRVS = &itemList("LVRVS",
                          {QStringLiteral("001：1.8V"), QStringLiteral("010：2.0V"), QStringLiteral("101：2.7V"),
                           QStringLiteral("111：3.2V")},
                          lvr, lock_slot(8), numbered(0, 2, 0, {1, 2, 5, 7}));
    pair(QStringLiteral("系统复位后初始工作模式选择"), lock_slot(9), "CLKSET_0", "CLKSET_1",
         QStringLiteral("系统复位后为高速模式"), QStringLiteral("系统复位后为低速模式"), 0, 3);
    pair(QStringLiteral("端口施密特阈值选择："), slot(&WorkingState::ofreq_message), "SMTVS_0", "SMTVS_1",
         "2.0V / 0.8V", "0.8VDD / 0.2VDD", 0, 4);
    pair(QStringLiteral("WDT模式设置"), lock_slot(6), "WDTM_0", "WDTM_1", QStringLiteral("WDT始终关闭"),
         QStringLiteral("WDT始终开启"), 0, 5);
    // The second text differs for the short-LVR variant; the bit, CO0 bit 6, does not.
    pair(QStringLiteral("RST外部复位设置"), lock_slot(11), "RSTEN_0", "RSTEN_1", QStringLiteral("P13为输入/输出脚"),
         short_lvr ? QStringLiteral("P13为外部复位脚") : QStringLiteral("P13用作复位脚"), 0, 6);
    pair(QStringLiteral("代码加密选项"), lock_slot(12), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), 0, 7);
    // CO1
    set_byte(1, 0x00);
    // CO2
    FCPUS = &itemList("FCPUS",
                      {"FCPU=FHOSC/64", "FCPU=FHOSC/32", "FCPU=FHOSC/16", "FCPU=FHOSC/8", "FCPU=FHOSC/4",
                       "FCPU=FHOSC/2"},
                      QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(15), numbered(2, 2, 0, {2, 3, 4, 5, 6, 7}),
                      !short_lvr);
    // FCPUS above writes 2..7 for its six items, so item 5 (FHOSC/2) writes 111; the short-LVR
    // variant passes false and gets no fallback.
    pair(QStringLiteral("芯片模式选择"), lock_slot(14), "MCUSEL_0", "MCUSEL_1", QStringLiteral("C编译模式"),
         QStringLiteral("汇编模式"), 2, 3);
    // Values 0..3 go to CO2 bits 5..4 in list order, which is not ascending time.
    itemList("WDTT", {"TWDT=72ms", "TWDT=288ms", "TWDT=4.5ms", "TWDT=18ms"},
             QStringLiteral("WDT溢出时间选择（无预分频）"), lock_slot(7), numbered(2, 5, 4, {0, 1, 2, 3}));
    pair(QStringLiteral("输入端口施密特功能设置："), page_slot(7), "SMTEN_0", "SMTEN_1",
         short_lvr ? QStringLiteral("输入SMT功能无效") : QStringLiteral("输入SMT功能关闭"),
         short_lvr ? QStringLiteral("输入SMT功能有效") : QStringLiteral("输入SMT功能开启"), 2, 6);
    pair(QStringLiteral("端口驱动拉电流选择："), lock_slot(13), "IOHS_0", "IOHS_1",
         short_lvr ? QStringLiteral("源电流限流输出") : QStringLiteral("限流驱动（Ioh=3mA）"),
         short_lvr ? QStringLiteral("源电流正常输出") : QStringLiteral("正常驱动（Ioh=12mA）"), 2, 7);
    // CO3
    set_byte(3, 0x00);
    // CO4
    if (eight) {
        pair(QStringLiteral("编程模式进入选择"), lock_slot(10), "DBGPIN_0", "DBGPIN_1",
             QStringLiteral("0：只在上电复位时可进入编程模式，PCK/PDT只在编程模式下有效"),
             QStringLiteral("1：任意时刻可进入编程模式，PCK/PDT功能一直有效"), 4, 0);
        // 0x01 is CO4 bit 0, the only field of CO4 in this variant.
        closing_mask(4, 0x01);
    } else if (short_lvr) {
        pair(QStringLiteral("PWM1端口复用选择："), page_slot(12), "PWM10PS_0", "PWM10PS_1",
             QStringLiteral("PWM1A/PWM1B/PWM1C/PWM1D 复用于 P16/P01/P00/P17"),
             QStringLiteral("PWM1A/PWM1B/PWM1C/PWM1D 复用于 P12/P11/P10/P15"), 4, 2);
        // 0x04 is CO4 bit 2, the PWM1 pair's bit.
        closing_mask(4, 0x04);
    } else {
        // Without a CO4 field, FourLvr writes the whole byte as 0x00.
        set_byte(4, 0x00);
    }
    // CO5
    set_byte(5, 0x00);
    // CO6 .. CO9 (the eight-LVR variant leaves them at 0xFF)
    if (!eight) {
        // The two four-item variants fix CO6..CO9 to 0xFF, 0x00, 0x1F and 0x00.
        set_byte(6, 0xFF);
        set_byte(7, 0x00);
        set_byte(8, 0x1F);
        set_byte(9, 0x00);
    }
    // CO10 .. CO13
    QWidget* trims = eight ? group(QString(), "TRIMS", 3) : nullptr;
    if (eight) {
        // PTIME starts from the text "FF" and ANDs its low five bits into CO10.
        hexTrim(trims, "PTIME", "PTIME", QStringLiteral(" H （BIT[4:0]）"), "FF", page_slot(10), five_bits(10));
        // 0x1F is the five bits five_bits can change.
        closing_mask(10, 0x1F);
    } else {
        // Without trims, CO10 is 0x0B and CO12 below is 0x13.
        set_byte(10, 0x0B);
    }
    set_byte(11, 0x00);
    if (eight) {
        hexTrim(trims, "ETIME", "ETIME", QStringLiteral(" H （BIT[4:0]）"), "FF", page_slot(11), five_bits(12));
        closing_mask(12, 0x1F);
    } else {
        set_byte(12, 0x13);
    }
    set_byte(13, 0x00);
    // CO14, CO15
    if (short_lvr) {
        // Only FourShortLvr writes CO14 and CO15.
        set_byte(14, 0xFF);
        set_byte(15, 0x3F);
    }
    targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："), slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    // The short-LVR variant is placed on the screen on show; the others keep their designed
    // placement.
    policy_.placement = short_lvr ? Placement::ScreenOnShow : Placement::Designed;
}

// The divider against the LVR voltage, on what OK has just written: a list left
// without an item counts as the item whose bits it wrote, and a divider list without
// a fallback (short LVR items) keeps the bits 111 of FCPU=FHOSC/2.
void FormW553::checks(Checks& c) {
    // The eight-item list includes an off item, and no combination is tested for it.
    if (variant_ == Variant::EightLvr) return;
    // FCPUS indices 0..5 are FHOSC/64 down to FHOSC/2; a negative result becomes 5, matching the
    // 111 a list without a fallback keeps.
    int cpu = taken(*FCPUS);
    if (cpu < 0) cpu = 5;
    const int lvr = taken(*LVRVS);
    // lvr 0 is 1.8V and 1 is 2.0V. Example: FHOSC/4 (4) with 1.8V gives the 2.0V error, FHOSC/2
    // (5) with 2.0V the 2.7V error; a negative lvr passes.
    if ((cpu == 3 || cpu == 4) && lvr == 0)
        c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
    else if (cpu == 5 && (lvr == 0 || lvr == 1))
        c.error("错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册");
}

} // namespace optdlg::eight
