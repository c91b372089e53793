/*
 * Builds the QX65P7575 option form and binds each control to working-state slots and option-byte
 * bits. There is no page or mode control, so byte 0 is written whole. Byte 2 is shared by the LVR
 * voltage (bits 3..0), external reset (bit 4) and the oscillator (bits 7..5). Byte 8 holds the
 * HIRC frequency in bits 2..0 and 5. The last step compares ws().chip_message with the QX4589 slot
 * name, so the same form also serves that chip.
 */
#include "dialogs/compat2/qx65p7575_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P7575* frmCfgQX65P7575 = nullptr;

using namespace optdlg;

namespace {
// Slot texts for the 16 LVR entries, listed from 3.8v down while the items run from LVR off up to
// 3.8V.
const std::vector<std::string> kVlvr16 = {"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v",
                                          "2.4v", "2.2v", "2.0v", "1.8v", "1.6v", "1.5v", "1.4v", "1.2v"};
}

TfrmCfgQX65P7575::TfrmCfgQX65P7575()
    : Compat2Dialog("TfrmCfgQX65P7575", Model::QX65P7575) {
    // The hidden engineering strip of the designed form (cut off by its width) is not built.
    auto* top = group(QString());
    // Each item starts with a four-bit code that equals its index, from 0000 for LVR off to 1111
    // for 3.8V.
    cbbVLVR = list(top, "cbbVLVR",
                   {"0000:LVR关闭", "0001:1.4V", "0010:1.5V", "0011:1.6V", "0100:1.8V", "0101:2.0V", "0110:2.2V",
                    "0111:2.4V", "1000:2.5V", "1001:2.6V", "1010:2.7V", "1011:2.8V", "1100:3.0V", "1101:3.2V",
                    "1110:3.6V", "1111:3.8V"},
                   QStringLiteral("系统复位电压选择  :"));
    auto mclre = pair(QStringLiteral("外部复位"), "rbMCLRE0", QStringLiteral("外部复位功能禁止"), "rbMCLRE1",
                      QStringLiteral("外部复位功能使能"));
    auto fcpu = pair(QStringLiteral("指令周期选择"), "rbFCPU0", QStringLiteral("2T为一周期"), "rbFCPU1",
                     QStringLiteral("4T为一周期"));
    auto wdtr = wdtGroup(WDTSelect,
                         {"111:PWRT=TWDT=18ms", "110:PWRT=TWDT=4.5ms", "101:PWRT=TWDT=288ms", "100:PWRT=TWDT=72ms",
                          "011:PWRT=140us TWDT=18ms", "010:PWRT=140us TWDT=4.5ms", "001:PWRT=140us TWDT=288ms",
                          "000:PWRT=140us TWDT=72ms"},
                         QStringLiteral("WDT时间选择："));
    auto cp = pair(QStringLiteral("代码保护"), "rbCP0", QStringLiteral("使能代码保护功能"), "rbCP1",
                   QStringLiteral("屏蔽代码保护功能"));
    auto drv = pair(QStringLiteral("IO输出驱动选择"), "rbDRVS1", QStringLiteral("正常驱动"), "rbDRVS0",
                    QStringLiteral("弱驱动"));
    auto rd = pair(QStringLiteral("RDPORT"), "PortReadFromReg", QStringLiteral("IO作输出口时,从寄存器读"),
                   "PortReadFromPin", QStringLiteral("IO作输出口时,从端口读"));
    auto smt = pair(QStringLiteral("端口施密特"), "SMT_Enable", QStringLiteral("SMT 使能"), "SMT_Disable",
                    QStringLiteral("SMT 禁止"));
    auto mcu = pair(QStringLiteral("芯片兼容选择"), "rbMCU0", QStringLiteral("义隆"), "rbMCU1", QStringLiteral("菲林"));
    rbMCU0 = mcu.first;
    rbMCU1 = mcu.second;
    auto sel = pair(QStringLiteral("端口施密特阈值选择"), "rbSMTSEL0", QStringLiteral("1.77V/1.1V"), "rbSMTSEL1",
                    QStringLiteral("0.7VDD/0.3VDD"));
    auto od = pair(QStringLiteral("ODSEL"), "rbODSEL0", QStringLiteral("P13为输入/开漏输出口"), "rbODSEL1",
                   QStringLiteral("P13为输入口"));
    auto* osc = group(QString());
    OSCM = list(osc, "OSCM",
                {"低频晶体振荡器模式32K", "高频晶体振荡器模式4M", "内部低频RC振荡器", "内部高频RC振荡器模式&RTC32K模式",
                 "高频晶体振荡器模式455K", "内部高频RC振荡器1分频", "内部高频RC振荡器2分频", "内部高频RC振荡器4分频",
                 "内部高频RC振荡器8分频", "内部高频RC振荡器32分频", "内部高频RC振荡器64分频"},
                QStringLiteral("振荡器模式 :"));
    auto res = pair(QStringLiteral("上拉电阻选择位"), "rbRESSEL0", QStringLiteral("80K"), "rbRESSEL1",
                    QStringLiteral("20K"));
    FAS = list(osc, "FAS", {"000:16M", "001: 8M", "010: 4M", "011: 2M", "100: 1M", "101: 455K"},
               QStringLiteral("HIRC频率 :"));

    // Byte 0 is always 0xF5, because this form offers no page or mode choice.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[0] = 0xF5; });
    add<ListField>(slot(&WorkingState::lvrs_message), cbbVLVR, indexed(kVlvr16, 2, 3, 0), 15, 15);
    pair_field(slot(&WorkingState::xt_message), mclre, "RC1", 0, "RC2", 1, 2, 4, 1);
    pair_field(slot(&WorkingState::LCD_message), fcpu, "1", 0, "2", 1, 3, 0, 1);
    wdtTimeField(WDTSelect, 3, 3, 1);
    pair_field(slot(&WorkingState::wdt_message), wdtr, "OFF", 0, "ON", 1, 3, 4, 1);
    pair_field(slot(&WorkingState::freq_message), cp, "1", 0, "2", 1, 3, 5, 1);
    // The values are reversed on this pair: normal drive (rbDRVS1) records "2" with value 1, and
    // weak drive records "1" with value 0.
    pair_field(slot(&WorkingState::lvr_message), drv, "2", 1, "1", 0, 6, 1, 0);
    pair_field(slot(&WorkingState::p12f_message), rd, "1", 0, "2", 1, 6, 2, 1);
    pair_field(slot(&WorkingState::ofreq_message), smt, "ON", 1, "OFF", 0, 6, 3, 0);
    pair_field(slot(&WorkingState::Fsys_message), mcu, "1", 0, "2", 1, 6, 4, 1);
    pair_field(slot(&WorkingState::smtsel_message), sel, "1", 0, "2", 1, 6, 5, 1);
    pair_field(slot(&WorkingState::odsel_message), od, "1", 0, "2", 1, 6, 7, 1);
    // byte 2 bits 7..5, byte 6 bits 6 and 0, byte 7 bits 2..0
    struct Row {
        const char* text;
        int b2, b6hi, b6lo, b7;
    };
    // There are eleven rows, one per OSCM item. The slot texts skip "5", so items from the 455K
    // crystal on record their index plus two rather than plus one.
    static const Row rows[] = {{"1", 7, 0, 1, 0}, {"2", 7, 0, 0, 1}, {"3", 3, 1, 1, 2}, {"4", 7, 1, 0, 3},
                               {"6", 7, 0, 0, 5}, {"7", 7, 1, 0, 6}, {"8", 6, 1, 0, 6}, {"9", 5, 1, 0, 6},
                               {"10", 4, 1, 0, 6}, {"11", 2, 1, 0, 6}, {"12", 1, 1, 0, 6}};
    std::vector<Choice> osc_choices;
    // For example, the HIRC ÷4 item (index 7, text "9") writes 5 into byte 2 bits 7..5, sets byte
    // 6 bit 6, clears byte 6 bit 0 and writes 6 into byte 7 bits 2..0. The divided-HIRC items
    // differ only in the byte-2 value: 7, 6, 5, 4, 2 and 1.
    for (const Row& r : rows)
        osc_choices.push_back(
            {r.text, {bits(2, 7, 5, r.b2), bit(6, 6, r.b6hi), bit(6, 0, r.b6lo), bits(7, 2, 0, r.b7)}});
    add<ListField>(slot(&WorkingState::osc_message), OSCM, osc_choices, 0, 0);
    pair_field(lock_slot(0), res, "1", 0, "2", 1, 7, 5, 1);
    std::vector<Choice> fas;
    // FAS entry i writes i into byte 8 bits 2..0 and sets byte 8 bit 5 only for 16M to 2M. For
    // example, 455K (i = 5) writes 5 and clears bit 5.
    for (int i = 0; i < 6; ++i) fas.push_back({std::to_string(i + 1), {bits(8, 2, 0, i), bit(8, 5, i <= 3)}});
    add<ListField>(lock_slot(1), FAS, fas, 5, 5);
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        // Byte 8 bit 6 is cleared only when the working state's chip is QX4589; for QX65P7575 this
        // step leaves the byte alone.
        if (ws().chip_message == slot(Model::QX4589)) ctx.option[8] &= static_cast<uint8_t>(~0x40);
    });
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.caption_name = CaptionName::Selected;
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

void TfrmCfgQX65P7575::show_extra() { relabel_compat(rbMCU0, rbMCU1); }
