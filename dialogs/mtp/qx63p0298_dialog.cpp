/*
 * Builds the QX63P0298 dialog in two passes. It first creates the radio groups and combo boxes,
 * then adds one field per widget set, each bound to a WorkingState slot and to bits of option byte
 * 0. A masking step added last then encodes after all of them. checks() reads the two combo
 * indices and refuses one clock and voltage pair.
 */
#include "dialogs/mtp/qx63p0298_dialog.h"

#include <QGroupBox>

using namespace optdlg;

TFrmCfgQX63P0298* FrmCfgQX63P0298 = nullptr;

TFrmCfgQX63P0298::TFrmCfgQX63P0298()
    : OptionDialog("TFrmCfgQX63P0298",
                   Model::QX63P0298) {
    auto* wdt = group(QStringLiteral("WDT工作模式选择"));
    RbQX63P0268wdtOff = radio(wdt, "RbQX63P0268wdtOff", QStringLiteral("始终关闭"));
    RbQX63P0268wdtOn = radio(wdt, "RbQX63P0268wdtOn", QStringLiteral("始终开启"));
    auto* top = group(QString());
    QX63P0268clk = list(top, "QX63P0268clk", {"FCPU=FHOSC/2", "FCPU=FHOSC/4", "FCPU=FHOSC/8", "FCPU=FHOSC/16"},
                        QStringLiteral("高速模式CPU速度选择:"));
    Com_Vlvrs = list(top, "Com_Vlvrs", {"2.4V", "3.2V"}, QStringLiteral("LVR电压选择:"));
    auto* smt = group(QStringLiteral("端口施密特输入阈值选择"));
    RB_SMTVS0 = radio(smt, "RB_SMTVS0", QStringLiteral("2.0V/0.8V"));
    RB_SMTVS1 = radio(smt, "RB_SMTVS1", QStringLiteral("0.8VDD/0.2VDD"));
    auto* prt = group(QStringLiteral("代码加密选择"));
    RbQX63P0268prtOn = radio(prt, "RbQX63P0268prtOn", QStringLiteral("使能代码加密"));
    RbQX63P0268prtOff = radio(prt, "RbQX63P0268prtOff", QStringLiteral("不使能代码加密"));

    // With -1 as both trailing numbers, the group gets no default choice.
    add<RadioField>(slot(&WorkingState::wdt_message),
                    std::vector<QAbstractButton*>{RbQX63P0268wdtOff, RbQX63P0268wdtOn},
                    std::vector<Choice>{{"OFF", {bit(0, 0, 0)}}, {"ON", {bit(0, 0, 1)}}}, -1, -1);
    // Divider index 0 to 3 (2T to 16T) is written to bits 2..1 of byte 0.
    add<ListField>(slot(&WorkingState::xt_message), QX63P0268clk,
                   std::vector<Choice>{{"2T", {bits(0, 2, 1, 0)}}, {"4T", {bits(0, 2, 1, 1)}},
                                       {"8T", {bits(0, 2, 1, 2)}}, {"16T", {bits(0, 2, 1, 3)}}},
                   -1, -1);
    // A single bit, byte 0 bit 4, picks 2.4V (0) or 3.2V (1).
    add<ListField>(slot(&WorkingState::lvrs_message), Com_Vlvrs,
                   std::vector<Choice>{{"2", {bit(0, 4, 0)}}, {"3", {bit(0, 4, 1)}}}, 1, 1);
    add<RadioField>(slot(&WorkingState::LCD_message), std::vector<QAbstractButton*>{RB_SMTVS0, RB_SMTVS1},
                    std::vector<Choice>{{"1", {bit(0, 5, 0)}}, {"2", {bit(0, 5, 1)}}}, 1, 1);
    add<RadioField>(slot(&WorkingState::pw_message),
                    std::vector<QAbstractButton*>{RbQX63P0268prtOn, RbQX63P0268prtOff},
                    std::vector<Choice>{{"ON", {bit(0, 6, 0)}}, {"OFF", {bit(0, 6, 1)}}}, -1, -1);
    // 0xF4 (1111 0100) clears bits 3, 1 and 0 of byte 3, and 0x7F clears bit 7 of byte 12.
    add<StepField>(nullptr, [](EncodeContext& c) {
        c.option[3] &= 0xF4;
        c.option[12] &= 0x7F;
    });
    buttons("BT_OK", "BT_CANCEL");
    // The dialog is placed against the screen and keeps its title-bar buttons, unlike the MtpForm
    // dialogs.
    policy_.placement = Placement::Screen;
    policy_.title_buttons = true;
    policy_.caption_name = CaptionName::Own;
}

// Index 0 in both lists is 2T with 2.4V, the only pair refused. An empty combo (index -1) does not
// match, so it passes.
void TFrmCfgQX63P0298::checks(Checks& c) {
    if (QX63P0268clk->currentIndex() == 0 && Com_Vlvrs->currentIndex() == 0)
        c.error("2T分频时，LVR禁止选择2.4V！请重新选择。");
}
