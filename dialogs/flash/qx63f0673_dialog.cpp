/*
 * Builds the option form shared by QX63F0673 and QX63F0673B, and defines the QX63F0673 dialog on
 * it. The constructor adds each field in the order OK encodes them, byte by byte from CO2 to CO5.
 * Each field names its slot, its byte and its bit position. Any bits no field owns are forced to
 * zero with clear_bits. checks then rejects LVR voltages that are too low for the chosen CPU
 * divider.
 */
#include "dialogs/flash/qx63f0673_dialog.h"

TfrmCfgQX63F0673* frmCfgQX63F0673 = nullptr;

namespace optdlg {

using namespace flash;

Form0673::Form0673(const char* class_name, Model model) : FlashForm(class_name, model) {
    policy_.typed_lists = true;  // the lists may be typed over: no item is then selected
    // These two texts are shared by both programming-port pairs, PCK0/PDT0 and PCK1/PDT1, further
    // down.
    const QString pin0 = QStringLiteral("0：端口在复位时固定为编程端口，复位完成后固定为通用端口");
    const QString pin1 = QStringLiteral("1：可通过寄存器位将端口切换为编程端口或通用端口");
    // Fields in the order OK encodes them.
    set_byte(0, 0x00);
    // CO0 and CO1 are written as zero bytes ahead of the CO2 fields, so the later byte numbers
    // keep their places.
    set_byte(1, 0x00);
    // CO2:
    wdtm(QStringLiteral("WDT模式设置"), lock_slot(5),
         {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在运行模式下开启，在低功耗模式下关闭"),
          QStringLiteral("WDT始终开启")},
         2, 0);
    // RSTEN takes bit 2 of CO2. The WDT mode field before it starts at bit 0, since its three
    // choices need two bits.
    pair(QStringLiteral("RST 外部复位端口设置"), lock_slot(6), "RSTEN_0", "RSTEN_1", QStringLiteral("P20 为输入/输出脚"),
         QStringLiteral("P20 为外部复位脚"), 2, 2);
    // Bit 3 of CO2 belongs to no field, so it is forced to 0. With it, bits 1..0 (WDT mode), 2
    // (RSTEN), 6..4 (VLVRS) and 7 (LVRMD) fill the whole byte.
    clear_bits(2, 0x08);
    // These are the bit patterns of the three LVR items in bits 6..4. The slot stores each pattern
    // plus one: for example 2.0V is pattern 110, which is 6, so its slot is "7".
    const std::vector<int> lvr{4, 6, 7};
    VLVRS = choiceList("VLVRS", {QStringLiteral("100：2.7V"), QStringLiteral("110：2.0V"), QStringLiteral("111：1.8V")},
                       QStringLiteral("LVR复位电压选择："), lock_slot(7), numbered(2, 6, 4, lvr, pattern_plus_one(lvr)),
                       2, -1);
    pair(QStringLiteral("LVR 模式设置"), lock_slot(8), "LVRMD_0", "LVRMD_1",
         QStringLiteral("0：LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("1：LVR始终开启"), 2, 7);
    // CO3:
    const std::vector<int> wdt{2, 4, 6, 7};
    WDTT = choiceList("WDTT",
                      {QStringLiteral("010：1024ms"), QStringLiteral("100：256ms"), QStringLiteral("110：64ms"),
                       QStringLiteral("111：16ms")},
                      QStringLiteral("WDT溢出时间选择："), lock_slot(9), numbered(3, 2, 0, wdt, pattern_plus_one(wdt)), 3,
                      -1);
    pair(QStringLiteral("代码加密选项"), lock_slot(10), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), 3, 5);
    // Bits 7, 6, 4 and 3 are cleared. That leaves bits 2..0 for WDTT and bit 5 for ENCR.
    clear_bits(3, 0xD8);
    // CO4:
    const std::vector<int> cpu{2, 3, 4, 5, 6};
    // FCPUS uses patterns 010..110 in bits 2..0 of CO4, also stored as the pattern plus one. The
    // 4, 4 pair points at FHOSC/4, the last item, on show and on OK.
    FCPUS = choiceList("FCPUS",
                       {QStringLiteral("010：FCPU=FHOSC/64"), QStringLiteral("011：FCPU=FHOSC/32"),
                        QStringLiteral("100：FCPU=FHOSC/16"), QStringLiteral("101：FCPU=FHOSC/8"),
                        QStringLiteral("110：FCPU=FHOSC/4")},
                       QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(11),
                       numbered(4, 2, 0, cpu, pattern_plus_one(cpu)), 4, 4);
    pair(QStringLiteral("端口施密特阈值选择"), lock_slot(12), "SMTVS_0", "SMTVS_1", "2.0V/0.8V", "0.8VDD/0.2VDD", 4, 3);
    pair(QStringLiteral("端口输出驱动电流选择"), lock_slot(13), "DVRSB_0", "DVRSB_1", QStringLiteral("0：增强驱动输出"),
         QStringLiteral("1：正常驱动输出"), 4, 4);
    pair(QStringLiteral("PCK0/PDT0编程端口设置："), lock_slot(14), "DBGPIN0_0", "DBGPIN0_1", pin0, pin1, 4, 5);
    pair(QStringLiteral("PCK1/PDT1编程端口设置："), lock_slot(15), "DBGPIN1_0", "DBGPIN1_1", pin0, pin1, 4, 6);
    pair(QStringLiteral("端口输出驱动管开关速度选择"), page_slot(0), "SPDS_0", "SPDS_1", QStringLiteral("0：低速输出"),
         QStringLiteral("1：高速输出"), 4, 7);
    // CO5:
    pair(QStringLiteral("OP0/OP1使能设置"), page_slot(2), "OPAEN_0", "OPAEN_1",
         QStringLiteral("0：OP0/OP1是否开启由寄存器位OP0EN/OP1EN控制"),
         QStringLiteral("1：OP0/OP1始终开启，寄存器位OP0EN/OP1EN无效"), 5, 1);
    // Every bit of CO5 except bit 1, which OPAEN owns, is cleared.
    clear_bits(5, 0xFD);
    // The burn-mode list is not a bit field. Its slot is the freq_message member of WorkingState,
    // not a lock or page slot.
    MTP_MODE = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："),
                          slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
}

void Form0673::checks(Checks& c) {
    // FCPUS indexes 2 and 3 are FHOSC/16 and /8. For these, only VLVRS index 2 (1.8V) is rejected.
    // Indexes 0 and 1 (/64 and /32) are not checked.
    if (shows(FCPUS, {2, 3})) {
        if (shows(VLVRS, {2})) c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
    } else if (shows(FCPUS, {4}) && shows(VLVRS, {1, 2})) {
        c.error("错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册");
    }
}

} // namespace optdlg

// The QX63F0673 dialog is the shared form with its own class name and model.
TfrmCfgQX63F0673::TfrmCfgQX63F0673() : Form0673("TfrmCfgQX63F0673", Model::QX63F0673) {}
