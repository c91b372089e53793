/*
 * Builds the option form shared by the QX28F4839 family. The kind chooses which groups are shown,
 * which items are dropped and how slots are coded. The constructor first creates every widget,
 * then adds fields and byte steps in encoding order. Each of bytes 0, 2, 4 and 6 gets its fields,
 * a clear of the unused bits and a complement step. Bytes 8 to 11 carry IAP protection. checks
 * blocks low LVR voltages at 16MHz.
 */
#include "dialogs/flash8051/qx28f4839_dialog.h"

#include "dialogs/frame/bytes_8051.h"
#include "dialogs/frame/programming_target.h"

TFrmCfgQX28F4839* FrmCfgQX28F4839 = nullptr;

namespace optdlg {

using namespace b8051;

Form4839::Form4839(const char* class_name, Model model, Kind kind) : OptionDialog(class_name, model), kind_(kind) {
    // The four flags are derived once. ocd covers Ocd, IicOcd and OcdNarrow. iic holds for every
    // kind except Ocd and OcdNarrow. mode2 switches the FMOD texts.
    const bool narrow = kind == Kind::OcdNarrow;
    const bool ocd = kind == Kind::Ocd || kind == Kind::IicOcd || narrow;
    const bool iic = !(kind == Kind::Ocd || narrow);
    const bool mode2 = kind == Kind::Ocd || narrow;

    auto* top = group(QString());
    MTP_MODE = list(top, "MTP_MODE", {"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："));
    auto* g = group(QStringLiteral("外部低频晶振（32768Hz）接入使能位"));
    LEXTEN_0 = radio(g, "LEXTEN_0", QStringLiteral("外部低频晶体谐振器接入PIN无效"));
    LEXTEN_1 = radio(g, "LEXTEN_1", QStringLiteral("外部低频晶体谐振器接入PIN有效"));
    g = group(QStringLiteral("芯片工作模式选择位"));
    FMOD_0 = radio(g, "FMOD_0", mode2 ? QStringLiteral("（双时钟）任意工作模式") : QStringLiteral("（双时钟）运行模式"));
    FMOD_1 = radio(g, "FMOD_1", mode2 ? QStringLiteral("（单时钟）低速工作模式") : QStringLiteral("（单时钟）低速运行模式"));
    QStringList clocks = {"16MHz", "8MHz", "2MHz", "1MHz"};
    // Without 16MHz, index 0 of the narrow list is 8MHz. The later slot codes and the skipped
    // check depend on this.
    if (narrow) clocks.removeFirst();
    FHS = list(top, "FHS", clocks, QStringLiteral("内部高频振荡器HIRC频率选择位："));
    QGroupBox* iicBox = nullptr;
    if (iic) {
        iicBox = group(QStringLiteral("IIC引脚位置选择位："));
        IICPINS_00 = radio(iicBox, "IICPINS_00", QStringLiteral("1.选择P0.3/P0.2作为IIC的两个引脚使用"));
        IICPINS_01 = radio(iicBox, "IICPINS_01", QStringLiteral("2.选择P1.7/P1.5作为IIC的两个引脚使用"));
        IICPINS_10 = radio(iicBox, "IICPINS_10", QStringLiteral("3.选择P3.1/P3.0作为IIC的两个引脚使用"));
    }
    g = group(QStringLiteral("WDT工作模式选择位"));
    WDTM_00 = radio(g, "WDTM_00", QStringLiteral("始终关闭WDT"));
    WDTM_01 = radio(g, "WDTM_01", QStringLiteral("自动关闭WDT"));
    WDTM_10 = radio(g, "WDTM_10", QStringLiteral("始终开启WDT"));
    g = group(QStringLiteral("允许外部复位操作位"));
    CLREN_0 = radio(g, "CLREN_0", QStringLiteral("外部复位功能无效"));
    CLREN_1 = radio(g, "CLREN_1", QStringLiteral("外部复位功能有效"));
    QStringList volts = {"2.1V", "2.5V", "3.5V", "4.1V"};
    // The narrow kind drops 2.1V, so its index 0 is 2.5V.
    if (narrow) volts.removeFirst();
    BORS = list(top, "BORS", volts, QStringLiteral("LVR电压选择位："));
    BORS->setPlaceholderText(QStringLiteral("VLVRS"));
    g = group(QStringLiteral("休眠模式下LVR功能的选择位"));
    LVRSLP_0 = radio(g, "LVRSLP_0", QStringLiteral("休眠模式下LVR无效"));
    LVRSLP_1 = radio(g, "LVRSLP_1", QStringLiteral("休眠模式下LVR有效"));
    auto* ocdsel = group(QStringLiteral("非reset激活时的OCD访问控制位"));
    OCDSEL_0 = radio(ocdsel, "OCDSEL_0", QStringLiteral("0：使能0#组OCD编程/调试口，同时关闭1#组"));
    OCDSEL_1 = radio(ocdsel, "OCDSEL_1", QStringLiteral("1：使能1#组OCD编程/调试口，同时关闭0#组"));
    auto* ocden = group(QStringLiteral("2线调试模式在非reset时的激活使能"));
    OCDEN_0 = radio(ocden, "OCDEN_0", QStringLiteral("0：只有在POR/LVR/外部reset时才能激活2线调试功能"));
    OCDEN_1 = radio(ocden, "OCDEN_1", QStringLiteral("1：在非reset状态下也能激活，OCD组由OCDSEL决定"));
    auto* op = group(QStringLiteral("OP_3V控制位"));
    OP_0 = radio(op, "OP_0", QStringLiteral("0：OP in 3V"));
    OP_1 = radio(op, "OP_1", QStringLiteral("1：NOT in 3V, in 5V"));
    op->hide();
    // Non-OCD kinds hide both OCD groups. Their fields are not added below either.
    if (!ocd) {
        ocdsel->hide();
        ocden->hide();
    }
    auto* prot = group(QString());
    static const char* names[] = {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"};
    for (int n = 0; n < 4; ++n)
        IAP_PR[n] = list(prot, names[n], protection_items(n),
                         block_caption(n));

    // Fields in the order OK encodes them.
    add<TargetList>(lock_slot(0), MTP_MODE);
    using Rs = std::vector<QAbstractButton*>;
    // LEXTEN is bit 0 and FMOD is bit 1 of byte 0.
    add<RadioField>(lock_slot(1), Rs{LEXTEN_0, LEXTEN_1}, choices(0, 0, 0, {0, 1}), 1, 1);
    add<RadioField>(lock_slot(2), Rs{FMOD_0, FMOD_1}, choices(0, 1, 1, {0, 1}), 1, 1);
    // In the narrow kind, codes 01..11 in bits 5..4 are stored as the code plus one. For example,
    // 8MHz (01) is stored as "2". The full list maps all four codes and defaults to 1MHz.
    if (narrow)
        add<ListField>(lock_slot(3), FHS, choices(0, 5, 4, {1, 2, 3}, {"2", "3", "4"}), 2, -1);
    else
        add<ListField>(lock_slot(3), FHS, choices(0, 5, 4, {0, 1, 2, 3}), 3, 3);
    if (iic) {
        ShowPick first;
        // HiddenIic always shows the first pin pair, and its group stays hidden but kept, so the
        // value is still encoded.
        if (kind == Kind::HiddenIic) {
            first = [](const std::string&) { return 0; };
            hide_but_keep(iicBox);
        }
        // The three pin choices write codes 00, 01 and 11 to bits 7..6.
        add<RadioField>(page_slot(0), Rs{IICPINS_00, IICPINS_01, IICPINS_10}, choices(0, 7, 6, {0, 1, 3}), 2, 2,
                        first);
        // With IIC, only bits 3..2 are free. Without it, bits 7..6 are cleared as well.
        add<StepField>(nullptr, clear_of(0, 0x0C));
    } else {
        add<StepField>(nullptr, clear_of(0, 0xCC));
    }
    add<StepField>(nullptr, complement_of(0));
    // WDT mode takes bits 5..4 of byte 2 and CLREN takes bit 7. The clear below zeroes bit 6 and
    // bits 3..0.
    add<RadioField>(lock_slot(4), Rs{WDTM_00, WDTM_01, WDTM_10}, choices(2, 5, 4, {0, 1, 2}), 2, 2);
    add<RadioField>(lock_slot(5), Rs{CLREN_0, CLREN_1}, choices(2, 7, 7, {0, 1}), 1, 1);
    add<StepField>(nullptr, clear_of(2, 0x4F));
    add<StepField>(nullptr, complement_of(2));
    // The narrow list writes codes 011, 100 and 111, stored as "2", "3" and "4". For example, 2.5V
    // is written as 011 and stored as "2".
    if (narrow)
        add<ListField>(lock_slot(6), BORS, choices(4, 2, 0, {3, 4, 7}, {"2", "3", "4"}), 2, -1);
    else
        add<ListField>(lock_slot(6), BORS, choices(4, 2, 0, {2, 3, 4, 7}), -1, -1);
    add<RadioField>(lock_slot(7), Rs{LVRSLP_0, LVRSLP_1}, choices(4, 4, 4, {0, 1}), 1, 1);
    // LVRSLP keeps bit 4 and BORS keeps bits 2..0. All other bits of byte 4 are cleared.
    add<StepField>(nullptr, clear_of(4, 0xE8));
    add<StepField>(nullptr, complement_of(4));
    // OCD kinds put OCDEN in bit 4 and OCDSEL in bit 5 of byte 6. Other kinds write an all-zero
    // byte before the complement.
    if (ocd) {
        add<RadioField>(lock_slot(9), Rs{OCDEN_0, OCDEN_1}, choices(6, 4, 4, {0, 1}), 1, 1);
        add<RadioField>(lock_slot(10), Rs{OCDSEL_0, OCDSEL_1}, choices(6, 5, 5, {0, 1}), 1, 1);
        add<StepField>(nullptr, clear_of(6, 0xCF));
    } else {
        add<StepField>(nullptr, clear_of(6, 0xFF));
    }
    add<StepField>(nullptr, complement_of(6));
    for (int n = 0; n < 4; ++n) {
        // Block n is protected by byte 8+n from lock slot 11+n. The protect step runs right after
        // its field.
        add<ListField>(lock_slot(11 + n), IAP_PR[n], protection_choices(8 + n), 2, 2);
        add<StepField>(nullptr, protect_of(8 + n));
    }
    buttons("OK", "CANCLE");
    // Only the Ocd kind is placed against the main window.
    policy_.placement = kind == Kind::Ocd ? Placement::MainWindow : Placement::ScreenOnShow;
}

void Form4839::checks(Checks& c) {
    // The narrow lists start at 8MHz and 2.5V, so the index test below would name the wrong items.
    if (kind_ == Kind::OcdNarrow) return;
    // Index 0 of FHS is 16MHz. Indexes 0 and 1 of BORS are 2.1V and 2.5V.
    if (FHS->currentIndex() == 0 && (BORS->currentIndex() == 0 || BORS->currentIndex() == 1))
        c.error("16M时，LVR禁止选择2.1V和2.5V，详见用户手册！");
}

} // namespace optdlg

// QX28F4839 uses the hidden IIC kind, with the pin pair fixed to the first item.
TFrmCfgQX28F4839::TFrmCfgQX28F4839() : Form4839("TFrmCfgQX28F4839", Model::QX28F4839, Kind::HiddenIic) {}
