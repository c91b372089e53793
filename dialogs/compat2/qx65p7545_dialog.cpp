/*
 * Builds the QX65P7545 option form, binds its controls to working-state slots and option-byte
 * bits, and adds a checkbox that locks the form to the older model's choices. The constructor
 * makes every widget first, then registers fields, placing each fixed-byte mask after the controls
 * that share that byte. The oscillator choice also picks a calibration mode for file byte 0x7D22,
 * and the HIRC frequency picks the calibration window at 0x7D0E. cp7565CheckBoxClick disables the
 * widgets in locked_ and ticks the buttons in fixed_; show_extra names the box and unticks it.
 */
#include "dialogs/compat2/qx65p7545_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P7545* frmCfgQX65P7545 = nullptr;

using namespace optdlg;

TfrmCfgQX65P7545::TfrmCfgQX65P7545() : Compat2Dialog("TfrmCfgQX65P7545", Model::QX65P7545) {
    // The checkbox text stays empty here; show_extra fills it from the model's slot name.
    cp7565CheckBox = check(group(QString()), "cp7565CheckBox", QString());
    auto* mode = group(QStringLiteral("MODE"));
    QRadioButton* modes[] = {radio(mode, "rbMODE0", QStringLiteral("1K字节OTP模式")),
                             radio(mode, "rbMODE1", QStringLiteral("0.5K字节MTP模式,第一次烧录")),
                             radio(mode, "rbMODE2", QStringLiteral("0.5K字节MTP模式,第二次烧录"))};
    auto cp = pair(QStringLiteral("程序加密"), "rbCP0", QStringLiteral("程序加密"), "rbCP1", QStringLiteral("程序不加密"));
    auto rotp = pair(QStringLiteral("ROTP"), "ROTP0", QStringLiteral("OTP低功耗模式关闭"), "ROTP1",
                     QStringLiteral("OTP低功耗模式打开"), "gbROTP");
    auto lvrpd = pair(QStringLiteral("LVR休眠模式选择"), "LVRPD0", QStringLiteral("休眠模式下不关闭LVR"), "LVRPD1",
                      QStringLiteral("休眠模式下关闭LVR"));
    auto spds = pair(QStringLiteral("IO输出开启速度选择"), "SPDS1", QStringLiteral("慢"), "SPDS0", QStringLiteral("快"));
    auto res = pair(QStringLiteral("上拉电阻选择位"), "rbRESSEL0", QStringLiteral("80K"), "rbRESSEL1",
                    QStringLiteral("20K"));
    auto wdtr = wdtGroup(WDTSelect,
                         {"PWRT=TWDT=18ms", "PWRT=TWDT=4.5ms", "PWRT=TWDT=288ms", "PWRT=TWDT=72ms",
                          "PWRT=140us TWDT=18ms", "PWRT=140us TWDT=4.5ms", "PWRT=140us TWDT=288ms",
                          "PWRT=140us TWDT=72ms"});
    auto* top = group(QString());
    cbbVLVR = list(top, "cbbVLVR",
                   {"LVR关闭", "1.4V", "1.5V", "1.6V", "1.8V", "2.0V", "2.2V", "2.4V", "2.5V", "2.6V", "2.7V", "2.8V",
                    "3.0V", "3.2V", "3.6V", "3.8V"},
                   QStringLiteral("BOR复位电压选择："));
    auto mclre = pair(QStringLiteral("MCLRE 设置"), "rbMCLRE0", QStringLiteral("P13作为输入脚"), "rbMCLRE1",
                      QStringLiteral("P13作为复位脚"));
    auto mcu = pair(QStringLiteral("芯片兼容性选择"), "rbMCU0", QStringLiteral("兼容义隆C153"), "rbMCU1",
                    QStringLiteral("兼容菲林S53"));
    rbMCU0 = mcu.first;
    rbMCU1 = mcu.second;
    auto rd = pair(QStringLiteral("RDPORT设置"), "PortReadFromReg", QStringLiteral("从寄存器读(from register)"),
                   "PortReadFromPin", QStringLiteral("从端口读(from pin)"));
    auto smt = pair(QStringLiteral("SMTEN设置"), "SMT_Enable", QStringLiteral("输入脚 SMT使能"), "SMT_Disable",
                    QStringLiteral("输入脚SMT 禁止"));
    auto sel = pair(QStringLiteral("端口施密特阈值选择"), "rbSMTSEL0", QStringLiteral("1.77V/1.1V"), "rbSMTSEL1",
                    QStringLiteral("0.7VDD/0.3VDD"));
    auto p0sel = pair(QStringLiteral("P0端口输入使能选择"), "P0SEL0", QStringLiteral("禁止"), "P0SEL1",
                      QStringLiteral("开启"));
    auto p0res = pair(QStringLiteral("P0端口电阻选择"), "P0RES0", QStringLiteral("上拉且键盘中断有效"), "P0RES1",
                      QStringLiteral("下拉"));
    auto loads = pair(QStringLiteral("TMR1自动重载选择位"), "LOADS0", QStringLiteral("写T1LOAD溢出后重载"), "LOADS1",
                      QStringLiteral("写T1LOAD立即重载"));
    auto od = pair(QStringLiteral("ODSEL"), "rbODSEL0", QStringLiteral("P13为输入/开漏输出口"), "rbODSEL1",
                   QStringLiteral("P13为输入口"));
    auto* osc = group(QString());
    OSCM = list(osc, "OSCM",
                {"低频晶体振荡器模式32K", "高频晶体振荡器模式1M", "高频晶体振荡器模式2M", "高频晶体振荡器模式4M",
                 "高频晶体振荡器模式8/16M", "内部低频LIRC振荡器", "内部高频HIRC振荡器模式&RTC32K模式", "外部RC",
                 "高频晶体振荡器模式455K ", "内部高频 HIRC 振荡器"},
                QStringLiteral("OSCM振荡器模式 :"));
    FAS = list(osc, "FAS", {"16M", "8M", "4M", "2M", "1M", "455K"}, QStringLiteral("内部高频HIRC频率 "));
    FINTOSC = list(osc, "FINTOSC",
                   {"Fsys=FAS ", "Fsys =FAS/2", "Fsys =FAS/4 ", "Fsys =FAS/8", "Fsys =FAS/16", "Fsys =FAS/32",
                    "Fsys =FAS/64", "Fsys =FAS/128"},
                   QStringLiteral("时钟分频选择："));
    auto fil = pair(QStringLiteral("FIL"), "fil0", QStringLiteral("无滤波"), "fil1", QStringLiteral("有滤波"));
    auto fcpu = pair(QStringLiteral("FCPU选择"), "rbFCPU0", QStringLiteral("2T为一周期"), "rbFCPU1",
                     QStringLiteral("4T为一周期"));
    auto rcout = pair(QStringLiteral("时钟输出使能选择"), "RCOUT1", QStringLiteral("系统时钟不输出"), "RCOUT0",
                      QStringLiteral("系统时钟输出到P14"));

    add<RadioField>(slot(&WorkingState::cw_message), std::vector<QAbstractButton*>{modes[0], modes[1], modes[2]},
                    std::vector<Choice>{{"1", {bits(0, 2, 0, 5)}}, {"2", {bits(0, 2, 0, 3)}}, {"3", {bits(0, 2, 0, 2)}}},
                    2, 2);
    // Byte 1 is set to 0xA5 on this form, where the QX65P7505 form uses 0x25.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[1] = 0xA5; });
    pair_field(slot(&WorkingState::freq_message), cp, "1", 0, "2", 1, 2, 0, 1);
    pair_field(slot(&WorkingState::rotp_message), rotp, "1", 0, "2", 1, 2, 1, 1);
    pair_field(lock_slot(7), lvrpd, "1", 0, "2", 1, 2, 2, 1);
    // The values are reversed on this pair: slow (SPDS1) records "2" with value 1, and fast
    // records "1" with value 0.
    pair_field(slot(&WorkingState::sec_message), spds, "2", 1, "1", 0, 2, 3, 0);
    pair_field(lock_slot(0), res, "1", 0, "2", 1, 2, 5, 1);
    wdtTimeField(WDTSelect, 3, 2, 0);
    // Clears byte 3 bit 7 and writes byte 5 whole as 0xBF. Neither is tied to a control on this
    // form.
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        ctx.option[3] &= 0x7F;
        ctx.option[5] = 0xBF;
    });
    // The 16 items rise from LVR off to 3.8V, while the slot texts fall from 3.8v to 1.2v.
    add<ListField>(slot(&WorkingState::lvrs_message), cbbVLVR,
                   indexed({"3.8v", "3.6v", "3.2v", "3.0v", "2.8v", "2.7v", "2.6v", "2.5v", "2.4v", "2.2v", "2.0v",
                            "1.8v", "1.6v", "1.5v", "1.4v", "1.2v"},
                           6, 3, 0),
                   15, 15);
    pair_field(slot(&WorkingState::xt_message), mclre, "RC1", 0, "RC2", 1, 6, 4, 1);
    pair_field(slot(&WorkingState::Fsys_message), mcu, "1", 0, "2", 1, 6, 5, 1);
    pair_field(slot(&WorkingState::p12f_message), rd, "1", 0, "2", 1, 6, 6, 1);
    pair_field(slot(&WorkingState::ofreq_message), smt, "ON", 1, "OFF", 0, 6, 7, 0);
    pair_field(slot(&WorkingState::smtsel_message), sel, "1", 0, "2", 1, 7, 0, 1);
    pair_field(lock_slot(6), p0sel, "1", 0, "2", 1, 7, 1, 1);
    pair_field(lock_slot(8), p0res, "1", 0, "2", 1, 7, 2, 1);
    pair_field(lock_slot(5), loads, "1", 0, "2", 1, 7, 3, 1);
    pair_field(slot(&WorkingState::odsel_message), od, "1", 0, "2", 1, 7, 4, 1);
    // Clears byte 7 bits 7 and 5. The five radios registered just above write bits 0 to 4 of the
    // same byte.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[7] &= 0x5F; });
    // byte 2 bit 4, byte 3 bits 5..3, byte 8 bits 2..0, calibration mode
    struct Row {
        int b2, b3, b8, mode;
    };
    // The table is static so that the encode step below can still index it after the constructor
    // returns; the lambda uses it without capturing.
    static const Row rows[] = {{1, 1, 0, 0}, {0, 2, 1, 0}, {0, 4, 1, 0}, {0, 5, 1, 0}, {0, 7, 1, 0},
                               {1, 7, 2, 0}, {1, 1, 3, 1}, {1, 7, 4, 0}, {0, 3, 5, 0}, {1, 7, 7, 1}};
    std::vector<Choice> osc_choices;
    // For example, entry 6 (HIRC with RTC, row {1, 1, 3, 1}) sets byte 2 bit 4, writes 1 into byte
    // 3 bits 5..3 and 3 into byte 8 bits 2..0, and records the text "7".
    for (int i = 0; i < 10; ++i)
        osc_choices.push_back(
            {std::to_string(i + 1), {bit(2, 4, rows[i].b2), bits(3, 5, 3, rows[i].b3), bits(8, 2, 0, rows[i].b8)}});
    add<ListField>(slot(&WorkingState::osc_message), OSCM, osc_choices, 0, 0);
    // Writes the mode column of the chosen row to file byte 0x7D22: 1 for the HIRC-with-RTC and
    // plain HIRC entries (6 and 9), and 0 for all others.
    add<StepField>(nullptr, [this](EncodeContext&) {
        ws().file_buf[0x7D22] = static_cast<uint8_t>(rows[index_or(OSCM, 0, 10)].mode);
    });
    std::vector<Choice> fas;
    // FAS entry i writes i into byte 8 bits 5..3 and sets byte 2 bit 7 only for 16M to 2M (i ≤ 3).
    // For example, 1M (i = 4) writes 4 and clears bit 7.
    for (int i = 0; i < 6; ++i) fas.push_back({std::to_string(i + 1), {bits(8, 5, 3, i), bit(2, 7, i <= 3)}});
    add<ListField>(lock_slot(1), FAS, fas, 5, 5);
    // Entries 16M to 1M share the same window as the 7505 form, while 455K (entry 5) gets bounds
    // and a target of its own.
    add<StepField>(nullptr, [this](EncodeContext&) {
        if (index_or(FAS, 5, 6) < 5)
            put_window(0x7D0E, {0x04ED, 0x04D7, 0x04E2});  // upper, lower, target
        else
            put_window(0x7D0E, {0x08F7, 0x08CF, 0x08E3});  // upper, lower, target
    });
    std::vector<Choice> fint;
    // Divider entry i writes i % 4 into byte 8 bits 7..6 and i / 4 into byte 9 bit 0. For example,
    // FAS/32 (i = 5) writes 1 and 1. Byte 8 is thus fully shared: oscillator in bits 2..0, FAS in
    // bits 5..3, divider in bits 7..6.
    for (int i = 0; i < 8; ++i) fint.push_back({std::to_string(i + 1), {bits(8, 7, 6, i % 4), bit(9, 0, i / 4)}});
    add<ListField>(slot(&WorkingState::pl_message), FINTOSC, fint, 7, 7);
    pair_field(slot(&WorkingState::lvd_message), fil, "ON", 0, "OFF", 1, 9, 1, 1);
    pair_field(slot(&WorkingState::LCD_message), fcpu, "1", 0, "2", 1, 9, 2, 1);
    pair_field(slot(&WorkingState::wdt_message), wdtr, "OFF", 0, "ON", 1, 9, 3, 1);
    pair_field(slot(&WorkingState::lvr_message), rcout, "2", 1, "1", 0, 9, 4, 0);
    // Clears byte 9 bit 6. Bits 0 to 4 come from the divider and the four radios above.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[9] &= static_cast<uint8_t>(~0x40); });

    // The lock to the older model's choices: what it disables and what it fixes.
    locked_ = {rotp.first->parentWidget(), modes[0], modes[1], modes[2], lvrpd.first, lvrpd.second, sel.first,
               sel.second, p0sel.first, p0sel.second, loads.first, loads.second, rcout.second, rcout.first,
               rotp.first, rotp.second, spds.second, spds.first, od.first, od.second, res.first, res.second,
               fil.first, fil.second, p0res.first, p0res.second, FAS};
    // When the lock applies, these buttons are ticked: the OTP mode and one side of each locked
    // pair, such as 80K pull-up (res.first) and ROTP low power on (rotp.second). Every button here
    // is also in locked_, so it cannot be changed while the lock holds.
    fixed_ = {modes[0], lvrpd.second, sel.first, p0sel.second, loads.second, rcout.first, rotp.second,
              spds.second, od.second, res.first, fil.second, p0res.second};
    // Bound to clicked, which Qt emits for user clicks but not for setChecked calls.
    connect(cp7565CheckBox, &QCheckBox::clicked, this, [this] { cp7565CheckBoxClick(); });
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

// Unticking only re-enables the widgets; the choices set under the lock stay as they are.
void TfrmCfgQX65P7545::cp7565CheckBoxClick() {
    const bool lock = cp7565CheckBox->isChecked();
    for (QWidget* w : locked_) w->setEnabled(!lock);
    if (!lock) return;
    for (QAbstractButton* b : fixed_) b->setChecked(true);
    // FAS entry 1 is 8M, the frequency the lock imposes.
    FAS->setCurrentIndex(1);
}

void TfrmCfgQX65P7545::show_extra() {
    // The box text places the QX65P58 model's slot name between the two fixed words.
    cp7565CheckBox->setText(QStringLiteral("兼容") + QString::fromStdString(slot(Model::QX65P58)) +
                            QStringLiteral("选项"));
    cp7565CheckBox->setChecked(false);
    relabel_compat(rbMCU0, rbMCU1);
}
