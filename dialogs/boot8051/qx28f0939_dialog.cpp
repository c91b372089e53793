/*
 * Builds the QX28F0939 option form in two variants chosen by kind. It has lists and radio groups
 * for option bytes 0, 2, 4 and 6, five protection lists for bytes 8 to 12, and hidden engineering
 * trims from byte 14 on. Each control is registered with the slot it is shown from and a bit
 * choice in one byte. StepFields then clear fixed bits of that byte and add its complement or
 * repeat step. OK encodes the fields in the order they are added, so a byte's clear and complement
 * steps stay after every field of that byte.
 */
#include "dialogs/boot8051/qx28f0939_dialog.h"

TFrmCfgQX28F0939* FrmCfgQX28F0939 = nullptr;

namespace optdlg {
using namespace b8051;

Form0939::Form0939(const char* class_name, Model model, Kind kind) : BootForm(class_name, model) {
    // b picks the variant with the eight-mode clock list, an encoded warm-up list and the clock
    // filter list. Otherwise the clock list has four modes, warm-up is hidden but kept, and
    // HXT_FILS is built instead.
    const bool b = kind == Kind::EightClocks;
    target_row();
    // Never read: the target list of the other 8051 forms and the crystal drives.
    QGroupBox* unused = hidden_box();
    MTP_MODE = list(unused, "MTP_MODE", {"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："));
    HXT_GAINS = list(unused, "HXT_GAINS", {}, QStringLiteral("外部高频晶振驱动能力选择位："));
    LXT_GAINS = list(unused, "LXT_GAINS", {}, QStringLiteral("驱动能力选择gm/i"));
    // Built only in the four-mode variant. In the other variant HXT_FILS keeps its nullptr
    // default, just as FSYS_FILS does here.
    if (!b) HXT_FILS = list(unused, "HXT_FILS", {}, QStringLiteral("滤波能力选择：（MAX）"));

    // The lists in one box, then the radio groups.
    auto* lists = group(QString(), "Lists");
    const QString fmod = QStringLiteral("时钟振荡模式选择位");
    if (b)
        FMOD = list(lists, "FMOD",
                    {QStringLiteral("0000：双时钟运行模式：HIRC+LIRC"),
                     QStringLiteral("0001：双时钟运行模式：HIRC+LOSC，LOSC @OSCI/OSCO"),
                     QStringLiteral("0011：双时钟运行模式：HOSC+LIRC，HOSC @OSCI/OSCO"),
                     QStringLiteral("0110：单时钟高速运行模式：HIRC"),
                     QStringLiteral("0111：单时钟高速运行模式：HOSC，HOSC @OSCI/OSCO"),
                     QStringLiteral("1001：单时钟低速运行模式：LIRC"),
                     QStringLiteral("1010：单时钟低速运行模式：LOSC，LOSC @OSCI/OSCO"),
                     QStringLiteral("其他：双时钟运行模式：HIRC+LIRC")},
                    fmod);
    else
        FMOD = list(lists, "FMOD",
                    {QStringLiteral("双时钟运行模式：HIRC+LIRC"), QStringLiteral("单时钟高速运行模式：HIRC"),
                     QStringLiteral("单时钟低速运行模式：LIRC"), QStringLiteral("双时钟运行模式：HIRC+LIRC")},
                    fmod);
    HXT_WPT = list(lists, "HXT_WPT",
                   {QStringLiteral("00：最长预热时间"), QStringLiteral("01：长预热时间"), QStringLiteral("10：短预热时间"),
                    QStringLiteral("11：最短预热时间")},
                   QStringLiteral("外部高频晶振预热时间选择位："));
    // Still created, since the form keeps HXT_WPT, but in this variant no field reads or writes
    // it.
    if (!b) hide_but_keep(HXT_WPT);
    LVROPT = list(lists, "LVROPT",
                  {QStringLiteral("0：2.1V；"), QStringLiteral("1：2.5V；"), QStringLiteral("2：3.5V；"),
                   QStringLiteral("3：4.1V；")},
                  QStringLiteral("LVR 电压等级选择位："));
    if (b)
        FSYS_FILS = list(lists, "FSYS_FILS",
                         {QStringLiteral("000：7.5 ns（Fsys最大频率24MHz）"), QStringLiteral("001：15 ns（Fsys最大频率16MHz）"),
                          QStringLiteral("010：30 ns（Fsys最大频率8MHz）"), QStringLiteral("011：60 ns（Fsys最大频率4MHz）"),
                          QStringLiteral("100：80 ns（Fsys最大频率2MHz）")},
                         QStringLiteral("系统时钟滤波选择位："));
    CLREN = radio_box(QStringLiteral("外部复位使能位："), {"CLREN_0", "CLREN_1"},
                      {QStringLiteral("0：外部复位功能无效"), QStringLiteral("1：外部复位功能有效")});
    WDTM = radio_box(QStringLiteral("WDT工作模式控制位"), {"WDTM_00", "WDTM_01", "WDTM_10"},
                     {QStringLiteral("始终关闭 WDT"), QStringLiteral("自动关闭 WDT"), QStringLiteral("始终开启 WDT")});
    LVRSLP = radio_box(QStringLiteral("休眠模式LVR控制位"), {"LVRSLP_0", "LVRSLP_1"},
                       {QStringLiteral("0：休眠模式关闭LVR"), QStringLiteral("1：休眠模式不关闭LVR")});
    BOOTS = radio_box(QStringLiteral("BOOT-启动ROM区域选择"), {"BOOTS_0", "BOOTS_1"},
                      {QStringLiteral("0：复位后MCU从main flash rom启动"), QStringLiteral("1：复位后从bootload rom启动")});
    BLSIZE = radio_box(QStringLiteral("Bootloader Rom 区空间大小选择"), {"BLSIZE_0", "BLSIZE_1"},
                       {QStringLiteral("BootLoader=0k，Main FLASH=18k"), QStringLiteral("BootLoader=2k，Main FLASH=16k")});
    OCDSEL = radio_box(QStringLiteral("OCD 调试端口运行状态使能："), {"OCDSEL_0", "OCDSEL_1"},
                       {QStringLiteral("0：使能 OCD0 调试口（DIO0/CLK0），同时关闭 OCD1 调试口（默认）；"),
                        QStringLiteral("1：使能 OCD0 调试口（DIO1/CLK1），同时关闭 OCD0 调试口")},
                       true);
    OCDEN = radio_box(QStringLiteral("OCD调试端口运行状态使能"), {"OCDEN_0", "OCDEN_1"},
                      {QStringLiteral("0：芯片运行状态，关闭 OCD 调试端口"),
                       QStringLiteral("1：芯片运行状态，使能 OCD 调试端口，OCD 组由 OCDSEL 决定")},
                      true);
    const auto sc =
        protection_box({"SC0P", "SC1P", "SC2P", "SC3P", "SC4P"},
                       {QStringLiteral("用户程序区0000～0FFFH操作权限控制："), QStringLiteral("用户程序区1000～1FFFH操作权限控制："),
                        QStringLiteral("用户程序区2000～2FFFH操作权限控制："), QStringLiteral("用户程序区3000～3FFFH操作权限控制："),
                        QStringLiteral("用户程序区4000～47FFH操作权限控制：")},
                       {protection_items(0), protection_items(1), protection_items(2), protection_items(3),
                        protection_items(4)});
    // protection_box returns the five lists in caption order, so SC[n] is the list for the n-th
    // program region.
    for (int n = 0; n < 5; ++n) SC[n] = sc[static_cast<size_t>(n)];

    // Fields in the order OK encodes them: the target step, then CO0 to CO31.
    bind_target(BLSIZE[0]);
    if (b) {
        // Bits 3..0 of byte 0 take the code of the chosen entry. The fourth entry writes 0x3, and
        // the last, catch-all entry writes 0xF.
        add<ListField>(lock_slot(2), FMOD, choices(0, 3, 0, {0x0, 0x1, 0x3, 0x6, 0x7, 0x9, 0xA, 0xF}), 7, -1);
        add<StepField>(nullptr, clear_of(0, 0xA0));  // bits 7, 5 cleared; 6 and 4 stay 1
    } else {
        // The four entries map to 0x0, 0x6, 0x9 and 0xF, so the second entry writes 0x6 into bits
        // 3..0. The last entry repeats the first caption but writes 0xF.
        add<ListField>(lock_slot(2), FMOD, choices(0, 3, 0, {0x0, 0x6, 0x9, 0xF}), 3, -1);
        // Clears the whole high nibble of byte 0, where the eight-mode variant leaves bits 6 and 4
        // set.
        add<StepField>(nullptr, clear_of(0, 0xF0));
    }
    // Comes after both byte 0 steps, so it sees byte 0's final value.
    add<StepField>(nullptr, complement_of(0));
    add<RadioField>(lock_slot(3), CLREN, choices(2, 7, 7, {0, 1}), 1, 1);
    // The three buttons write 0, 1 or 2 into bits 5..4 of byte 2; code 3 has no button.
    add<RadioField>(lock_slot(4), WDTM, choices(2, 5, 4, {0, 1, 2}), 2, 2);
    if (b) {
        add<ListField>(lock_slot(5), HXT_WPT, choices(2, 1, 0, {0, 1, 2, 3}), 3, -1);
        // 0x4C clears bits 6, 3 and 2. That leaves bit 7 for CLREN, bits 5..4 for WDTM and bits
        // 1..0 for warm-up.
        add<StepField>(nullptr, clear_of(2, 0x4C));
    } else {
        // 0x4F is 0x4C plus bits 1..0. No field writes those bits in this variant, so they are
        // cleared too.
        add<StepField>(nullptr, clear_of(2, 0x4F));
    }
    add<StepField>(nullptr, complement_of(2));
    add<RadioField>(lock_slot(7), LVRSLP, choices(4, 4, 4, {0, 1}), 1, 1);
    // The four voltage entries write codes 2, 3, 4 and 7 into bits 2..0 of byte 4; for example,
    // the second entry writes 3.
    add<ListField>(lock_slot(8), LVROPT, choices(4, 2, 0, {2, 3, 4, 7}), 3, -1);
    // 0x68 clears bits 6, 5 and 3 around LVRSLP (bit 4) and LVROPT (bits 2..0). The four-mode
    // variant also clears bit 7 (0xE8).
    add<StepField>(nullptr, clear_of(4, b ? 0x68 : 0xE8));
    add<StepField>(nullptr, complement_of(4));
    // Byte 6 holds BOOTS in bit 7, BLSIZE in bit 6, OCDSEL in bit 5 and OCDEN in bit 4.
    add<RadioField>(lock_slot(9), BOOTS, choices(6, 7, 7, {0, 1}), 1, 1);
    add<RadioField>(lock_slot(10), BLSIZE, choices(6, 6, 6, {0, 1}), 1, 1);
    add<RadioField>(lock_slot(11), OCDSEL, choices(6, 5, 5, {0, 1}), 1, 1);
    add<RadioField>(lock_slot(12), OCDEN, choices(6, 4, 4, {0, 1}), 1, 1);
    // Filter codes 0 to 4 go into bits 2..0, and only in the eight-mode variant.
    if (b) add<ListField>(lock_slot(13), FSYS_FILS, choices(6, 2, 0, {0, 1, 2, 3, 4}), -1, -1);
    // Only bit 3 is cleared. In the four-mode variant no field writes bits 2..0 of byte 6.
    add<StepField>(nullptr, clear_of(6, 0x08));
    add<StepField>(nullptr, complement_of(6));
    // The first two protection lists are shown from lock slots 14 and 15, the rest from page slots
    // 0 to 2. sc_slots[n] goes with SC[n] and byte 8 + n.
    const SlotRef sc_slots[] = {lock_slot(14), lock_slot(15), page_slot(0), page_slot(1), page_slot(2)};
    for (int n = 0; n < 5; ++n) {
        add<ListField>(sc_slots[n], SC[n], protection_choices(8 + n), 2, 2);
        // Each protection byte from 8 to 12 gets its step right after its own list.
        add<StepField>(nullptr, protect_of(8 + n));
    }
    // Byte 13 has no field and is cleared whole.
    add<StepField>(nullptr, clear_of(13, 0xFF));
    trims();

    buttons("OK", "CANCLE");
    policy_.copy_bytes = 34;
}

// The engineering trims, CO14 to CO31: hidden, shown from their slots and written
// back on every OK so that stored trims survive each use of the dialog.
void Form0939::trims() {
    // hidden_radios builds two radios in a new hidden box with the given title. hidden_list builds
    // one list in a new untitled hidden box.
    auto hidden_radios = [this](const QString& title, const char* n0, const char* n1, const QString& t0,
                                const QString& t1) {
        return radios(hidden_box(title), {n0, n1}, {t0, t1});
    };
    auto hidden_list = [this](const char* name, const QString& label, const QStringList& items) {
        return list(hidden_box(), name, items, label);
    };

    // Byte 14 holds the test enable in bit 5 and the HIRC_V0P8CAL trim in bits 4..0. Clearing 0xC0
    // empties bits 7..6 before the complement step.
    add<RadioField>(page_slot(3),
                    hidden_radios(QStringLiteral("测试使能位"), "HIRC_TESTEN_0", "HIRC_TESTEN_1",
                                  QStringLiteral("0：正常工作"), QStringLiteral("1：V0.8V测试电路有效")),
                    choices(14, 5, 5, {0, 1}), 1, 1);
    // The last argument matches the top bit in the caption's BIT range, here 4 for BIT[4:0]. The
    // trim is shown from page slot 4.
    hidden_trim("HIRC_V0P8CAL", QStringLiteral("HIRC_V0P8CAL_15V"), QStringLiteral(" H （BIT[4:0]）"), page_slot(4), 14, 4);
    add<StepField>(nullptr, clear_of(14, 0xC0));
    add<StepField>(nullptr, complement_of(14));

    // Byte 16 holds a six-bit trim in bits 5..0, and 0xC0 clears the two bits above it.
    hidden_trim("HIRC_CAL", QStringLiteral("HIRC_CAL"), QStringLiteral(" H （BIT[5:0]）"), page_slot(5), 16, 5);
    add<StepField>(nullptr, clear_of(16, 0xC0));
    add<StepField>(nullptr, complement_of(16));

    // Byte 18 holds the response speed in bit 4 and LVR_CAL in bits 3..0. 0xE0 clears bits 7..5.
    add<RadioField>(page_slot(6),
                    hidden_radios(QStringLiteral("CVR_O_15V响应速度选择位"), "LVR_OSPDS_0", "LVR_OSPDS_1",
                                  QStringLiteral("0：慢速响应（40us）"), QStringLiteral("1：快速响应（）")),
                    choices(18, 4, 4, {0, 1}), 1, 1);
    hidden_trim("LVR_CAL", QStringLiteral("LVR_CAL"), QStringLiteral(" H （BIT[3:0]）"), page_slot(7), 18, 3);
    add<StepField>(nullptr, clear_of(18, 0xE0));
    add<StepField>(nullptr, complement_of(18));

    // Byte 20 is filled whole: LXT_OPIS in bits 7..6, LXT_RON in bits 5..4 and VREFCAL in bits
    // 3..0. So no clear step comes before its complement.
    add<ListField>(page_slot(8),
                   hidden_list("LXT_OPIS", QStringLiteral("震荡OP电流选择位："),
                               {QStringLiteral("00：电流最小50nA"), QStringLiteral("01：电流次小100nA（默认）"),
                                QStringLiteral("10：电流次大200nA"), QStringLiteral("11：电流最大400nA")}),
                   choices(20, 7, 6, {0, 1, 2, 3}), 3, 3);
    add<ListField>(page_slot(9),
                   hidden_list("LXT_RON", QStringLiteral("震荡反馈电阻栅压选择位："),
                               {QStringLiteral("00：电阻GATE电压最小0.93v"), QStringLiteral("01：电阻GATE电压次小1.04v（默认）"),
                                QStringLiteral("10：电阻GATE电压次大1.12v"), QStringLiteral("11：电阻GATE电压最大1.17V")}),
                   choices(20, 5, 4, {0, 1, 2, 3}), 3, 3);
    hidden_trim("VREFCAL", QStringLiteral("VREFCAL"), QStringLiteral(" H （BIT[3:0]）"), page_slot(10), 20, 3);
    add<StepField>(nullptr, complement_of(20));

    hidden_trim("LDO_MVCAL", QStringLiteral("LDO_MVCAL"), QStringLiteral(" H （BIT[3:0]）"), page_slot(11), 22, 3);
    add<StepField>(nullptr, clear_of(22, 0xF0));
    // Byte 22 gets a repeat step where the other trim bytes get a complement.
    add<StepField>(nullptr, repeat_of(22));

    // Byte 26 holds SPDS in bit 7 and ADC_ITRIM1 in bits 3..0, and 0x70 clears bits 6..4.
    add<RadioField>(page_slot(12),
                    hidden_radios(QStringLiteral("输出翻转速度选择"), "SPDS_15V_0", "SPDS_15V_1",
                                  QStringLiteral("0：0.5ns/mA(慢开快关)"), QStringLiteral("1：0.15ns/mA(快开快关)")),
                    choices(26, 7, 7, {0, 1}), 1, 1);
    hidden_trim("ADC_ITRIM1", QStringLiteral("ADC_ITRIM1_15V"), QStringLiteral(" H （BIT[3:0]）"), page_slot(13), 26, 3);
    add<StepField>(nullptr, clear_of(26, 0x70));
    add<StepField>(nullptr, complement_of(26));

    const QStringList currents = {QStringLiteral("000：6uA"), QStringLiteral("001:7uA"), QStringLiteral("010:8uA"),
                                  QStringLiteral("011:9uA"), QStringLiteral("100:10uA（默认值）"), QStringLiteral("101:11uA"),
                                  QStringLiteral("110:12uA"), QStringLiteral("111:13uA")};
    // The codes are the identity, so the list index is the value written; the fifth entry writes
    // 4.
    const std::vector<int> eight = {0, 1, 2, 3, 4, 5, 6, 7};
    // Byte 28 holds OPA_ITRIM2 in bits 5..3 and OPA_ITRIM1 in bits 2..0, both using the same eight
    // captions. 0xC0 clears bits 7..6.
    add<ListField>(page_slot(14), hidden_list("OPA_ITRIM2_15V", QStringLiteral("运放悬浮电流镜调整位："), currents),
                   choices(28, 5, 3, eight), 7, -1);
    add<ListField>(page_slot(15), hidden_list("OPA_ITRIM1_15V", QStringLiteral("运放输入电流调整位："), currents),
                   choices(28, 2, 0, eight), 7, -1);
    add<StepField>(nullptr, clear_of(28, 0xC0));
    add<StepField>(nullptr, complement_of(28));

    // This is the only field shown from an info slot. Byte 30 holds a seven-bit trim, and bit 7 is
    // cleared.
    hidden_trim("LIRC_CAL_15V", QStringLiteral("LIRC修调位"), QStringLiteral(" H （BIT[6:0]）"), info_slot(0), 30, 6);
    add<StepField>(nullptr, clear_of(30, 0x80));
    add<StepField>(nullptr, complement_of(30));
}

} // namespace optdlg

// Kind::Clone leaves b false, which gives four clock modes, a hidden warm-up list and no clock
// filter list.
TFrmCfgQX28F0939::TFrmCfgQX28F0939() : Form0939("TFrmCfgQX28F0939", Model::QX28F0939, Kind::Clone) {}
