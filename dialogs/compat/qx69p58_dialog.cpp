/*
 * Builds the QX69P58 dialog directly on OptionDialog. The constructor first creates every control,
 * the visible rows followed by an engineering group of trim, page, divider, VDSEL and RCSMT
 * controls. It then registers fields and steps in the order OK reads them, filling option bytes 0
 * to 7. The clock choice also writes bytes 4, 5 and 7 and an RC calibration window at 0x7D0E, and
 * the last step fixes the page words at 0x7D06. Several fields store slot texts only and write no
 * bits.
 */
#include "dialogs/compat/qx69p58_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

TfrmCfgQX69P58* frmCfgQX69P58 = nullptr;

using namespace optdlg;

TfrmCfgQX69P58::TfrmCfgQX69P58() : OptionDialog("TfrmCfgQX69P58", Model::QX69P58) {
    auto* top = group(QString());
    BORSEL = list(top, "BORSEL",
                  {"000:1.3V", "001:1.8V", "010:2.0V", "011:2.2V", "100:2.4V", "101:2.6V", "110:2.9V", "111:1.5V"},
                  QStringLiteral("BOR复位电压选择："));
    auto* rst = group(QStringLiteral("MCLRE 设置"));
    auto* rstOn = radio(rst, "RadbQX65P58rstOn", QStringLiteral("P13作为复位脚"));
    auto* rstOff = radio(rst, "RadbQX65P58rstOff", QStringLiteral("P13作为GPIO"));
    qx65p58clk = list(top, "qx65p58clk",
                      {"内部时钟：16MHZ", "内部时钟：8MHZ", "内部时钟：4MHZ", "内部时钟：2MHZ", "内部时钟: 1MHZ",
                       "内部时钟：455KHZ"},
                      QStringLiteral("时钟分频选择："));
    auto* fcpu = group(QStringLiteral("FCPU选择"));
    auto* t4 = radio(fcpu, "QX65P58_4T", QStringLiteral("4T 为一周期"));
    auto* t2 = radio(fcpu, "QX65P58_2T", QStringLiteral("2T为一周期"));
    auto* wdt = group(QStringLiteral("WDT 设置"));
    WDTSelect = list(wdt, "WDTSelect",
                     {"111:上电延时=9ms，WDT 溢出时间=18ms", "110:上电延时=2.2ms，WDT 溢出时间=4.5ms",
                      "101: 上电延时=144ms， WDT 溢出时间=288ms", "100:上电延时=36ms，WDT 溢出时间=72ms"});
    auto* wdtOn = radio(wdt, "RadbQX65P58wdtOn", QStringLiteral("WDT 开启"));
    auto* wdtOff = radio(wdt, "RadbQX65P58wdtOff", QStringLiteral("WDT 关闭"));
    auto* prt = group(QStringLiteral("加密设置"));
    auto* prtOn = radio(prt, "RadbQX65P58prtOn", QStringLiteral("程序加密"));
    auto* prtOff = radio(prt, "RadbQX65P58prtOff", QStringLiteral("程序不加密"));
    auto* rd = group(QStringLiteral("RDPORT设置"));
    auto* rdReg = radio(rd, "PortReadFromReg", QStringLiteral("IO作输出口时,从寄存器读"));
    auto* rdPin = radio(rd, "PortReadFromPin", QStringLiteral("IO作输出口时,从端口读"));
    auto* smt = group(QStringLiteral("SMTEN设置"));
    auto* smtOn = radio(smt, "SMT_Enable", QStringLiteral("输入脚 SMT使能"));
    auto* smtOff = radio(smt, "SMT_Disable", QStringLiteral("输入脚SMT 禁止"));
    auto* cmp = group(QStringLiteral("兼容性选择"));
    CompactFeeling = radio(cmp, "CompactFeeling", QStringLiteral("兼容xxS53芯片"));
    CompactEMC = radio(cmp, "CompactEMC", QStringLiteral("兼容xxP153芯片"));
    auto* sel = group(QStringLiteral("施密特阈值选择"));
    auto* sel0 = radio(sel, "SMTSEL0", QStringLiteral("0.7VDD/0.3VDD"));
    auto* sel1 = radio(sel, "SMTSEL1", QStringLiteral("1.7V/1.1V"));
    auto* rotp = group(QStringLiteral("ROTP"));
    auto* rotp0 = radio(rotp, "ROTP0", QStringLiteral("OTP低功耗模式关闭"));
    auto* rotp1 = radio(rotp, "ROTP1", QStringLiteral("OTP低功耗模式打开"));
    auto* od = group(QStringLiteral("P13端口选择"));
    auto* od0 = radio(od, "ODSEL0", QStringLiteral("P13为输入或开漏输出"));
    auto* od1 = radio(od, "ODSEL1", QStringLiteral("P13为输入口"));
    auto* res = group(QStringLiteral("RESSEL 上下拉电阻选择"));
    auto* res0 = radio(res, "RESSEL0", QStringLiteral("上拉=50K;下拉=50K"));
    auto* res1 = radio(res, "RESSEL1", QStringLiteral("上拉=190K;下拉=300K"));
    auto* oscm = group(QStringLiteral("OSCM"));
    auto* osc0 = radio(oscm, "OSCM00", QStringLiteral("内部低频IRC"));
    auto* osc1 = radio(oscm, "OSCM11", QStringLiteral("内部高频IRC"));
    // Engineering settings, hidden at show.
    auto* eng = group(QString());
    QStringList temps;
    // Builds the 32 five-digit binary items "00000" to "11111" for the TEMP list.
    for (int n = 0; n < 32; ++n) temps << QString::number(n, 2).rightJustified(5, '0');
    label(eng, QStringLiteral("TEMP ADJ Select"), "txt_TEMPADJ");
    TEMP = list(eng, "TEMP", temps);
    auto* temph = check(eng, "TEMPH", QStringLiteral("TEMP最高位为1"));
    label(eng, QStringLiteral("PAGE选择："), "txt_page");
    PageSelect = list(eng, "PageSelect",
                      {"0xx0:opbit at 0x8001-0x8003 0.5k", "0x10:opbit at 0x8005-0x8007 0.5k",
                       "0011:opbit at 0x8009-0x800b 0.5k", "1111:opbit at 0x800d-0x800f 1k"});
    auto* div = group(QStringLiteral("DIVSEL"), "DIVSEL");
    auto* d0 = radio(div, "tbDIVSEL00", QStringLiteral("00:FINTOSC/8"));
    auto* d1 = radio(div, "tbDIVSEL01", QStringLiteral("01:FINTOSC/4"));
    auto* d2 = radio(div, "tbDIVSEL10", QStringLiteral("10:FINTOSC/2"));
    auto* d3 = radio(div, "tbDIVSEL11", QStringLiteral("11:FINTOSC"));
    auto* vd = group(QStringLiteral("VDSEL"), "VDSEL");
    auto* vd0 = radio(vd, "tbVDSEL0", QStringLiteral("1.7V"));
    auto* vd1 = radio(vd, "tbVDSEL1", QStringLiteral("1.9V"));
    auto* rc = group(QStringLiteral("RCSMT"), "RCSMT");
    auto* rc0 = radio(rc, "tbRCSMT0", QStringLiteral("打开"));
    auto* rc1 = radio(rc, "tbRCSMT1", QStringLiteral("关闭"));

    // Fields in the order OK reads them.
    static const char* volts[] = {"1.3V", "1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "2.9V", "1.5V"};
    std::vector<Choice> lvr;
    // Item i writes i into bits 2..0 of byte 0. For example, "111:1.5V" at index 7 writes 7 with
    // slot "1.5V".
    for (int i = 0; i < 8; ++i) lvr.push_back({volts[i], {bits(0, 2, 0, i)}});
    add<TextListField>(slot(&WorkingState::lvrs_message), BORSEL, lvr, 7, 7);
    // P13 as the reset pin writes 1 to byte 0 bit 3, and GPIO writes 0.
    add<RadioField>(slot(&WorkingState::p12f_message), std::vector<QAbstractButton*>{rstOn, rstOff},
                    two("ON", 1, "OFF", 0, 0, 3), 1, 1);
    static const char* clocks[] = {"16M", "8M", "4M", "2M", "1M", "455KHZ"};
    std::vector<Choice> clk;
    // The clock index goes straight into bits 6..4 of byte 0. For example, 455KHZ at index 5
    // writes 101.
    for (int i = 0; i < 6; ++i) clk.push_back({clocks[i], {bits(0, 6, 4, i)}});
    add<TextListField>(slot(&WorkingState::xt_message), qx65p58clk, clk, 5, 5);
    // This step runs after the clock field and reuses its index, falling back to row 5 (455K) when
    // the box is empty or out of range. It replaces only bits 1..0 of byte 5. For example, 4MHz at
    // index 2 gives byte 4 0xE9, bits 11 and byte 7 0x04, plus the high-frequency window.
    add<StepField>(nullptr, [this](EncodeContext& ctx) {
        // byte 4 whole, byte 5 bits 1..0, byte 7 whole
        static const uint8_t rows[6][3] = {{0xCA, 3, 0x06}, {0xD2, 2, 0x05}, {0xE9, 3, 0x04},
                                           {0xFF, 2, 0x03}, {0xFF, 0, 0x02}, {0xFF, 0, 0x00}};
        int i = qx65p58clk->currentIndex();
        if (i < 0 || i > 5) i = 5;
        ctx.option[4] = rows[i][0];
        ctx.option[5] = static_cast<uint8_t>((ctx.option[5] & ~0x03) | rows[i][1]);
        ctx.option[7] = rows[i][2];
        if (i == 5)
            put_window(0x7D0E, {0x08F8, 0x08CE, 0x08E3});  // upper, lower, target
        else
            put_window(0x7D0E, {0x04ED, 0x04D7, 0x04E2});  // upper, lower, target
    });
    // The 4T cycle writes 1 to byte 0 bit 7, and 2T writes 0.
    add<RadioField>(slot(&WorkingState::freq_message), std::vector<QAbstractButton*>{t4, t2},
                    two("1", 1, "2", 0, 0, 7), 1, 1);
    // Bits 7..5 of byte 1 are cleared before the watchdog and protection fields write bits 1..0, 3
    // and 4.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[1] &= 0x1F; });
    std::vector<Choice> times;
    // Index i writes 3-i into bits 1..0 of byte 1 with slot 8-i. For example, the first item
    // writes 11 and the slot receives "8".
    for (int i = 0; i < 4; ++i) times.push_back({std::to_string(8 - i), {bits(1, 1, 0, 3 - i)}});
    add<TextListField>(slot(&WorkingState::Fs_message), WDTSelect, times, 3, 3);
    add<RadioField>(slot(&WorkingState::wdt_message), std::vector<QAbstractButton*>{wdtOn, wdtOff},
                    two("ON", 1, "OFF", 0, 1, 3), 1, 1);
    add<RadioField>(slot(&WorkingState::pw_message), std::vector<QAbstractButton*>{prtOn, prtOff},
                    two("ON", 0, "OFF", 1, 1, 4), 1, 1);
    // Byte 2 is set all ones, and bits 7..5 of byte 3 are cleared before the five radio pairs
    // write bits 0 to 4 of byte 3.
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        ctx.option[2] = 0xFF;
        ctx.option[3] &= 0x1F;
    });
    // The register radio writes 0 to byte 3 bit 0 with slot "OFF", and the pin radio writes 1 with
    // "ON".
    add<RadioField>(slot(&WorkingState::lvr_message), std::vector<QAbstractButton*>{rdReg, rdPin},
                    two("OFF", 0, "ON", 1, 3, 0), 0, 1);
    add<RadioField>(slot(&WorkingState::ofreq_message), std::vector<QAbstractButton*>{smtOn, smtOff},
                    two("ON", 1, "OFF", 0, 3, 1), 1, 1);
    // The xxS53 compatibility radio writes 1 to byte 3 bit 2, and xxP153 writes 0.
    add<RadioField>(slot(&WorkingState::cw_message), std::vector<QAbstractButton*>{CompactFeeling, CompactEMC},
                    two("ON", 1, "OFF", 0, 3, 2), 1, 1);
    add<RadioField>(slot(&WorkingState::smtsel_message), std::vector<QAbstractButton*>{sel0, sel1},
                    two("1", 0, "2", 1, 3, 3), 1, 1);
    add<RadioField>(slot(&WorkingState::rotp_message), std::vector<QAbstractButton*>{rotp0, rotp1},
                    two("1", 0, "2", 1, 3, 4), 1, 1);
    std::vector<Choice> tadj;
    for (int n = 1; n <= 32; ++n) tadj.push_back({std::to_string(n), {}});
    // The trim field only records its item number, 1 to 32, in the slot, and the TEMP box is
    // disabled below.
    add<TextListField>(slot(&WorkingState::tadj_message), TEMP, tadj, -1, 31);
    add<CheckField>(slot(&WorkingState::sec_message), temph, Choice{"ON", {}}, Choice{"OFF", {}});
    add<RadioField>(slot(&WorkingState::divsel_message), std::vector<QAbstractButton*>{d0, d1, d2, d3},
                    std::vector<Choice>{{"1", {}}, {"2", {}}, {"3", {}}, {"4", {}}}, 3, 3);
    // Bits 7..5 of byte 5 are cleared, while bits 1..0 from the clock step stay. The three pairs
    // that follow write bits 2, 3 and 4.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[5] &= 0x1F; });
    add<RadioField>(slot(&WorkingState::vdsel_message), std::vector<QAbstractButton*>{vd0, vd1},
                    std::vector<Choice>{{"1", {}}, {"2", {}}}, 1, 1);
    add<RadioField>(slot(&WorkingState::rcsmt_message), std::vector<QAbstractButton*>{rc0, rc1},
                    std::vector<Choice>{{"1", {}}, {"2", {}}}, 1, 1);
    add<RadioField>(slot(&WorkingState::odsel_message), std::vector<QAbstractButton*>{od0, od1},
                    two("1", 0, "2", 1, 5, 2), 1, 1);
    add<RadioField>(slot(&WorkingState::LCD_message), std::vector<QAbstractButton*>{res0, res1},
                    two("OFF", 0, "ON", 1, 5, 3), 1, 1);
    add<RadioField>(slot(&WorkingState::osc_message), std::vector<QAbstractButton*>{osc0, osc1},
                    two("1", 0, "2", 1, 5, 4), 1, 1);
    // The page is always the 1k layout, whatever PageSelect shows.
    add<TextListField>(slot(&WorkingState::Fsys_message), PageSelect,
                   std::vector<Choice>{{"1", {}}, {"2", {}}, {"3", {}}, {"5", {}}}, 3, 3);
    // This step overwrites the slot text left by the PageSelect field with "5", sets byte 6 all
    // ones, and writes 0x07FF at 0x7D06 and 0x800D at 0x7D08. The second word matches the start
    // address named in PageSelect's last item.
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        ctx.option[6] = 0xFF;
        ws().Fsys_message = "5";
        put_word_be(0x7D06, 0x07FF);
        put_word_be(0x7D08, 0x800D);
    });
    TEMP->setEnabled(false);
    temph->setEnabled(false);
    // The engineering, divider, VDSEL and RCSMT groups are hidden, but their controls and fields
    // stay registered.
    for (QWidget* w : std::initializer_list<QWidget*>{eng, div, vd, rc}) hide_but_keep(w);
    buttons("OK", "cancle");
    // The dialog is placed on the main window, without title-bar buttons.
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

// The show hook hands the xxP153 radio first and the xxS53 radio second to relabel_compat.
void TfrmCfgQX69P58::show_extra() { relabel_compat(CompactEMC, CompactFeeling); }
