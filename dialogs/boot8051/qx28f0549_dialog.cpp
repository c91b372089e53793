/*
 * Builds the Form0549 option dialog in its three kinds: Standard, FieldCaptions and OtherLvrList.
 * The constructor lays out the controls first: target row, hidden controls, lists, radio groups
 * and protection lists. It then registers fields with add in the order OK encodes them. Option
 * bytes 0, 2, 4, 6 and 8 each end with a clear_of and complement_of pair, and protection bytes 10
 * to 14 each end with protect_of. The Kind changes captions, list items, codes, slots, default
 * numbers and the write mode.
 */
#include "dialogs/boot8051/qx28f0549_dialog.h"

TFrmCfgQX28F0549* FrmCfgQX28F0549 = nullptr;

namespace optdlg {
using namespace b8051;

Form0549::Form0549(const char* class_name, Model model, Kind kind) : BootForm(class_name, model) {
    // The two flags never both hold; Standard leaves both false.
    const bool field_caps = kind == Kind::FieldCaptions;
    const bool other_lvr = kind == Kind::OtherLvrList;
    // FieldCaptions puts the field name in front of each caption.
    auto cap = [field_caps](const char* field, const QString& text) {
        // For example, cap("VLVRS", text) gives "VLVRS-" + text under FieldCaptions and text alone
        // otherwise.
        return field_caps ? QString::fromLatin1(field) + QStringLiteral("-") + text : text;
    };
    target_row();
    // Only Standard and OtherLvrList get the hidden controls.
    if (!field_caps) hidden_controls();

    auto* lists = group(QString(), "Lists");
    // Item order must follow the LVROPT values bound below. FieldCaptions uses codes 001, 011, 100
    // and 101 (values 1, 3, 4, 5). OtherLvrList uses 2, 3, 4 and 7. Standard has three items, 1, 4
    // and 5.
    QStringList lvr;
    if (field_caps)
        lvr = {QStringLiteral("001：LVR电压=4.1V"), QStringLiteral("011：LVR电压=3.5V"),
               QStringLiteral("100：LVR电压=2.7V (不支持16MHz主频1分频的CPU)"),
               QStringLiteral("101：LVR电压=2.5V (不支持16MHz主频1分频的CPU)")};
    else if (other_lvr)
        lvr = {QStringLiteral("010：LVR电压=2.1V；"), QStringLiteral("011：LVR电压=2.5V；"),
               QStringLiteral("100：LVR电压=3.5V； "), QStringLiteral("111：LVR电压=4.1V；")};
    else
        lvr = {QStringLiteral("001：4.1V"), QStringLiteral("100：3.5V"), QStringLiteral("101：2.5V")};
    LVROPT = list(lists, "LVROPT", lvr, cap("VLVRS", QStringLiteral("LVR电压等级选择位：")));
    OSPEEDS = list(lists, "OSPEEDS", {QStringLiteral("0：慢速翻转（慢开快关）"), QStringLiteral("1：快速翻转（快开快关）")},
                   field_caps ? QStringLiteral("IOSPEEDS-IO输出速度选择位")
                         : other_lvr ? QStringLiteral("输出速度选择位") : QStringLiteral("IO输出速度选择位"));
    LVRDFSEL = list(lists, "LVRDFSEL",
                    {QStringLiteral("00：LVR输出无数字滤波"), QStringLiteral("01：LVR输出数字滤波2个LIRC时钟周期"),
                     QStringLiteral("10：LVR输出数字滤波4个LIRC时钟周期"), QStringLiteral("11：LVR输出数字滤波8个LIRC时钟周期")},
                    other_lvr ? QStringLiteral("LVR数字滤波选择位(4项)") : cap("LVRDFSEL", QStringLiteral("LVR数字滤波选择位")));
    LVRAFEN = list(lists, "LVRAFEN", {QStringLiteral("0：LVR输出无模拟滤波"), QStringLiteral("1：LVR输出有模拟滤波")},
                   cap("LVRAFEN", QStringLiteral("LVR模拟滤波使能位")));

    CLREN = radio_box(cap("RSTEN", QStringLiteral("允许外部复位操作位：")), {"CLREN_0", "CLREN_1"},
                      {QStringLiteral("0：外部复位功能无效"), QStringLiteral("1：外部复位功能有效")});
    WDTM = radio_box(field_caps ? QStringLiteral("WDTM-工作模式控制位") : QStringLiteral("WDT工作模式控制位"),
                     {"WDTM_00", "WDTM_01", "WDTM_10"},
                     {QStringLiteral("00：始终关闭WDT"), QStringLiteral("01：自动关闭WDT"), QStringLiteral("10：始终开启WDT")});
    LVRSLP = radio_box(cap("LVRSLP", QStringLiteral("休眠模式下LVR功能的选择位：")), {"LVRSLP_0", "LVRSLP_1"},
                       {QStringLiteral("0：休眠模式下LVR无效"), QStringLiteral("1：休眠模式下LVR有效")});
    BOOTS = radio_box(field_caps ? QStringLiteral("BOOTS-启动ROM区域选择") : QStringLiteral("BOOT-启动ROM区域选择"),
                      {"BOOTS_0", "BOOTS_1"},
                      {QStringLiteral("0：复位后MCU从MTP rom区0000H启动"),
                       QStringLiteral("1：复位后MCU从bootloader rom区0000H启动")},
                      true);
    const QStringList ocd = {QStringLiteral("使能OCD0调试口（DIO0/CLK0），同时关闭OCD1和OCD2调试口"),
                             QStringLiteral("使能OCD1调试口（DIO1/CLK1），同时关闭OCD0和OCD2调试口"),
                             QStringLiteral("使能OCD2调试口（DIO2/CLK2），同时关闭OCD0和OCD1调试口"),
                             QStringLiteral("使能OCD0调试口（DIO0/CLK0），同时关闭OCD1和OCD2调试口")};
    const QStringList ocd_codes =
        other_lvr ? QStringList{QStringLiteral("0："), QStringLiteral("1："), QStringLiteral("2："), QStringLiteral("3：")}
              : QStringList{QStringLiteral("00："), QStringLiteral("01："), QStringLiteral("10："), QStringLiteral("11：")};
    QStringList ocd_texts;
    // Under Standard, item 0 reads "00：" + the first text + "（默认）"; OtherLvrList uses "0：" to "3："
    // and marks no default.
    for (int i = 0; i < 4; ++i)
        ocd_texts << ocd_codes[i] + ocd[i] + (i == 0 && !other_lvr ? QStringLiteral("（默认）") : QString());
    OCDSEL = radio_box(cap("OCDSEL", QStringLiteral("运行状态OCD组选择：")), {"OCDSEL_00", "OCDSEL_01", "OCDSEL_10", "OCDSEL_11"},
                       ocd_texts, true);
    OCDEN = radio_box(cap("OCDEN", QStringLiteral("OCD调试端口运行状态使能")), {"OCDEN_0", "OCDEN_1"},
                      {QStringLiteral("0：芯片运行状态，关闭OCD调试端口"),
                       QStringLiteral("1：芯片运行状态，使能OCD调试端口，OCD组由OCDSEL决定")},
                      true);
    // BLSIZE[0], the first radio, is the 0 KiB choice that bind_target receives.
    const QString bl0 = QStringLiteral("BootLoader=0k，Main FLASH=16k"), bl1 = QStringLiteral("BootLoader=2k，Main FLASH=14k");
    BLSIZE = radio_box(cap("BLSIZE", QStringLiteral("Bootloader Rom 区空间大小选择")), {"BLSIZE_0", "BLSIZE_1"},
                       field_caps ? QStringList{QStringLiteral("0：") + bl0, QStringLiteral("1：") + bl1} : QStringList{bl0, bl1});
    const QStringList scbl =
        other_lvr ? QStringList{QStringLiteral("允许外部及内部其他区对本区进行读/写/页擦除操作"),
                            QStringLiteral("禁止外部但允许内部其他区对本区进行读/写操作"),
                            QStringLiteral("禁止外部和内部其他区对本区进行读/写操作")}
              : QStringList{QStringLiteral("Bootloader区块不加密"), QStringLiteral("Bootloader区块一级加密"),
                            QStringLiteral("Bootloader区块二级加密")};
    const auto prot = protection_box(
        {"SC0P", "SC1P", "SC2P", "SC3P", "SCBL0"},
        {cap("SC0P", QStringLiteral("用户程序区0000～0FFFH操作权限控制：")),
         cap("SC1P", QStringLiteral("用户程序区1000～1FFFH操作权限控制：")),
         cap("SC2P", QStringLiteral("用户程序区2000～2FFFH操作权限控制：")),
         cap("SC3P", QStringLiteral("用户程序区3000～3FFFH操作权限控制：")),
         cap("SCBL0", QStringLiteral("Bootloader区0000～07FFH操作权限控制："))},
        {coded_protection_items(protection_items(0)), coded_protection_items(protection_items(1)),
         coded_protection_items(protection_items(2)), coded_protection_items(protection_items(3)),
         coded_protection_items(scbl)});
    // protection_box returns the lists in names order, so the first four are SC0P..SC3P and the
    // fifth is SCBL0.
    for (int n = 0; n < 4; ++n) SC[n] = prot[static_cast<size_t>(n)];
    SCBL0 = prot[4];

    // Slots: the clones keep LVRSLP in lock4 and BLSIZE in page14; FieldCaptions numbers
    // its slots in table order.
    const SlotRef s_lvrslp = lock_slot(field_caps ? 3 : 4), s_lvropt = lock_slot(field_caps ? 4 : 5),
                  s_boots = lock_slot(field_caps ? 5 : 6), s_ocdsel = lock_slot(field_caps ? 6 : 7),
                  s_ocden = lock_slot(field_caps ? 7 : 8), s_blsize = field_caps ? lock_slot(8) : page_slot(14);
    // FieldCaptions shows the lists and multi-way groups from the first character of the
    // slot and takes the first entry for a group or list without a choice.
    auto first = [field_caps](int count) { return field_caps ? first_char_pick(count, 0) : ShowPick{}; };

    // Fields in the order OK encodes them: the target step, then CO0 to CO15.
    bind_target(BLSIZE[0]);
    // Byte 0 has no option fields in this form, but its clear_of and complement_of steps still run
    // in this place.
    add<StepField>(nullptr, clear_of(0, 0xFF));
    add<StepField>(nullptr, complement_of(0));
    add<RadioField>(lock_slot(1), CLREN, choices(2, 7, 7, {0, 1}), 1, 1);
    // The two numbers after choices are 0 under FieldCaptions and 2 otherwise.
    add<RadioField>(lock_slot(2), WDTM, choices(2, 5, 4, {0, 1, 2}), field_caps ? 0 : 2, field_caps ? 0 : 2, first(3));
    add<StepField>(nullptr, clear_of(2, 0x4F));
    add<StepField>(nullptr, complement_of(2));
    add<RadioField>(s_lvrslp, LVRSLP, choices(4, 4, 4, {0, 1}), 1, 1);
    if (field_caps) {
        // '2' item 1, '4' item 2, '5' item 3, '6' item 4: the field value plus one.
        ShowPick lvr_pick = [](const std::string& text) {
            const std::string codes = "2456";
            const size_t i = text.empty() ? std::string::npos : codes.find(text[0]);
            return i == std::string::npos ? 0 : static_cast<int>(i);
        };
        add<ListField>(s_lvropt, LVROPT, choices(4, 2, 0, {1, 3, 4, 5}, {"2", "4", "5", "6"}), 0, 0, lvr_pick);
    } else if (other_lvr) {
        // OtherLvrList stores values 2, 3, 4 and 7 as "3", "4", "5" and "8", also one more than
        // the value.
        add<ListField>(s_lvropt, LVROPT, choices(4, 2, 0, {2, 3, 4, 7}, {"3", "4", "5", "8"}), 3, -1);
    } else {
        // Standard stores values 1, 4 and 5 as "2", "5" and "6".
        add<ListField>(s_lvropt, LVROPT, choices(4, 2, 0, {1, 4, 5}, {"2", "5", "6"}), 0, -1);
    }
    add<StepField>(nullptr, clear_of(4, 0xE8));
    add<StepField>(nullptr, complement_of(4));
    add<RadioField>(s_boots, BOOTS, choices(6, 7, 7, {0, 1}), 1, 1);
    add<RadioField>(s_ocdsel, OCDSEL, choices(6, 6, 5, {0, 1, 2, 3}), field_caps ? 0 : 3, field_caps ? 0 : 3, first(4));
    add<RadioField>(s_ocden, OCDEN, choices(6, 4, 4, {0, 1}), 1, 1);
    add<RadioField>(s_blsize, BLSIZE, choices(6, 3, 3, {0, 1}), 1, 1);
    add<StepField>(nullptr, clear_of(6, 0x07));
    add<StepField>(nullptr, complement_of(6));
    add<ListField>(lock_slot(9), OSPEEDS, choices(8, 6, 6, {0, 1}), field_caps ? 0 : 1, -1, first(2));
    add<ListField>(lock_slot(10), LVRDFSEL, choices(8, 2, 1, {0, 1, 2, 3}), field_caps ? 0 : 3, field_caps ? 0 : -1, first(4));
    add<ListField>(lock_slot(11), LVRAFEN, choices(8, 0, 0, {0, 1}), field_caps ? 0 : -1, -1, first(2));
    add<StepField>(nullptr, clear_of(8, 0xB8));
    add<StepField>(nullptr, complement_of(8));
    // Protection bytes; FieldCaptions codes level two as 10 (0xD2).
    const int level_two = field_caps ? 2 : 3;
    // The default protection item is 0 under FieldCaptions and 2 otherwise.
    const int prot_default = field_caps ? 0 : 2;
    // SC0P..SC3P go to slots lock12..lock15 and bytes 10..13, each followed by its protect_of
    // step.
    for (int n = 0; n < 4; ++n) {
        add<ListField>(lock_slot(12 + n), SC[n], protection_choices(10 + n, level_two), prot_default, prot_default,
                       first(3));
        add<StepField>(nullptr, protect_of(10 + n));
    }
    // SCBL0 is kept in page0 and encodes byte 14.
    add<ListField>(page_slot(0), SCBL0, protection_choices(14, level_two), prot_default, prot_default, first(3));
    add<StepField>(nullptr, protect_of(14));
    // Copies byte 14 into byte 15; it must come after protect_of(14) to copy the finished byte.
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[15] = c.option[14]; });

    buttons("OK", "CANCLE");
    // Standard and OtherLvrList keep the write mode that OptionDialog's policy already has.
    if (field_caps) policy_.write_mode = WriteMode::Set;
}

// Laid out on the two clone forms and hidden; nothing sets or reads them.
void Form0549::hidden_controls() {
    // Each hidden_box call adds a new box to the one hidden container, so every hex edit below
    // gets a box of its own.
    QGroupBox* target = hidden_box();
    list(target, "MTP_MODE", {"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："));
    label(target, QStringLiteral("烧写模式选择："));
    for (const char* name : {"HIRC_CAL", "LVR_CAL", "HIRC_VDCAL", "HIRC_TADJ", "LIRC_CAL", "VBG_TCAL", "VREF_CAL"})
        hexEdit(hidden_box(), name, QString::fromLatin1(name));
    radios(hidden_box(QStringLiteral("输出控制位")), {"MUX_EN_00", "MUX_EN_01", "MUX_EN_11"}, {});
    radios(hidden_box(QStringLiteral("输出选择位")), {"MUX_OUTS_0", "MUX_OUTS_1"}, {});
    radios(hidden_box(QStringLiteral("ADC电荷泵使能位")), {"ADC_CPEN_0", "ADC_CPEN_1"}, {});
    QGroupBox* lists = hidden_box();
    // These three lists are created without items.
    list(lists, "MUX_SEL", {}, QStringLiteral("输入通道选择位"));
    list(lists, "MTP_TP_OPT", {}, QStringLiteral("MTP编程时间"));
    list(lists, "MTP_TE_OPT", {}, QStringLiteral("MTP擦除时间"));
}

} // namespace optdlg

// Kind::Standard, with the hidden controls and the three-item LVR list.
TFrmCfgQX28F0549::TFrmCfgQX28F0549() : Form0549("TFrmCfgQX28F0549", Model::QX28F0549, Kind::Standard) {}
