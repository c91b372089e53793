/*
 * Builds the QX63P0668 dialog on the OptionDialog frame. It creates all widgets first, then adds
 * fields in encode order. Bytes 0 and 1 take the watchdog, clock, reset, LVR and protection
 * choices. Two step fields then mask bytes 5, 6 and 12 to 18, with a chip-dependent mask on byte
 * 10. The clock-source radios write byte 10 in between. checks() refuses fast dividers with low
 * reset voltages.
 */
#include "dialogs/mtp/qx63p0668_dialog.h"

#include <QGroupBox>

using namespace optdlg;

TFrmCfgQX63P0668* FrmCfgQX63P0668 = nullptr;

TFrmCfgQX63P0668::TFrmCfgQX63P0668() : OptionDialog("TFrmCfgQX63P0668", Model::QX63P0668) {
    auto* wdt = group(QStringLiteral("WDT模式设置"));
    WDT_OFF = radio(wdt, "WDT_OFF", QStringLiteral("WDT始终关闭"));
    WDT_STOPOFF = radio(wdt, "WDT_STOPOFF", QStringLiteral("WDT低功耗模式下关闭"));
    WDT_ON = radio(wdt, "WDT_ON", QStringLiteral("WDT始终开启"));
    WDTSelect = list(wdt, "WDTSelect",
                     {"PWRT=TWDT=16ms", "PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=16ms TWDT=1024ms",
                      "PWRT=64ms TWDT=2048ms", "PWRT=256ms TWDT=4096ms"},
                     QStringLiteral("WDT溢出时间选择："));
    auto* rst = group(QStringLiteral("RST外部复位设置"));
    RadbQX65P58rstOn = radio(rst, "RadbQX65P58rstOn", QStringLiteral("P13用作复位脚"));
    RadbQX65P58rstOff = radio(rst, "RadbQX65P58rstOff", QStringLiteral("P13用作I/O脚"));
    auto* top = group(QString());
    BORSEL = list(top, "BORSEL", {"2.2V", "2.4V", "3.6V"}, QStringLiteral("LVR复位电压选择："));
    qx65p58clk = list(top, "qx65p58clk",
                      {"FCPU= FHOSC/4", "FCPU=FHOSC/8", "FCPU= FHOSC/16", "FCPU=FHOSC/32", "FCPU= FHOSC/64",
                       "FCPU=FHOSC/128", "FCPU= FHOSC/256"},
                      QStringLiteral("高频时钟下FCPU分频选择："));
    auto* prt = group(QStringLiteral("代码加密设置"));
    RadbQX65P58prtOn = radio(prt, "RadbQX65P58prtOn", QStringLiteral("程序代码加密"));
    RadbQX65P58prtOff = radio(prt, "RadbQX65P58prtOff", QStringLiteral("程序代码不加密"));
    auto* rc = group(QStringLiteral("系统低频时钟源选择"));
    Rb_Rc0 = radio(rc, "Rb_Rc0", QStringLiteral("外部32768Hz晶振"));
    Rb_Rc1 = radio(rc, "Rb_Rc1", QStringLiteral("内部32KHz低频RC振荡器"));

    // Writes 00, 01 or 11 to bits 1..0 of byte 0, so code 10 does not come from any choice.
    add<RadioField>(slot(&WorkingState::wdt_message), std::vector<QAbstractButton*>{WDT_OFF, WDT_STOPOFF, WDT_ON},
                    std::vector<Choice>{{"OFF", {bits(0, 1, 0, 0)}},
                                        {"Stop_Off", {bits(0, 1, 0, 1)}},
                                        {"ON", {bits(0, 1, 0, 3)}}},
                    1, 2);
    static const int times[] = {1, 2, 3, 5, 6, 7};  // no code 000 or 100
    std::vector<Choice> wdt_times;
    // Item i is saved as i+1 and writes times[i] into bits 4..2 of byte 0. Example: item 3
    // (PWRT=16ms TWDT=1024ms) is saved as "4" and writes 101.
    for (int i = 0; i < 6; ++i) wdt_times.push_back({std::to_string(i + 1), {bits(0, 4, 2, times[i])}});
    add<ListField>(slot(&WorkingState::Fs_message), WDTSelect, wdt_times, 0, 0);
    static const char* clocks[] = {"8M", "4M", "2M", "1M", "500K", "455K", "32K"};
    std::vector<Choice> clk;
    // Code i+1 makes FHOSC/4 001 and FHOSC/256 111, so code 000 is not offered. The slot keys "8M"
    // to "32K" are saved as they stand.
    for (int i = 0; i < 7; ++i) clk.push_back({clocks[i], {bits(0, 7, 5, i + 1)}});
    add<ListField>(slot(&WorkingState::xt_message), qx65p58clk, clk, 6, 6);
    add<RadioField>(slot(&WorkingState::p12f_message),
                    std::vector<QAbstractButton*>{RadbQX65P58rstOn, RadbQX65P58rstOff},
                    std::vector<Choice>{{"ON", {bit(1, 0, 1)}}, {"OFF", {bit(1, 0, 0)}}}, 1, 1);
    // No item: bits 6 and 3 stay 1 and the slot keeps its text.
    add<ListField>(slot(&WorkingState::lvrs_message), BORSEL,
                   std::vector<Choice>{{"2.2V", {bit(1, 6, 0), bit(1, 3, 0)}},
                                       {"2.4V", {bit(1, 6, 0), bit(1, 3, 1)}},
                                       {"3.6V", {bit(1, 6, 1), bit(1, 3, 0)}}},
                   -1, -1);
    add<RadioField>(slot(&WorkingState::pw_message),
                    std::vector<QAbstractButton*>{RadbQX65P58prtOn, RadbQX65P58prtOff},
                    std::vector<Choice>{{"ON", {bit(1, 7, 0)}}, {"OFF", {bit(1, 7, 1)}}}, 1, 1);
    // Runs after the protection field. 0xC0 keeps bits 7..6 of byte 5, and 0x7F keeps bits 6..0 of
    // byte 6. For QX1180 only, 0xEF clears bit 4 of byte 10.
    add<StepField>(nullptr, [](EncodeContext& c) {
        c.option[5] &= 0xC0;
        c.option[6] &= 0x7F;
        if (chip_is(Model::QX1180)) c.option[10] &= 0xEF;  // chip variant
    });
    // Saved through page_slot(3) rather than a WorkingState member. It writes bit 5 of byte 10.
    add<RadioField>(page_slot(3), std::vector<QAbstractButton*>{Rb_Rc0, Rb_Rc1},
                    std::vector<Choice>{{"1", {bit(10, 5, 0)}}, {"2", {bit(10, 5, 1)}}}, 1, 1);
    // Each mask keeps only its set bits: for example, 0x41 leaves bits 6 and 0 of byte 16, and
    // 0xFE clears bit 0 of byte 18.
    add<StepField>(nullptr, [](EncodeContext& c) {
        c.option[12] &= 0xCC;
        c.option[13] &= 0xE0;
        c.option[14] &= 0x80;
        c.option[15] &= 0x80;
        c.option[16] &= 0x41;
        c.option[17] &= 0x92;
        c.option[18] &= 0xFE;
    });
    buttons("BT_OK", "BT_CANCEL");
    policy_.placement = Placement::Screen;
    policy_.title_buttons = true;
    policy_.caption_name = CaptionName::Selected;
}

// Clock index 0 is FHOSC/4 and 1 is FHOSC/8. LVR index 0 is 2.2V, 1 is 2.4V and 2 is 3.6V. FHOSC/4
// thus needs 3.6V, and FHOSC/8 needs at least 2.4V. No selection (-1) matches neither test.
void TFrmCfgQX63P0668::checks(Checks& c) {
    const int clk = qx65p58clk->currentIndex(), lvr = BORSEL->currentIndex();
    if (clk == 0 && (lvr == 0 || lvr == 1))
        c.error("错误：当前配置下LVR最低为3.6V，请重新选择LVR或晶振模式！详见用户手册");
    else if (clk == 1 && lvr == 0)
        c.error("错误：当前配置下LVR最低为2.4V，请重新选择LVR或晶振模式！详见用户手册");
}
