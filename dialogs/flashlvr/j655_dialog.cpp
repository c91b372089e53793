/*
 * Builds the J655 dialog on LvrForm. The constructor lays out fields byte by byte from CO0 to
 * CO29, and ties each field to a slot and to bit positions of one byte. Bits that no field owns
 * are closed with clear_bits, set_byte or fixedBytes. The finished groups are then sorted into
 * named pages. The local bitPair, patterned and upto build the radio pairs, item labels and value
 * lists that the numbered choices use. hirccal_value splits the HIRCCAL text into its nine bits.
 */
#include "dialogs/flashlvr/j655_dialog.h"

#include <QGroupBox>

TfrmCfgJ655* frmCfgJ655 = nullptr;

using namespace optdlg;
using namespace optdlg::flash;
using namespace optdlg::flashlvr;

namespace optdlg::flashlvr {

// Example: "1AB" gives low "AB" and high "1", so 0x1AB. "AB" takes its high bit from "A", whose
// bit 0 is 0, giving 0x0AB. "12AB" uses only "2" and "AB", giving 0x0AB.
uint32_t hirccal_value(const std::string& text) {
    const size_t n = text.size();
    const std::string low = n >= 2 ? text.substr(n - 2) : text;
    const std::string high = n >= 3 ? text.substr(n - 3, 1) : text.substr(0, n > 0 ? 1 : 0);
    return (trim_value(high) & 1u) << 8 | (trim_value(low) & 0xFFu);
}

} // namespace optdlg::flashlvr

namespace {

// "<pattern>：<text>" items, the pattern the item's number in `digits` binary digits.
QStringList patterned(const QStringList& texts, int digits) {
    // Example with 2 digits: the four HIRC texts become "00：FHIRC=8MHz" through "11：FHIRC=1MHz".
    QStringList out;
    for (int i = 0; i < texts.size(); ++i) out << binary(i, digits) + QStringLiteral("：") + texts[i];
    return out;
}

// Gives the values 0..count-1, one per item, so item i writes i.
std::vector<int> upto(int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(i);
    return v;
}

} // namespace

void TfrmCfgJ655::bitPair(const QString& title, SlotRef slot, const char* name0, const char* name1,
                          const QString& text0, const QString& text1, int byte, int bit) {
    // Short pairs side by side, so that the many groups of this form fit on screen.
    QGroupBox* box = group(title, nullptr, text0.size() + text1.size() <= 24 ? 2 : 1);
    // The function is written as optdlg::bit because the parameter named bit hides it here. Choice
    // "1" writes 0 and choice "2" writes 1 at bit `bit` of `byte`.
    radioGroup(box, std::move(slot), {name0, name1}, {QStringLiteral("0：") + text0, QStringLiteral("1：") + text1},
               {{"1", {optdlg::bit(byte, bit, 0)}}, {"2", {optdlg::bit(byte, bit, 1)}}}, 1, 1);
}

TfrmCfgJ655::TfrmCfgJ655() : LvrForm("TfrmCfgJ655", Model::J655) {
    policy_.typed_lists = true;  // the lists may be typed over: no item is then selected
    const QString check = QStringLiteral("校验"), no_check = QStringLiteral("不校验");
    const QString off = QStringLiteral("关闭"), on = QStringLiteral("使能");
    // Fields in the order OK encodes them. CO0, CO1:
    bitPair(QStringLiteral("COPTBIT校验选择 "), lock_slot(0), "COPTVS_0", "COPTVS_1", check, no_check, 0, 0);
    bitPair(QStringLiteral("UOPTBIT校验选择"), lock_slot(1), "UOPTVS_0", "UOPTVS_1", check, no_check, 0, 1);
    bitPair(QStringLiteral("DOPTBIT校验选择"), lock_slot(2), "DOPTVS_0", "DOPTVS_1", check, no_check, 0, 2);
    clear_bits(0, 0xF8);
    set_byte(1, 0x00);
    // CO2..CO5:
    bitPair(QStringLiteral("FLASH容量选择"), lock_slot(3), "PAGE_0", "PAGE_1", QStringLiteral("8K * 16-16bit"),
            QStringLiteral("4K * 16-16bit"), 2, 0);
    bitPair(QStringLiteral("配置字修改方式选择"), lock_slot(4), "OPTION_0", "OPTION_1", QStringLiteral("配置字不可程序修改"),
            QStringLiteral("配置字可程序修改"), 2, 1);
    bitPair(QStringLiteral("端口滤波选择"), lock_slot(5), "IOFIL_0", "IOFIL_1", QStringLiteral("滤波"),
            QStringLiteral("不滤波"), 2, 2);
    bitPair(QStringLiteral("读端口选择"), lock_slot(6), "IORD_0", "IORD_1", QStringLiteral("读寄存器"),
            QStringLiteral("读端口"), 2, 3);
    bitPair(QStringLiteral("SWD PAD输入的用户功能屏蔽"), lock_slot(7), "SWDMASK_0", "SWDMASK_1",
            QStringLiteral("用作SWD通讯口的PAD，其用户输入被锁定为0"), QStringLiteral("不作屏蔽"), 2, 4);
    clear_bits(2, 0xE0);
    fixedBytes(3, {0x00, 0x00, 0x00});
    // CO6, CO7 (lock9 is not used):
    encryption(lock_slot(8), 6, 0);
    debugPins(lock_slot(10), lock_slot(11), 6, 2);
    resetPin(lock_slot(12), QStringLiteral("P02"), 6, 4);
    wdtMode(lock_slot(13), QStringLiteral("WDT低功耗模式下关闭"), 6, 5);
    clear_bits(6, 0x02);
    WDTT = wdtTimes(lock_slot(14), 6);
    // CO7 layout: WDTT is bits 1..0, SPDS bit 2, SMTVS bit 4 and HIRCFS bits 6..5, and the mask
    // 0x88 covers bits 3 and 7.
    bitPair(QStringLiteral("端口输出驱动管开关速度选择"), lock_slot(15), "SPDS_0", "SPDS_1", QStringLiteral("低速输出"),
            QStringLiteral("高速输出"), 7, 2);
    // Slots come from the lock, page, info and temp families, and in this form each index is used
    // once per family.
    bitPair(QStringLiteral("端口施密特阈值选择"), page_slot(1), "SMTVS_0", "SMTVS_1", QStringLiteral("2.0V/0.8V"),
            QStringLiteral("0.8VDD/0.2VDD"), 7, 4);
    HIRCFS = choiceList("HIRCFS",
                        patterned({QStringLiteral("FHIRC=8MHz"), QStringLiteral("FHIRC=4MHz"),
                                   QStringLiteral("FHIRC=2MHz"), QStringLiteral("FHIRC=1MHz")},
                                  2),
                        QStringLiteral("HIRC 振荡频率选择"), page_slot(5), numbered(7, 6, 5, upto(4)), 3, 3);
    clear_bits(7, 0x88);
    // CO8:
    FCPUS = choiceList("FCPUS", divider_items(QStringLiteral("FCPU=FHOSC/"), 0, 8, 3),
                       QStringLiteral("高频时钟下Fsys分频选择："), page_slot(2), numbered(8, 2, 0, upto(8)), 7, 7);
    // CO8 layout: FCPUS is bits 2..0, with items "000：FCPU=FHOSC/2" through "111：FCPU=FHOSC/256".
    // The LVR mode is bit 3, LVRVS is bits 6..4, and the mask 0x80 covers bit 7.
    lvrMode(page_slot(3), 8, 3);
    new_lists_group();  // the voltage lists apart from the clock lists
    LVRVS = choiceList("LVRVS",
                       patterned({QStringLiteral("LVR关闭（POR电压=1.5V）"), QStringLiteral("LVR电压=3.2V"),
                                  QStringLiteral("LVR电压=3.0V"), QStringLiteral("LVR电压=2.7V"),
                                  QStringLiteral("LVR电压=2.4V"), QStringLiteral("LVR电压=2.2V"),
                                  QStringLiteral("LVR电压=2.0V"), QStringLiteral("LVR电压=1.8V")},
                                 3),
                       QStringLiteral("LVR复位电压选择："), page_slot(4), numbered(8, 6, 4, upto(8)), 7, 7);
    clear_bits(8, 0x80);
    // CO9: DLVR 1.86V down to 1.30V in steps of 0.04V after "off".
    QStringList dlvr{QStringLiteral("DLVR关闭")};
    // The voltages come from integer hundredths, 190 − 4i, so each label formats to exactly two
    // decimals; patterned then prefixes them from "0001" up to "1111".
    for (int i = 1; i < 16; ++i)
        dlvr << QStringLiteral("DLVR电压=") + QString::number((190 - 4 * i) / 100.0, 'f', 2) + QStringLiteral("V");
    // CO9 layout: DLVRVS is bits 3..0, LDOVS is bits 5..4 and the mask 0xC0 covers bits 7..6; CO10
    // and CO11 are fixed at 0.
    DLVRVS = choiceList("DLVRVS", patterned(dlvr, 4), QStringLiteral("DLVR复位电压选择"), info_slot(14),
                        numbered(9, 3, 0, upto(16)), 15, 15);
    LDOVS = choiceList("LDOVS",
                       patterned({QStringLiteral("1.7V"), QStringLiteral("1.8V"), QStringLiteral("2.0V"),
                                  QStringLiteral("2.4V")},
                                 2),
                       QStringLiteral("PMU LDO电压选择位"), info_slot(0), numbered(9, 5, 4, upto(4)), 3, 3);
    clear_bits(9, 0xC0);
    fixedBytes(10, {0x00, 0x00});
    // CO12, CO13:
    QStringList vouts = patterned({QStringLiteral("不输出"), QStringLiteral("PMU BG"), QStringLiteral("PMU LDO"),
                                   QStringLiteral("ADC VREF"), QStringLiteral("ADC V2V"), QStringLiteral("TSVO"),
                                   QStringLiteral("CMP VREF（DAC0VREF配置）"), QStringLiteral("DISC")},
                                  4);
    // The ninth item has no binary prefix. It writes 15 into CO12 bits 3..0, the last value given
    // to numbered, while the first eight write 0..7.
    vouts << QStringLiteral("其他：不输出");
    new_lists_group();  // the analog lists apart from the voltage lists
    VOUTS = choiceList("VOUTS", vouts, QStringLiteral("模拟电压输出选择"), page_slot(10),
                       numbered(12, 3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 15}), 8, 8);
    clear_bits(12, 0xF0);
    // CO13 layout: DIGLDOEN is bit 0 and STBLDO is bit 1, with bits 7..2 under the mask 0xFC.
    bitPair(QStringLiteral("数字LDO模式选择位"), page_slot(11), "DIGLDOEN_0", "DIGLDOEN_1", QStringLiteral("永远关闭数字LDO"),
            QStringLiteral("高频运行时开启数字LDO"), 13, 0);
    bitPair(QStringLiteral("HIRC振荡等待时间选择位"), temp_slot(0), "STBLDO_0", "STBLDO_1", QStringLiteral("16us"),
            QStringLiteral("128us"), 13, 1);
    clear_bits(13, 0xFC);
    // CO14..CO19: trims.
    QGroupBox* trims = group(QString(), nullptr, 2);
    const QString ff = QStringLiteral("FF"), f = QStringLiteral("F");
    trim(trims, "PTIME", ff, QStringLiteral(" H （BIT[4:0]）"), page_slot(12), 14, 0x1F);
    trim(trims, "ETIME", ff, QStringLiteral(" H （BIT[12:8]）"), page_slot(13), 15, 0x1F);
    // HIRCCAL spans two bytes, and its parse never rejects a text. CO16 gets value bits 7..0, and
    // CO17 keeps only its current bit 0 ANDed with value bit 8, with all other bits becoming 0.
    // Example: with CO17 at 0xFF, value 0x1AB gives CO16 0xAB and CO17 0x01, and value 0x0AB gives
    // CO17 0x00.
    trim(trims, "HIRCCAL", QStringLiteral("FFF"), QStringLiteral(" H （BIT[8:0]）"), page_slot(14),
                   [](const std::string& text, uint32_t& value, Checks&) {
                       value = hirccal_value(text);
                       return true;
                   },
                   [](std::array<uint8_t, 64>& option, uint32_t value) {
                       option[16] = static_cast<uint8_t>(value & 0xFF);
                       option[17] = static_cast<uint8_t>(option[17] & ((value >> 8) | 0xFE) & 0x01);
                   });
    trim(trims, "LVRCAL", f, QStringLiteral(" H （BIT[3:0]）"), page_slot(15), 18, 0x0F);
    trim(trims, "DISCICAL", ff, QStringLiteral(" H （BIT[14:8]）"), info_slot(15), 19, 0x7F);
    // CO20, CO21:
    bitPair(QStringLiteral("ADC电荷泵使能位"), info_slot(1), "CPEN_0", "CPEN_1", off, on, 20, 2);
    bitPair(QStringLiteral("温度传感器斩波使能位"), info_slot(2), "TSCHPEN_0", "TSCHPEN_1", off, on, 20, 3);
    bitPair(QStringLiteral("温度传感器元件匹配使能位"), info_slot(3), "TSDEMEN_0", "TSDEMEN_1", off, on, 20, 4);
    TSCHPCKS = choiceList("TSCHPCKS",
                          patterned({QStringLiteral("8M/2"), QStringLiteral("8M/4"), QStringLiteral("8M/8"),
                                     QStringLiteral("8M/16")},
                                    2),
                          QStringLiteral("温度传感器斩波分频选择位"), info_slot(4), numbered(20, 6, 5, upto(4)), 3, 3);
    bitPair(QStringLiteral("DISCO模拟口使能位"), info_slot(5), "DISCOAEN_0", "DISCOAEN_1", off, on, 20, 7);
    clear_bits(20, 0x03);
    set_byte(21, 0x00);
    // CO22..CO29:
    trim(trims, "ADVCAL", ff, QStringLiteral(" H （BIT[6:0]）"), info_slot(6), 22, 0x7F);
    trim(trims, "CPVCAL", ff, QStringLiteral(" H （BIT[14:8]）"), info_slot(7), 23, 0x7F);
    SCCIBNS = choiceList("SCCIBNS",
                         patterned({QStringLiteral("25uA"), QStringLiteral("75u(25u+50uA)"),
                                    QStringLiteral("125u(25u+100uA)"), QStringLiteral("175u(25u+50u+100uA)")},
                                   2),
                         QStringLiteral("SCC IBN电流选择位"), info_slot(8), numbered(24, 1, 0, upto(4)), 3, 3);
    clear_bits(24, 0xFC);
    trim(trims, "LDOCAL", f, QStringLiteral(" H （BIT[11:8]）"), info_slot(9), 25, 0x0F);
    trim(trims, "LIRCCAL", ff, QStringLiteral(" H （BIT[7:0]）"), info_slot(10), 26, 0xFF);
    trim(trims, "TSVCAL", ff, QStringLiteral(" H （BIT[15:8]）"), info_slot(11), 27, 0xFF);
    trim(trims, "SCCICAL", ff, QStringLiteral(" H （BIT[4:0]）"), info_slot(12), 28, 0x1F);
    trim(trims, "TSBASE", ff, QStringLiteral(" H （BIT[15:8]）"), info_slot(13), 29, 0xFF);
    // The program target after the last trim.
    new_lists_group();
    // The target list uses the working state's freq_message slot rather than a lock, page or info
    // slot, and the buttons follow it.
    MTP_MODE = targetAndButtons();

    // Too many groups for one screen: the pages by what they hold.
    page(QStringLiteral("存储与加密"),
         {"COPTVS_0", "UOPTVS_0", "DOPTVS_0", "PAGE_0", "OPTION_0", "ENCR_0", "MTP_MODE"});
    // Pages refer to fields by the object names the helpers gave them: RSTEN_0 from resetPin,
    // DBGPIN0_0 and DBGPIN1_0 from debugPins, and LVRMD_0 from lvrMode.
    page(QStringLiteral("端口"),
         {"IOFIL_0", "IORD_0", "SWDMASK_0", "DBGPIN0_0", "DBGPIN1_0", "RSTEN_0", "SPDS_0", "SMTVS_0"});
    page(QStringLiteral("时钟与看门狗"), {"WDTM_00", "WDTT", "HIRCFS", "FCPUS", "STBLDO_0"});
    page(QStringLiteral("电源与复位"), {"LVRMD_0", "LVRVS", "DLVRVS", "LDOVS", "DIGLDOEN_0"});
    page(QStringLiteral("模拟"), {"VOUTS", "TSCHPCKS", "SCCIBNS", "CPEN_0", "TSCHPEN_0", "TSDEMEN_0", "DISCOAEN_0"});
    page(QStringLiteral("修调"), {"PTIME"});
}
