/*
 * Builds the QX63P0268 option dialog: radio groups and lists for WDT, clock divider, LVR and code
 * protection, hex edits for trim values, and two bit lists. Fields are registered in option-byte
 * order, each writing its own bits. A clearing step follows the fields of bytes 1, 3, 5, 7 and 9.
 * Each trim edit writes through trim, which keeps only as many low bits of the value as the field
 * is wide.
 */
#include "dialogs/mtp/qx63p0268_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <algorithm>

using namespace optdlg;

TFrmCfgQX63P0268* FrmCfgQX63P0268 = nullptr;

namespace {
// A trim value goes into width bits from bit lo; higher bits of the value are dropped.
HexField::Place trim(int byte, int lo, int width) {
    return [=](std::array<uint8_t, 64>& option, uint32_t value) {
        // The mask keeps the low width bits; for TADJ, with width 5, a value of 0x3F becomes 0x1F.
        write_bits(option, Bits{byte, lo, width, static_cast<int>(value & ((1u << width) - 1))}, WriteMode::And);
    };
}
} // namespace

TFrmCfgQX63P0268::TFrmCfgQX63P0268() : OptionDialog("TFrmCfgQX63P0268", Model::QX63P0268) {
    auto* wdt = group(QStringLiteral("WDT 设置"));
    RbQX63P0268wdtOff = radio(wdt, "RbQX63P0268wdtOff", QStringLiteral("始终关闭看门狗"));
    RbQX63P0268wdtOn = radio(wdt, "RbQX63P0268wdtOn", QStringLiteral("始终开启看门狗"));
    auto* top = group(QString());
    QX63P0268clk = list(top, "QX63P0268clk", {"00:Fosc/2", "01:Fosc/4", "10:Fosc/8", "11:Fosc/16"},
                        QStringLiteral("FCPUS："));
    auto* lvr = group(QStringLiteral("LVR复位电压选择"));
    RbLVR0 = radio(lvr, "RbLVR0", QStringLiteral("0 : 2.4V"));
    RbLVR1 = radio(lvr, "RbLVR1", QStringLiteral("1 : 3.6V"));
    auto* prt = group(QStringLiteral("ENCR代码加密设置"));
    RbQX63P0268prtOn = radio(prt, "RbQX63P0268prtOn", QStringLiteral("代码加密"));
    RbQX63P0268prtOff = radio(prt, "RbQX63P0268prtOff", QStringLiteral("代码不加密"));
    auto* t = group(QString());
    // Each trim on a row of its own: its name, the edit, and "H" behind it.
    std::vector<QLabel*> names;
    auto edit = [&](const char* name) {
        QLineEdit* e = hexEdit(t, name, QString::fromLatin1(name));
        suffix(t, QStringLiteral("H"), e);
        // Each edit's label is taken as widget 0 of the layout that holds the edit.
        names.push_back(qobject_cast<QLabel*>(e->parentWidget()->layout()->itemAt(0)->widget()));
        return e;
    };
    OSCCAL = edit("OSCCAL");
    TADJ = edit("TADJ");
    VBGTCAL = edit("VBGTCAL");
    VREF3CAL = edit("VREF3CAL");
    VREF4CAL = edit("VREF4CAL");
    ITRIM1 = edit("ITRIM1");
    ITRIM6 = edit("ITRIM6");
    ITRIM3 = edit("ITRIM3");
    ITRIM4 = edit("ITRIM4");
    ITRIM5 = edit("ITRIM5");
    // The edits start at one line.
    int widest = 0;
    // The lining up comes from giving every label the widest label's width.
    for (QLabel* l : names) widest = std::max(widest, l->sizeHint().width());
    for (QLabel* l : names) l->setMinimumWidth(widest);
    LVRCAL = list(t, "LVRCAL", {"00", "01", "10", "11"}, QStringLiteral("LVRCAL"));
    VOUTS = list(t, "VOUTS", {"001 : VBG", "010 : VREF", "100 : LDO", QStringLiteral("其他 : 不输出")},
                 QStringLiteral("VOUTS"));

    // Groups and lists without a listed slot value stay without a choice; OK then
    // leaves their bits at 1 and their slot as it is.
    add<RadioField>(slot(&WorkingState::wdt_message),
                    std::vector<QAbstractButton*>{RbQX63P0268wdtOff, RbQX63P0268wdtOn},
                    std::vector<Choice>{{"OFF", {bit(0, 0, 0)}}, {"ON", {bit(0, 0, 1)}}}, -1, -1);
    add<ListField>(slot(&WorkingState::xt_message), QX63P0268clk,
                   std::vector<Choice>{{"2T", {bits(0, 2, 1, 0)}}, {"4T", {bits(0, 2, 1, 1)}},
                                       {"8T", {bits(0, 2, 1, 2)}}, {"16T", {bits(0, 2, 1, 3)}}},
                   -1, -1);
    add<RadioField>(slot(&WorkingState::lvrs_message), std::vector<QAbstractButton*>{RbLVR0, RbLVR1},
                    std::vector<Choice>{{"1", {bit(0, 3, 0)}}, {"2", {bit(0, 3, 1)}}}, -1, -1);
    add<RadioField>(slot(&WorkingState::pw_message),
                    std::vector<QAbstractButton*>{RbQX63P0268prtOn, RbQX63P0268prtOff},
                    std::vector<Choice>{{"ON", {bit(0, 4, 0)}}, {"OFF", {bit(0, 4, 1)}}}, -1, -1);
    // 0xA5 keeps only CO1 bits 7, 5, 2 and 0.
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[1] &= 0xA5; });
    add<HexField>(slot(&WorkingState::osc_message), OSCCAL, "OSCCAL", trim(2, 0, 8));
    add<HexField>(slot(&WorkingState::tadj_message), TADJ, "TADJ", trim(3, 0, 5));
    // After TADJ fills CO3 bits 4..0, this step clears bit 6.
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[3] &= 0xBF; });
    add<ListField>(lock_slot(0), LVRCAL,
                   std::vector<Choice>{{"1", {bits(4, 1, 0, 0)}}, {"2", {bits(4, 1, 0, 1)}},
                                       {"3", {bits(4, 1, 0, 2)}}, {"4", {bits(4, 1, 0, 3)}}},
                   -1, -1);
    // VBGTCAL takes CO4 bits 6..2, above LVRCAL in bits 1..0.
    add<HexField>(slot(&WorkingState::odsel_message), VBGTCAL, "VBGTCAL", trim(4, 2, 5));
    // Unlike the other lists, VOUTS passes 3 rather than -1; its four items write codes 1, 2, 4
    // and 7 into CO5 bits 2..0.
    add<ListField>(lock_slot(1), VOUTS,
                   std::vector<Choice>{{"1", {bits(5, 2, 0, 1)}}, {"2", {bits(5, 2, 0, 2)}},
                                       {"3", {bits(5, 2, 0, 4)}}, {"4", {bits(5, 2, 0, 7)}}},
                   3, 3);
    // 0xAF clears CO5 bits 6 and 4.
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[5] &= 0xAF; });
    add<HexField>(page_slot(1), VREF3CAL, "VREF3CAL", trim(6, 0, 8));
    // ITRIM1 and ITRIM6 share CO7, in bits 2..0 and 5..3; bit 6 is cleared after them.
    add<HexField>(page_slot(2), ITRIM1, "ITRIM1", trim(7, 0, 3));
    add<HexField>(page_slot(3), ITRIM6, "ITRIM6", trim(7, 3, 3));
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[7] &= 0xBF; });
    add<HexField>(page_slot(4), VREF4CAL, "VREF4CAL", trim(8, 0, 8));
    // ITRIM3, ITRIM4 and ITRIM5 fill CO9 bits 1..0, 3..2 and 5..4 before bit 6 is cleared.
    add<HexField>(page_slot(5), ITRIM3, "ITRIM3", trim(9, 0, 2));
    add<HexField>(page_slot(6), ITRIM4, "ITRIM4", trim(9, 2, 2));
    add<HexField>(page_slot(7), ITRIM5, "ITRIM5", trim(9, 4, 2));
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[9] &= 0xBF; });
    buttons("BtQX63P0268Ok", "BtQX63P0268CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = true;
}
