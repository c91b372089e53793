/*
 * Builds Form0688, a dialog body that subclasses reuse by passing their own class name and model.
 * It creates the LVR and clock lists, the watchdog, reset and encryption radios. Fields are then
 * added in encode order over option bytes 0 and 1. Placement and size are set last, so a subclass
 * constructor can change them afterwards. Also defines the global QX63P0688 pointer and that
 * model's constructor.
 */
#include "dialogs/mtp/qx63p0688_dialog.h"

#include <QGroupBox>

TFrmCfgQX63P0688* FrmCfgQX63P0688 = nullptr;

namespace optdlg {

Form0688::Form0688(const char* class_name, Model model) : OptionDialog(class_name, model) {
    auto* top = group(QString());
    // Sixteen items whose index equals the four-bit code.
    BORSEL = list(top, "BORSEL",
                  {"0000:关闭", "0001:1.4V", "0010:1.5V", "0011:1.6V", "0100:1.8V", "0101:2.0V", "0110:2.2V",
                   "0111:2.4V", "1000:2.5V", "1001:2.6V", "1010:2.7V", "1011:2.8V", "1100:3.0V ", "1101:3.2V",
                   "1110:3.6V", "1111:3.8V"},
                  QStringLiteral("LVR复位电压选择："));
    // The labels start at 001, so item i stands for code i+1.
    qx65p58clk = list(top, "qx65p58clk",
                      {"001:Fosc/4", "010:Fosc/8", "011:Fosc/16", "100:Fosc/32", "101:Fosc/64", "110:Fosc/128",
                       "111:Fosc/256"},
                      QStringLiteral("时钟分频选择："));
    auto* wdt = group(QStringLiteral("WDT 设置"));
    RadbQX65P58wdtOff = radio(wdt, "RadbQX65P58wdtOff", QStringLiteral("始终关闭看门狗"));
    RadbQX65P58wdtOffwhenStop = radio(wdt, "RadbQX65P58wdtOffwhenStop", QStringLiteral("休眠模式下关闭看门狗"));
    RadbQX65P58wdtOn = radio(wdt, "RadbQX65P58wdtOn", QStringLiteral("始终开启看门狗"));
    WDTSelect = list(wdt, "WDTSelect",
                     {"PWRT=TWDT=4ms", "PWRT=TWDT=16ms", "PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=4ms TWDT=512ms",
                      "PWRT=16ms TWDT=1024ms", "PWRT=64ms TWDT=2048ms", "PWRT=256ms TWDT=4096ms"},
                     QStringLiteral("WDT时间选择："));
    auto* rst = group(QStringLiteral("MCLRE 设置"));
    RadbQX65P58rstOn = radio(rst, "RadbQX65P58rstOn", QStringLiteral("P13作为复位脚"));
    RadbQX65P58rstOff = radio(rst, "RadbQX65P58rstOff", QStringLiteral("P13作为IO"));
    auto* prt = group(QStringLiteral("加密设置"));
    RadbQX65P58prtOn = radio(prt, "RadbQX65P58prtOn", QStringLiteral("程序加密"));
    RadbQX65P58prtOff = radio(prt, "RadbQX65P58prtOff", QStringLiteral("程序不加密"));

    // Fields in the order OK encodes them.
    add<RadioField>(slot(&WorkingState::wdt_message),
                    std::vector<QAbstractButton*>{RadbQX65P58wdtOff, RadbQX65P58wdtOffwhenStop, RadbQX65P58wdtOn},
                    std::vector<Choice>{{"OFF", {bits(0, 1, 0, 0)}}, {"OF", {bits(0, 1, 0, 1)}}, {"ON", {bits(0, 1, 0, 3)}}},
                    1, 2);
    std::vector<Choice> times;
    // Item n-1 is saved as n and writes n-1 into bits 4..2 of byte 0. The default is item 0.
    for (int n = 1; n <= 8; ++n) times.push_back({std::to_string(n), {bits(0, 4, 2, n - 1)}});
    add<ListField>(slot(&WorkingState::Fs_message), WDTSelect, times, 0, 0);
    // Keys "8M" to "32K" are saved as they stand. The default, index 6, writes 111, matching the
    // label "111:Fosc/256".
    add<ListField>(slot(&WorkingState::xt_message), qx65p58clk,
                   std::vector<Choice>{{"8M", {bits(0, 7, 5, 1)}}, {"4M", {bits(0, 7, 5, 2)}}, {"2M", {bits(0, 7, 5, 3)}},
                                       {"1M", {bits(0, 7, 5, 4)}}, {"500K", {bits(0, 7, 5, 5)}},
                                       {"455K", {bits(0, 7, 5, 6)}}, {"32K", {bits(0, 7, 5, 7)}}},
                   6, 6);
    // ON sets byte 1 bit 0, making P13 the reset pin, and OFF clears it.
    add<RadioField>(slot(&WorkingState::p12f_message),
                    std::vector<QAbstractButton*>{RadbQX65P58rstOn, RadbQX65P58rstOff},
                    std::vector<Choice>{{"ON", {bit(1, 0, 1)}}, {"OFF", {bit(1, 0, 0)}}}, 1, 1);
    static const char* volts[] = {"1.2V", "1.4V", "1.5V", "1.6V", "1.8V", "2.0V", "2.2V", "2.4V",
                                  "2.5V", "2.6V", "2.7V", "2.8V", "3.0V", "3.2V", "3.6V", "3.8V"};
    std::vector<Choice> lvr;
    // Index i writes code i into bits 6..3 of byte 1. Item 0, labelled "0000:关闭", is saved as
    // "1.2V".
    for (int i = 0; i < 16; ++i) lvr.push_back({volts[i], {bits(1, 6, 3, i)}});
    add<ListField>(slot(&WorkingState::lvrs_message), BORSEL, lvr, 15, 15);
    // ON writes 0 to byte 1 bit 7, and OFF writes 1.
    add<RadioField>(slot(&WorkingState::pw_message),
                    std::vector<QAbstractButton*>{RadbQX65P58prtOn, RadbQX65P58prtOff},
                    std::vector<Choice>{{"ON", {bit(1, 7, 0)}}, {"OFF", {bit(1, 7, 1)}}}, 1, 1);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
    resize(657, 438);
}

} // namespace optdlg

// Keeps every field, placement and size from Form0688 and passes only its own class name and
// model.
TFrmCfgQX63P0688::TFrmCfgQX63P0688() : Form0688("TFrmCfgQX63P0688", Model::QX63P0688) {}
