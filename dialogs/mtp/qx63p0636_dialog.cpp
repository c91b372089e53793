/*
 * Builds the QX63P0636 dialog on MtpForm, adding fields in the order OK encodes them. Byte 0 takes
 * the mode. A step then masks byte 1. Byte 8 takes the watchdog time and clock divider, and byte 9
 * the reset voltage and protection. Byte 10 takes the LVR shut-off and IO speed switches.
 */
#include "dialogs/mtp/qx63p0636_dialog.h"

#include <QGroupBox>

TfrmCfgQX63P0636* frmCfgQX63P0636 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

TfrmCfgQX63P0636::TfrmCfgQX63P0636() : MtpForm("TfrmCfgQX63P0636", Model::QX63P0636) {
    // Uses the same codes as QX63P0288 in bits 2..0 of byte 0: 5, 3 and 2.
    radioField(group(QStringLiteral("MODE")), slot(&WorkingState::cw_message), {"rbMODE0", "rbMODE1", "rbMODE2"},
               {QStringLiteral("8K OTP模式"), QStringLiteral("4K字节MTP模式,第一次烧录"),
                QStringLiteral("4K字节MTP模式,第二次烧录")},
               {{"1", {bits(0, 2, 0, 5)}}, {"2", {bits(0, 2, 0, 3)}}, {"3", {bits(0, 2, 0, 2)}}}, 2, 2);
    // 0xA5 (1010 0101) clears bits 6, 4, 3 and 1 of byte 1 whatever the other fields chose.
    clear_step({{1, 0xA5}});
    auto* wdt = group(QStringLiteral("WDT 设置"));
    watchdog(wdt, 8, 2, 2);
    // Item i goes to bits 4..2 of byte 8, and the divider uses bits 7..5 of the same byte.
    WDTSelect = listField(wdt, "WDTSelect", kWdtTimes, QStringLiteral("WDT时间选择："), slot(&WorkingState::Fs_message),
                          counted(8, [](int i) { return BitsList{bits(8, 4, 2, i)}; }), 0, 0);
    auto* lists = group(QString());
    // The labels start at Fosc/4, and index i writes code i, so 000 here is Fosc/4.
    qx65p58clk = listField(lists, "qx65p58clk",
                           {"000:Fosc/4", "001:Fosc/8", "010:Fosc/16", "011:Fosc/32", "100:Fosc/64", "101:Fosc/128",
                            "110:Fosc/256", "111:Fosc/512"},
                           QStringLiteral("时钟分频选择："), slot(&WorkingState::xt_message),
                           named(kClockSlots, [](int i) { return BitsList{bits(8, 7, 5, i)}; }), 7, 7);
    // Item i writes i into bits 6..3 of byte 9. Item 0 turns LVR off, and the default, 15, is
    // 4.2V.
    cbbVLVR = listField(lists, "cbbVLVR",
                        {QStringLiteral("0000:LVR关闭(POR电压=1.2V)"), QStringLiteral("0001:LVR电压=1.6V"),
                         QStringLiteral("0010:LVR电压=1.8V"), QStringLiteral("0011:LVR电压=2.0V"),
                         QStringLiteral("0100:LVR电压=2.2V"), QStringLiteral("0101:LVR电压=2.4V"),
                         QStringLiteral("0110:LVR电压=2.5V"), QStringLiteral("0111:LVR电压=2.6V"),
                         QStringLiteral("1000:LVR电压=2.7V"), QStringLiteral("1001:LVR电压=2.8V"),
                         QStringLiteral("1010:LVR电压=3.0V"), QStringLiteral("1011:LVR电压=3.2V"),
                         QStringLiteral("1100:LVR电压=3.6V"), QStringLiteral("1101:LVR电压=3.8V"),
                         QStringLiteral("1110:LVR电压=4.0V"), QStringLiteral("1111:LVR电压=4.2V")},
                        QStringLiteral("系统复位电压选择  :"), slot(&WorkingState::lvrs_message),
                        counted(16, [](int i) { return BitsList{bits(9, 6, 3, i)}; }), 15, 15);
    // In this model "ON" masks the protection (bit 1); the default protects.
    radioField(group(QStringLiteral("代码保护")), slot(&WorkingState::pw_message), {"rbCP0", "rbCP1"},
               {QStringLiteral("使能代码保护功能"), QStringLiteral("屏蔽代码保护功能")},
               {{"OFF", {bit(9, 7, 0)}}, {"ON", {bit(9, 7, 1)}}}, 0, 0);
    // The LVR shut-off is byte 10 bit 1, and the IO speed below is bit 2.
    radioField(group(QStringLiteral("LVR关闭选择")), slot(&WorkingState::lvr_message), {"LVRPDS0", "LVRPDS1"},
               {QStringLiteral("不关闭LVR"), QStringLiteral("关闭LVR")}, {{"1", {bit(10, 1, 0)}}, {"2", {bit(10, 1, 1)}}},
               1, 1);
    radioField(group(QStringLiteral("IO口开启速度")), slot(&WorkingState::p12f_message), {"SPDS0", "SPDS1"},
               {QStringLiteral("正常"), QStringLiteral("低速")}, {{"1", {bit(10, 2, 0)}}, {"2", {bit(10, 2, 1)}}}, 1, 1);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
    // The width works out to 504.
    resize(694 - 190, 485);
}
