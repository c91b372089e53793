/*
 * Builds the QX63P0533 dialog on MtpForm, with fields added in OK's encode order. Byte 0 takes the
 * programming count and the pass counter. Watchdog and clock settings go through byte 2, and the
 * source, LVR and encryption go to byte 3. Drive strength and FAS use bytes 6 and 7, and the OTP
 * low-power switch uses byte 7. The clock, LVR and FAS lists share one untitled group.
 */
#include "dialogs/mtp/qx63p0533_dialog.h"

#include <QGroupBox>

TFrmCfgQX63P0533* FrmCfgQX63P0533 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

TFrmCfgQX63P0533::TFrmCfgQX63P0533() : MtpForm("TFrmCfgQX63P0533", Model::QX63P0533) {
    auto* page = group(QStringLiteral("PAGE select"));
    // The count code goes to bits 6..4 of byte 0: 011, 101 or 110.
    Page = listField(page, "Page", {QStringLiteral("1次"), QStringLiteral("2次"), QStringLiteral("4次(不支持check_sum)")},
                     {}, slot(&WorkingState::cw_message),
                     {{"1", {bits(0, 6, 4, 3)}}, {"2", {bits(0, 6, 4, 5)}}, {"3", {bits(0, 6, 4, 6)}}}, 2, 2);
    // Each later pass clears one more bit in bits 3..0 of byte 0: 0111, 0011, 0001, 0000. These
    // bits do not overlap the count bits above.
    Pages = listField(page, "Pages",
                      {QStringLiteral("第一次"), QStringLiteral("第二次"), QStringLiteral("第三次"), QStringLiteral("第四次")},
                      {}, slot(&WorkingState::lvr_message),
                      {{"1", {bits(0, 3, 0, 7)}}, {"2", {bits(0, 3, 0, 3)}}, {"3", {bits(0, 3, 0, 1)}},
                       {"4", {bits(0, 3, 0, 0)}}},
                      3, 3);
    auto* wdt = group(QStringLiteral("WDT 设置"));
    watchdog(wdt, 2, 1, 2);
    WDTSelect = listField(wdt, "WDTSelect", kWdtTimes, QStringLiteral("WDT时间选择："), slot(&WorkingState::Fs_message),
                          split_wdt_time(2, 3), 0, 0);
    auto* lists = group(QString());
    // Item i writes i into bits 6..4 of byte 2, leaving bit 7 for the reset-pin choice below.
    qx65p58clk = listField(lists, "qx65p58clk",
                           {"000:Fosc/2", "001:Fosc/4", "010:Fosc/8", "011:Fosc/16", "100:Fosc/32", "101:Fosc/64",
                            "110:Fosc/128", "111:Fosc/256"},
                           QStringLiteral("FCPU："), slot(&WorkingState::xt_message),
                           named(kClockSlots, [](int i) { return BitsList{bits(2, 6, 4, i)}; }), 7, 7);
    radioField(group(QStringLiteral("MCLRE 设置")), slot(&WorkingState::p12f_message),
               {"RadbQX65P58rstOn", "RadbQX65P58rstOff"}, {QStringLiteral("P07作为IO"), QStringLiteral("P07作为复位脚")},
               {{"ON", {bit(2, 7, 0)}}, {"OFF", {bit(2, 7, 1)}}}, 1, 1);
    radioField(group(QStringLiteral("FOSC")), slot(&WorkingState::freq_message), {"tbOSCM00", "tbOSCM01"},
               {QStringLiteral("低频为内部振荡器"), QStringLiteral("低频为外部32768Hz")},
               {{"1", {bit(3, 0, 0)}}, {"2", {bit(3, 0, 1)}}}, 1, 1);
    // The four-bit index is split across byte 3. Its top bit goes to bit 6 and its low three bits
    // to bits 4..2, so bits 0 and 7 stay free for the source and encryption fields. Example: item
    // 11 (1011, 1.6V) sets bit 6 and writes 3 into bits 4..2.
    BORSEL = listField(lists, "BORSEL",
                       {"0000:2.7V", "0001:2.6V", "0010:2.5V", "0011:2.4V", "0100:2.3V", "0101:2.2V", "0110:2.1V",
                        "0111:2.0V", "1000:1.9V", "1001:1.8V", "1010:1.7V", "1011:1.6V", "1100:1.5V", "1101:1.4V",
                        "1110:1.3V", "1111:1.2V"},
                       QStringLiteral("LVR复位电压选择："), slot(&WorkingState::lvrs_message),
                       named({"2.7v", "2.6v", "2.5v", "2.4v", "2.3v", "2.2v", "2.1v", "2.0v", "1.9v", "1.8v", "1.7v",
                              "1.6v", "1.5v", "1.4v", "1.3v", "1.2v"},
                             [](int i) { return BitsList{bit(3, 6, i >> 3), bits(3, 4, 2, i & 7)}; }),
                       15, 15);
    radioField(group(QStringLiteral("ENCR")), slot(&WorkingState::pw_message), {"RadbQX65P58prtOn", "RadbQX65P58prtOff"},
               {QStringLiteral("程序加密"), QStringLiteral("程序不加密")}, {{"ON", {bit(3, 7, 0)}}, {"OFF", {bit(3, 7, 1)}}},
               1, 1);
    // The default, "普通驱动", is the first radio.
    radioField(group(QStringLiteral("DRVS")), slot(&WorkingState::sec_message), {"tbDRVS0", "tbDRVS1"},
               {QStringLiteral("普通驱动"), QStringLiteral("加强驱动")}, {{"OFF", {bit(6, 2, 0)}}, {"ON", {bit(6, 2, 1)}}},
               0, 0);
    // FAS is encoded through fas_choices with the extra bits byte 6 bit 1 and byte 7 bit 5. The
    // default, item 5, is 455K.
    FAS = listField(lists, "FAS", {"000:16M", "001: 8M", "010: 4M", "011: 2M", "100: 1M", "101: 455K"},
                    QStringLiteral("FAS："), slot(&WorkingState::Fsys_message),
                    fas_choices(7, bit(6, 1, 1), bit(7, 5, 1)), 5, 5);
    // The OTP low-power switch is byte 7 bit 6.
    radioField(group(QStringLiteral("ROTP")), slot(&WorkingState::rotp_message), {"ROTP0", "ROTP1"},
               {QStringLiteral("OTP低功耗模式关闭"), QStringLiteral("OTP低功耗模式打开")},
               {{"1", {bit(7, 6, 0)}}, {"2", {bit(7, 6, 1)}}}, 1, 1);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
    // The width works out to 517.
    resize(697 - 180, 581);
}
