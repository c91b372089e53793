/*
 * Builds the QX63P0288 dialog from fields added one after another, and OK encodes them in that
 * order. Each radio or list field ties its widgets to one WorkingState slot. Each of its choices
 * pairs the text saved in that slot with the option-byte bits it writes. clear_step and
 * window_step add steps with no widgets of their own. The trailing number pair of each field names
 * the item shown by default. The constructor ends by naming the buttons and setting placement and
 * size.
 */
#include "dialogs/mtp/qx63p0288_dialog.h"

#include <QGroupBox>

TFrmCfgQX63P0288* FrmCfgQX63P0288 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

TFrmCfgQX63P0288::TFrmCfgQX63P0288() : MtpForm("TFrmCfgQX63P0288", Model::QX63P0288) {
    // The mode code goes to bits 2..0 of byte 0: OTP writes 5 (101), the first MTP pass 3 (011)
    // and the second pass 2 (010). The slot holds "1" to "3".
    radioField(group(QStringLiteral("MODE")), slot(&WorkingState::cw_message), {"rbMODE0", "rbMODE1", "rbMODE2"},
               {QStringLiteral("2K字节OTP模式"), QStringLiteral("1K字节MTP模式,第一次烧录"),
                QStringLiteral("1K字节MTP模式,第二次烧录")},
               {{"1", {bits(0, 2, 0, 5)}}, {"2", {bits(0, 2, 0, 3)}}, {"3", {bits(0, 2, 0, 2)}}}, 2, 2);
    // Added after the mode field. Masking byte 0 with 0xF7 clears only bit 3, next to the mode
    // bits.
    clear_step({{0, 0xF7}});
    auto* wdt = group(QStringLiteral("WDT 设置"));
    watchdog(wdt, 2, 1, 2);
    // Item i writes i into bits 4..2 of byte 2, so list order follows the three-bit code.
    WDTSelect = listField(wdt, "WDTSelect", kWdtTimes, QStringLiteral("WDT时间选择："), slot(&WorkingState::Fs_message),
                          counted(8, [](int i) { return BitsList{bits(2, 4, 2, i)}; }), 0, 0);
    auto* lists = group(QString());
    // The code in each label equals its index and is written to bits 7..5 of byte 2. Default item
    // 7 is Fosc/256 (111).
    qx65p58clk = listField(lists, "qx65p58clk",
                           {"000:Fosc/2", "001:Fosc/4", "010:Fosc/8", "011:Fosc/16", "100:Fosc/32", "101:Fosc/64",
                            "110:Fosc/128", "111:Fosc/256"},
                           QStringLiteral("FCPUS："), slot(&WorkingState::xt_message),
                           named(kClockSlots, [](int i) { return BitsList{bits(2, 7, 5, i)}; }), 7, 7);
    radioField(group(QStringLiteral("MCLRE 设置")), slot(&WorkingState::p12f_message),
               {"RadbQX65P58rstOn", "RadbQX65P58rstOff"}, {QStringLiteral("P14作为复位脚"), QStringLiteral("P14作为输入脚")},
               {{"ON", {bit(3, 0, 1)}}, {"OFF", {bit(3, 0, 0)}}}, 1, 1);
    // Codes 0001 to 0101 are not offered; the slot is the code + 1, so "2" to "6"
    // show the default item.
    const int codes[] = {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::vector<Choice> lvr;
    // Example: list item 1 is code 6 (0110), saved as "7" and written to bits 6..3 of byte 3. Item
    // 10 is code 15 (1111), the default.
    for (int c : codes) lvr.push_back({std::to_string(c + 1), {bits(3, 6, 3, c)}});
    BORSEL = listField(lists, "BORSEL",
                       {QStringLiteral("0000：LVR关闭（POR=2.1V）"), QStringLiteral("0110：LVR电压=2.2V"),
                        QStringLiteral("0111：LVR电压=2.4V"), QStringLiteral("1000：LVR电压=2.5V"),
                        QStringLiteral("1001：LVR电压=2.6V"), QStringLiteral("1010：LVR电压=2.7V"),
                        QStringLiteral("1011：LVR电压=2.8V"), QStringLiteral("1100：LVR电压=3.0V "),
                        QStringLiteral("1101：LVR电压=3.2V"), QStringLiteral("1110：LVR电压=3.6V"),
                        QStringLiteral("1111：LVR电压=3.8V")},
                       QStringLiteral("LVR复位电压选择："), slot(&WorkingState::lvrs_message), lvr, 10, 10);
    radioField(group(QStringLiteral("代码加密设置")), slot(&WorkingState::pw_message),
               {"RadbQX65P58prtOn", "RadbQX65P58prtOff"}, {QStringLiteral("代码加密"), QStringLiteral("代码不加密")},
               {{"ON", {bit(3, 7, 0)}}, {"OFF", {bit(3, 7, 1)}}}, 1, 1);
    auto* fas = group(QStringLiteral("内部高频振荡器频率选择"));
    // Index i goes to bits 2..0 of byte 7. Byte 5 bit 7 is set to 1 for 16M to 2M (i below 4) and
    // to 0 for 1M and 455K.
    FAS = listField(fas, "FAS",
                    {QStringLiteral("000：16M        "), QStringLiteral("001：8M          "),
                     QStringLiteral("010：4M        "), QStringLiteral("011：2M"), QStringLiteral("100：1M"),
                     QStringLiteral("101：455K")},
                    {}, slot(&WorkingState::Fsys_message),
                    counted(6, [](int i) { return BitsList{bits(7, 2, 0, i), bit(5, 7, i >= 4 ? 0 : 1)}; }), 5, 5);
    // Each Window holds a high, a low and a middle value, the middle being their average: 0x09B0
    // (2480) and 0x09D8 (2520) give 0x09C4 (2500). Index 5 or no selection (-1) falls to the last
    // window, 2257 to 2293.
    window_step(FAS, [](int i) {
        if (i == 0) return Window{0x09D8, 0x09B0, 0x09C4};
        if (i >= 1 && i <= 4) return Window{0x04EC, 0x04D8, 0x04E2};
        return Window{0x08F5, 0x08D1, 0x08E3};
    });
    // Speed and LVR sleep choices use bits 3 and 4 of byte 7, beside the FAS code in bits 2..0.
    radioField(group(QStringLiteral("IO口开启速度")), slot(&WorkingState::LCD_message), {"SPDS0", "SPDS1"},
               {QStringLiteral("正常开启"), QStringLiteral("低速开启")}, {{"1", {bit(7, 3, 0)}}, {"2", {bit(7, 3, 1)}}}, 1,
               1);
    radioField(group(QStringLiteral("LVR休眠模式选择")), slot(&WorkingState::osc_message), {"LVRPD0", "LVRPD1"},
               {QStringLiteral("休眠模式下不关闭LVR"), QStringLiteral("休眠模式下关闭LVR")},
               {{"1", {bit(7, 4, 0)}}, {"2", {bit(7, 4, 1)}}}, 1, 1);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
    // The width works out to 496.
    resize(596 - 100, 563);
}
