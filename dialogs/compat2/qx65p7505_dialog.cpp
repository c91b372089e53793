/*
 * Builds the option form shared by QX65P7505 and QX65P7515, and binds each control to a
 * working-state slot and to bits of the option bytes, all in one constructor. Widgets are created
 * first, then fields are registered with add and pair_field. StepField entries without a slot set
 * fixed bytes or write straight into ws().file_buf: at 0x7D0E for the calibration window and at
 * 0x7D22 for the calibration mode. The constructor argument hirc_rtc_byte8 is the only thing that
 * differs between the two models.
 */
#include "dialogs/compat2/qx65p7505_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P7505* frmCfgQX65P7505 = nullptr;
TfrmCfgQX65P7515* frmCfgQX65P7515 = nullptr;

namespace optdlg {

// Every widget is built before any field is registered, because the fields take the widget
// pointers. hirc_rtc_byte8 fills only the HIRC-with-RTC row of the oscillator table.
Osc7505Dialog::Osc7505Dialog(const char* class_name, Model model, int hirc_rtc_byte8)
    : Compat2Dialog(class_name, model) {
    // The hidden engineering strip of the designed form (cut off by its width) is not built.
    auto* mode = group(QStringLiteral("MODE"));
    QRadioButton* modes[] = {radio(mode, "rbMODE0", QStringLiteral("1K字节OTP模式")),
                             radio(mode, "rbMODE1", QStringLiteral("0.5K字节MTP模式,第一次烧录")),
                             radio(mode, "rbMODE2", QStringLiteral("0.5K字节MTP模式,第二次烧录"))};
    auto* top = group(QString());
    cbbVLVR = list(top, "cbbVLVR",
                   {"LVR电压=1.2V(关闭)", "LVR电压=1.5V", "LVR电压=1.8V", "LVR电压=2.0V", "LVR电压=2.3V",
                    "LVR电压=2.7V", "LVR电压=3.0V", "LVR电压=3.6V"},
                   QStringLiteral("系统复位电压选择  :"));
    auto mclre = pair(QStringLiteral("外部复位"), "rbMCLRE0", QStringLiteral("外部复位功能禁止"), "rbMCLRE1",
                      QStringLiteral("外部复位功能使能"));
    FINTOSC = list(top, "FINTOSC", {"16M", "8M", "4M", "2M", "1M", "455K"}, QStringLiteral("FINTOSC"));
    auto fcpu = pair(QStringLiteral("指令周期选择"), "rbFCPU0", QStringLiteral("2T为一周期"), "rbFCPU1",
                     QStringLiteral("4T为一周期"));
    auto wdtr = wdtGroup(WDTSelect,
                         {"PWRT=TWDT=18ms", "PWRT=TWDT=4.5ms", "PWRT=TWDT=288ms", "PWRT=TWDT=72ms",
                          "PWRT=140us TWDT=18ms", "PWRT=140us TWDT=4.5ms", "PWRT=140us TWDT=288ms",
                          "PWRT=140us TWDT=72ms"});
    auto cp = pair(QStringLiteral("代码保护"), "rbCP0", QStringLiteral("使能代码保护功能"), "rbCP1",
                   QStringLiteral("屏蔽代码保护功能"));
    auto rotp = pair(QStringLiteral("ROTP"), "ROTP0", QStringLiteral("OTP低功耗模式关闭"), "ROTP1",
                     QStringLiteral("OTP低功耗模式打开"));
    auto drv = pair(QStringLiteral("IO输出开启速度"), "rbDRVS1", QStringLiteral("慢"), "rbDRVS0", QStringLiteral("快"));
    auto rd = pair(QStringLiteral("RDPORT"), "PortReadFromReg", QStringLiteral("IO作输出口时,从寄存器读"),
                   "PortReadFromPin", QStringLiteral("IO作输出口时,从端口读"));
    auto smt = pair(QStringLiteral("端口施密特"), "SMT_Enable", QStringLiteral("SMT 使能"), "SMT_Disable",
                    QStringLiteral("SMT 禁止"));
    auto mcu = pair(QStringLiteral("芯片兼容选择"), "rbMCU0", QStringLiteral("义隆"), "rbMCU1", QStringLiteral("菲林"));
    rbMCU0 = mcu.first;
    rbMCU1 = mcu.second;
    auto sel = pair(QStringLiteral("端口施密特阈值选择"), "rbSMTSEL0", QStringLiteral("1.77V/1.1V"), "rbSMTSEL1",
                    QStringLiteral("0.7VDD/0.3VDD"));
    auto fil = pair(QStringLiteral("时钟滤波选择位"), "fil0", QStringLiteral("有滤波"), "fil1", QStringLiteral("无滤波"));
    auto od = pair(QStringLiteral("P13端口模式选择"), "rbODSEL0", QStringLiteral("P13为输入/开漏输出口"), "rbODSEL1",
                   QStringLiteral("P13为输入口"));
    auto* osc = group(QString());
    OSCM = list(osc, "OSCM",
                {"低频晶体振荡器模式32K", "高频晶体振荡器模式1M", "高频晶体振荡器模式2M", "高频晶体振荡器模式4M",
                 "高频晶体振荡器模式8/16M", "内部低频LIRC振荡器", "内部高频HIRC振荡器模式&RTC32K模式",
                 "高频晶体振荡器模式455K", "内部高频 HIRC 振荡器"},
                QStringLiteral("振荡器模式 :"));
    auto res = pair(QStringLiteral("上拉电阻选择位"), "rbRESSEL0", QStringLiteral("80K"), "rbRESSEL1",
                    QStringLiteral("20K"));
    auto lvrpd = pair(QStringLiteral("LVR休眠模式"), "LVRPD0", QStringLiteral("不关闭LVR"), "LVRPD1",
                      QStringLiteral("关闭LVR"));
    auto loads = pair(QStringLiteral("TMR1自动重载选择位"), "LOADS0", QStringLiteral("写T1LOAD溢出后重载"), "LOADS1",
                      QStringLiteral("写T1LOAD立即重载"));

    // The three page modes write 5, 3 or 2 into byte 0 bits 2..0 (OTP, first MTP pass, second MTP
    // pass) and record the texts "1" to "3" in cw_message.
    add<RadioField>(slot(&WorkingState::cw_message), std::vector<QAbstractButton*>{modes[0], modes[1], modes[2]},
                    std::vector<Choice>{{"1", {bits(0, 2, 0, 5)}}, {"2", {bits(0, 2, 0, 3)}}, {"3", {bits(0, 2, 0, 2)}}},
                    2, 2);
    // Byte 1 is set to 0x25 whatever the form shows, because no control on this form feeds it.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[1] = 0x25; });
    // The slot texts are not the voltages the items show.
    add<ListField>(slot(&WorkingState::lvrs_message), cbbVLVR,
                   indexed({"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v"}, 2, 2, 0), -1, 7);
    pair_field(slot(&WorkingState::xt_message), mclre, "RC1", 0, "RC2", 1, 2, 4, 1);
    // FINTOSC records the slot texts 1, 4, 7, 10, 13 and 16, one per entry in steps of three,
    // instead of the entry number.
    add<ListField>(slot(&WorkingState::pl_message), FINTOSC, indexed({"1", "4", "7", "10", "13", "16"}, 2, 7, 5), -1,
                   5);
    // The calibration window at file offset 0x7D0E follows FINTOSC as read here. Entries 16M to 1M
    // (0 to 4) share one set of bounds and target, and 455K (entry 5) uses the other. In each set
    // the target lies between the two bounds.
    add<StepField>(nullptr, [this](EncodeContext&) {
        if (index_or(FINTOSC, 5, 6) < 5)
            put_window(0x7D0E, {0x04ED, 0x04D7, 0x04E2});  // upper, lower, target
        else
            put_window(0x7D0E, {0x047C, 0x0468, 0x0472});  // upper, lower, target
    });
    pair_field(slot(&WorkingState::LCD_message), fcpu, "1", 0, "2", 1, 3, 0, 1);
    wdtTimeField(WDTSelect, 3, 3, 1);
    pair_field(slot(&WorkingState::wdt_message), wdtr, "OFF", 0, "ON", 1, 3, 4, 1);
    pair_field(slot(&WorkingState::freq_message), cp, "1", 0, "2", 1, 3, 5, 1);
    pair_field(slot(&WorkingState::rotp_message), rotp, "1", 0, "2", 1, 6, 0, 1);
    // The value order is reversed on this pair: the first button (slow, rbDRVS1) records "2" with
    // value 1, and the fast one records "1" with value 0.
    pair_field(slot(&WorkingState::lvr_message), drv, "2", 1, "1", 0, 6, 1, 0);
    pair_field(slot(&WorkingState::p12f_message), rd, "1", 0, "2", 1, 6, 2, 1);
    // Here too the first button, SMT enabled, carries value 1 and the text "ON".
    pair_field(slot(&WorkingState::ofreq_message), smt, "ON", 1, "OFF", 0, 6, 3, 0);
    pair_field(slot(&WorkingState::Fsys_message), mcu, "1", 0, "2", 1, 6, 4, 1);
    pair_field(slot(&WorkingState::smtsel_message), sel, "1", 0, "2", 1, 6, 5, 1);
    pair_field(slot(&WorkingState::lvd_message), fil, "ON", 0, "OFF", 1, 6, 6, 1);
    pair_field(slot(&WorkingState::odsel_message), od, "1", 0, "2", 1, 6, 7, 1);
    // byte 7 bits 2..0, byte 7 bit 3, byte 8 bits 2..0, calibration mode
    struct Row {
        int b7, b7bit3, b8, mode;
    };
    // There is one row per OSCM entry, in item order. Row 6 (HIRC with RTC) takes its byte-8 value
    // from the constructor argument, and rows 6 and 8 carry mode 1, which are the entries the step
    // below marks.
    const Row rows[] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 2, 0}, {1, 0, 3, 0}, {1, 0, 5, 0},
                        {2, 1, 7, 0}, {3, 1, hirc_rtc_byte8, 1}, {5, 0, 1, 0}, {7, 1, 7, 1}};
    std::vector<Choice> osc_choices;
    // Entry i records the text i+1. For example, entry 3 (4M crystal, row {1, 0, 3, 0}) writes 1
    // into byte 7 bits 2..0, clears byte 7 bit 3 and writes 3 into byte 8 bits 2..0.
    for (int i = 0; i < 9; ++i)
        osc_choices.push_back({std::to_string(i + 1),
                               {bits(7, 2, 0, rows[i].b7), bit(7, 3, rows[i].b7bit3), bits(8, 2, 0, rows[i].b8)}});
    add<ListField>(slot(&WorkingState::osc_message), OSCM, osc_choices, 0, 0);
    add<StepField>(nullptr, [this](EncodeContext&) {
        // File byte 0x7D22 becomes 1 for the HIRC-with-RTC and plain HIRC entries (6 and 8), and 0
        // for the crystal and LIRC entries.
        const int i = index_or(OSCM, 0, 9);
        ws().file_buf[0x7D22] = (i == 6 || i == 8) ? 1 : 0;
    });
    pair_field(lock_slot(0), res, "1", 0, "2", 1, 7, 5, 1);
    pair_field(slot(&WorkingState::rcsmt_message), lvrpd, "1", 0, "2", 1, 8, 3, 1);
    pair_field(lock_slot(2), loads, "1", 0, "2", 1, 8, 4, 1);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

void Osc7505Dialog::show_extra() { relabel_compat(rbMCU0, rbMCU1); }

} // namespace optdlg

// QX65P7505 writes 0 into byte 8 bits 2..0 for the HIRC-with-RTC oscillator entry.
TfrmCfgQX65P7505::TfrmCfgQX65P7505() : Osc7505Dialog("TfrmCfgQX65P7505", Model::QX65P7505, 0) {}
// QX65P7515 writes 7 there instead, which is the same byte-8 value as the plain HIRC entry.
TfrmCfgQX65P7515::TfrmCfgQX65P7515() : Osc7505Dialog("TfrmCfgQX65P7515", Model::QX65P7515, 7) {}
