/*
 * Builds the QX1133 option dialog as a list of fields. Each field ties a widget to a stored slot
 * and to bits of the option bytes. The widgets are created first and then registered in slot
 * order, from lock_slot(0) to lock_slot(8). A final step clears fixed bits after every field has
 * written. checks only warns, so an unusual LVR and divider pair is still accepted.
 */
#include "dialogs/mtp/qx1133_dialog.h"

#include <QGroupBox>

using namespace optdlg;

TfrmCfgQX1133* frmCfgQX1133 = nullptr;

TfrmCfgQX1133::TfrmCfgQX1133() : OptionDialog("TfrmCfgQX1133", Model::QX1133) {
    auto* wdt = group(QStringLiteral("WDT模式设置"));
    WDTM_00 = radio(wdt, "WDTM_00", QStringLiteral("WDT始终关闭"));
    WDTM_01 = radio(wdt, "WDTM_01", QStringLiteral("WDT低功耗模式下关闭"));
    WDTM_11 = radio(wdt, "WDTM_11", QStringLiteral("WDT始终开启"));
    auto* top = group(QString());
    VLVRS = list(top, "VLVRS",
                 {"001：1.7V", "010：2.0V", "011：2.2V", "100：2.7V", "101：3.0V", "110：3.6V", "111：4.2V"},
                 QStringLiteral("LVR复位电压选择："));
    FCPUS = list(top, "FCPUS",
                 {"010：FCPU=FHOSC/64", "011：FCPU=FHOSC/32", "100：FCPU=FHOSC/16", "101：FCPU=FHOSC/8",
                  "110：FCPU=FHOSC/4"},
                 QStringLiteral("高频时钟下FCPU分频选择："));
    radioBox(QStringLiteral("RST外部复位设置"), "RSTEN_0", QStringLiteral("P03为输入/输出脚"), "RSTEN_1",
             QStringLiteral("P03为外部复位脚"), RSTEN_0, RSTEN_1);
    radioBox(QStringLiteral("代码加密选项"), "ENCR_0", QStringLiteral("0：代码加密使能"), "ENCR_1",
             QStringLiteral("1：代码加密禁止"), ENCR_0, ENCR_1);
    radioBox(QStringLiteral("LVR低功耗模式设置"), "LVRSLP_0", QStringLiteral("LVR始终开启"), "LVRSLP_1",
             QStringLiteral("LVR低功耗模式下关闭"), LVRSLP_0, LVRSLP_1);
    radioBox(QStringLiteral("P00下拉电阻复位初值选择"), "P00RDS_0", QStringLiteral("0：P00下拉电阻复位后有效"),
             "P00RDS_1", QStringLiteral("1：P00下拉电阻复位后无效"), P00RDS_0, P00RDS_1);
    radioBox(QStringLiteral("P01下拉电阻复位初值选择"), "P01RDS_0", QStringLiteral("0：P01下拉电阻复位后有效"),
             "P01RDS_1", QStringLiteral("1：P01下拉电阻复位后无效"), P01RDS_0, P01RDS_1);
    radioBox(QStringLiteral("P02下拉电阻复位初值选择"), "P02RDS_0", QStringLiteral("0：P02下拉电阻复位后有效"),
             "P02RDS_1", QStringLiteral("1：P02下拉电阻复位后无效"), P02RDS_0, P02RDS_1);

    // The three WDT buttons write codes 0, 1 and 3 into CO0 bits 1..0, so code 2 is never written.
    add<RadioField>(lock_slot(0), std::vector<QAbstractButton*>{WDTM_00, WDTM_01, WDTM_11},
                    std::vector<Choice>{{"1", {bits(0, 1, 0, 0)}}, {"2", {bits(0, 1, 0, 1)}}, {"3", {bits(0, 1, 0, 3)}}},
                    2, 2);
    bitPair(lock_slot(1), RSTEN_0, RSTEN_1, 0, 2);
    bitPair(lock_slot(2), LVRSLP_0, LVRSLP_1, 0, 3);
    std::vector<Choice> lvr, div;
    // Item i carries code i + 1 to match its printed prefix: item 0 "001：1.7V" writes 1 into CO0
    // bits 6..4, and item 6 "111：4.2V" writes 7.
    for (int i = 0; i < 7; ++i) lvr.push_back({std::to_string(i + 1), {bits(0, 6, 4, i + 1)}});
    // The divider codes start at 2 for the same reason: item 0 "010：FCPU=FHOSC/64" writes 2 into
    // CO1 bits 4..2, and item 4 "110" writes 6.
    for (int i = 0; i < 5; ++i) div.push_back({std::to_string(i + 1), {bits(1, 4, 2, i + 2)}});
    // Lists without a listed slot value stay without an item; OK then leaves 111 and the slot.
    add<ListField>(lock_slot(3), VLVRS, lvr, -1, -1);
    bitPair(lock_slot(4), P00RDS_0, P00RDS_1, 0, 7);
    bitPair(lock_slot(5), P01RDS_0, P01RDS_1, 1, 0);
    bitPair(lock_slot(6), P02RDS_0, P02RDS_1, 1, 1);
    add<ListField>(lock_slot(7), FCPUS, div, -1, -1);
    bitPair(lock_slot(8), ENCR_0, ENCR_1, 1, 5);
    add<StepField>(nullptr, [](EncodeContext& c) {
        // 0xBF clears bit 6 and 0x7F clears bit 7. 0x74 keeps only bits 6, 5, 4 and 2, 0xB4 keeps
        // bits 7, 5, 4 and 2, and 0xA4 keeps bits 7, 5 and 2.
        c.option[1] &= 0xBF;
        c.option[3] &= 0x7F;
        c.option[5] &= 0xBF;
        c.option[7] &= 0x74;
        c.option[9] &= 0xB4;
        c.option[11] &= 0x7F;
        c.option[13] &= 0xA4;
    });
    buttons("OK", "CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = true;
}

void TfrmCfgQX1133::checks(Checks& c) {
    const int lvr = VLVRS->currentIndex(), div = FCPUS->currentIndex();
    // Index 0 of lvr is 1.7V and index 2 is 2.2V; div 1 to 3 are FHOSC/32 to /8 and div 4 is
    // FHOSC/4. With no selection an index is -1 and neither row fires. For example, 2.0V (1) with
    // FHOSC/4 (4) gets the 2.7V warning.
    if (lvr == 0 && div >= 1 && div <= 3)
        c.warning("该分频下，建议LVR最低选择为2.0V！");
    else if (lvr >= 0 && lvr <= 2 && div == 4)
        c.warning("4T分频下，建议LVR最低选择为2.7V！");
}
