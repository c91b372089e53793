/*
 * Builds the QX63P0383 dialog on MtpForm, adding fields in the order OK encodes them. Mode uses
 * byte 0, clock and reset use byte 4, and the low-frequency source uses byte 5. LVR and encryption
 * share byte 7, and the FAS choices also touch byte 8. The watchdog time is spread over bits
 * chosen by split_wdt_time. A window step then gives the calibration values for the chosen FAS
 * index.
 */
#include "dialogs/mtp/qx63p0383_dialog.h"

#include <QGroupBox>

TFrmCfgQX63P0383* FrmCfgQX63P0383 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

TFrmCfgQX63P0383::TFrmCfgQX63P0383() : MtpForm("TFrmCfgQX63P0383", Model::QX63P0383) {
    // The codes differ from QX63P0288: OTP writes 3, the first MTP pass 5 and the second pass 4
    // into bits 2..0 of byte 0.
    radioField(group(QStringLiteral("MODE")), slot(&WorkingState::pl_message), {"MODE0", "MODE1", "MODE2"},
               {QStringLiteral("4K字节OTP模式"), QStringLiteral("2K字节MTP模式，第一次烧录"),
                QStringLiteral("2K字节MTP模式，第二次烧录")},
               {{"1", {bits(0, 2, 0, 3)}}, {"2", {bits(0, 2, 0, 5)}}, {"3", {bits(0, 2, 0, 4)}}}, 2, 2);
    clear_step({{0, 0xF7}});
    // "OFF" and "OF" show their radios, anything else "始终开启看门狗".
    auto* wdt = group(QStringLiteral("WDT 设置"));
    watchdog(wdt, 4, 2, 2);
    WDTSelect = listField(wdt, "WDTSelect", kWdtTimes, QStringLiteral("WDT时间选择："), slot(&WorkingState::Fs_message),
                          split_wdt_time(4, 5), 0, 0);
    auto* lists = group(QString());
    // Item i writes i into bits 6..4 of byte 4. The default, 7, is Fosc/256.
    qx65p58clk = listField(lists, "qx65p58clk",
                           {"Fosc/2", "Fosc/4", "Fosc/8", "Fosc/16", "Fosc/32", "Fosc/64", "Fosc/128", "Fosc/256"},
                           QStringLiteral("FCPU"), slot(&WorkingState::xt_message),
                           named(kClockSlots, [](int i) { return BitsList{bits(4, 6, 4, i)}; }), 7, 7);
    radioField(group(QStringLiteral("MCLRE 设置")), slot(&WorkingState::p12f_message),
               {"RadbQX65P58rstOn", "RadbQX65P58rstOff"}, {QStringLiteral("不使能外部复位"), QStringLiteral("使能外部复位")},
               {{"ON", {bit(4, 7, 0)}}, {"OFF", {bit(4, 7, 1)}}}, 1, 1);
    radioField(group(QStringLiteral("FOSC")), slot(&WorkingState::freq_message), {"FOSC0", "FOSC1"},
               {QStringLiteral("内部高频+内部低频"), QStringLiteral("内部高频+外部低频32768")},
               {{"1", {bit(5, 0, 0)}}, {"2", {bit(5, 0, 1)}}}, 1, 1);
    QStringList lvr{QStringLiteral("LVR关闭(POR1.2V)")};
    // Labels are built from 1 + i/10 and i%10, so i = 3 gives 1.3V and i = 17 gives 2.7V. That
    // makes fifteen voltages, which with the off entry are the sixteen items counted below.
    for (int i = 3; i <= 17; ++i) lvr << QStringLiteral("LVR电压=%1.%2V").arg(1 + i / 10).arg(i % 10);
    // Item i writes i into bits 6..3 of byte 7, so 0 is LVR off. The default, 15, is 2.7V.
    BORSEL = listField(lists, "BORSEL", lvr, QStringLiteral("LVR复位电压选择："), slot(&WorkingState::lvrs_message),
                       counted(16, [](int i) { return BitsList{bits(7, 6, 3, i)}; }), 15, 15);
    radioField(group(QStringLiteral("ENCR")), slot(&WorkingState::pw_message), {"rbENCR0", "rbENCR1"},
               {QStringLiteral("代码加密"), QStringLiteral("代码不加密")}, {{"ON", {bit(7, 7, 0)}}, {"OFF", {bit(7, 7, 1)}}},
               1, 1);
    auto* fas = group(QStringLiteral("FAS"));
    FAS = listField(fas, "FAS", {"16M", "8M", "4M", "2M", "1M", "455K"}, {}, slot(&WorkingState::Fsys_message),
                    fas_choices(8, bit(8, 6, 1), bit(8, 5, 1)), 5, 5);
    // 16M to 1M share one window; 455K (also no selection) has its own.
    window_step(FAS, [](int i) {
        // Both windows centre on their average: 1239 and 1261 give 1250 (0x04E2), and 2255 and
        // 2295 give 2275 (0x08E3).
        return (i >= 0 && i <= 4) ? Window{0x04ED, 0x04D7, 0x04E2} : Window{0x08F7, 0x08CF, 0x08E3};
    });
    buttons("btnOk", "btnCANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
    // The width works out to 557.
    resize(987 - 430, 485);
}
