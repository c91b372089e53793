/*
 * Builds the six-byte option form Form0696 for three kinds of chip, and defines the QX63F0696
 * dialog as the Lvr2V0 kind. The kind chooses the label texts, the LVR encoding, the burn-mode
 * names, whether a hidden PDO field is added, the placement, and which LVR check checks runs.
 * Option bytes 0, 2 and 4 are each built from fields plus cleared bits. Each is then followed by
 * complement(), which appears to produce the byte after it.
 */
#include "dialogs/flash/qx63f0696_dialog.h"

#include "dialogs/frame/programming_target.h"

TFrmCfgQX63F0696* FrmCfgQX63F0696 = nullptr;

namespace optdlg {

using namespace flash;

Form0696::Form0696(const char* class_name, Model owner, Kind kind)
    : FlashForm(class_name, owner), kind_(kind) {
    // Both flags are derived once and used below. from_2v3 changes the VLVRS encoding and the LVR
    // check, and coded changes texts, defaults and placement.
    const bool from_2v3 = kind == Kind::Lvr2V3, coded = kind == Kind::CodedLvr;
    QStringList vlvrs, wdtt, rsten, wdtm_texts, encr, lvrslp;
    switch (kind) {
    case Kind::Lvr2V0:
        vlvrs = {"2.0V", "2.4V", "2.8V", "3.6V"};
        rsten = {QStringLiteral("不使能外部复位"), QStringLiteral("使能外部复位")};
        encr = {QStringLiteral("不使能代码加密"), QStringLiteral("使能代码加密")};
        lvrslp = {QStringLiteral("低功耗模式关闭LVR"), QStringLiteral("低功耗模式不关闭LVR")};
        break;
    case Kind::Lvr2V3:
        vlvrs = {"2.3V", "2.7V", "3.3V", "4.1V"};
        rsten = {QStringLiteral("P20用作I/O脚"), QStringLiteral("P20用作复位脚")};
        encr = {QStringLiteral("程序代码不加密"), QStringLiteral("程序代码加密")};
        lvrslp = {QStringLiteral("LVR低功耗模式下关闭"), QStringLiteral("LVR低功耗模式下使能")};
        break;
    case Kind::CodedLvr:
        vlvrs = {QStringLiteral("0100：LVR电压=2.0V"), QStringLiteral("0110：LVR电压=2.4V"),
                 QStringLiteral("1000：LVR电压=2.8V"), QStringLiteral("1100：LVR电压=3.6V ")};
        rsten = {QStringLiteral("P05为输入/输出脚"), QStringLiteral("P05为外部复位脚")};
        encr = {QStringLiteral("不使能代码加密"), QStringLiteral("使能代码加密")};
        lvrslp = {QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("LVR始终开启")};
        break;
    }
    // The coded kind shows bare WDT times. The other two kinds spell out that the power-up delay
    // is tied to the WDT time.
    if (coded) {
        wdtt = {"64ms", "2048ms"};
        wdtm_texts = {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在低功耗模式下关闭"), QStringLiteral("WDT始终开启")};
    } else {
        wdtt = {QStringLiteral("上电延时=WDT溢出时间=64ms"), QStringLiteral("上电延时=64ms，WDT溢出时间=2048ms")};
        wdtm_texts = {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT低功耗模式下关闭"), QStringLiteral("WDT始终开启")};
    }

    // Fields in the order OK encodes them.
    clear_bits(0, 0x0F);
    // FCPUS holds six consecutive codes, 0..5, in bits 6..4 of byte 0. With -1, -1 it has no show
    // or OK default.
    FCPUS = choiceList("FCPUS", {"HIRC/2", "HIRC/4", "HIRC/8", "HIRC/16", "HIRC/32", "HIRC/64"},
                       coded ? QStringLiteral("高速时钟下FCPU分频选择：") : QStringLiteral("高速模式CPU速度选择："),
                       lock_slot(0), numbered(0, 6, 4, {0, 1, 2, 3, 4, 5}), -1, -1);
    // Bit 7 and the low nibble, cleared just above, are the byte 0 bits FCPUS does not use. Both
    // are cleared before byte 0 is complemented.
    clear_bits(0, 0x80);
    complement(0);

    pair(coded || from_2v3 ? QStringLiteral("RST外部复位设置") : QStringLiteral("外部复位使能控制"), lock_slot(1),
         "RSTEN_0", "RSTEN_1", rsten[0], rsten[1], 2, 7);
    // Bits 6 and 3 of byte 2 are cleared around the WDT mode field in bits 5..4.
    clear_bits(2, 0x40);
    wdtm(QStringLiteral("WDT工作模式选择"), lock_slot(2), wdtm_texts, 2, 4);
    clear_bits(2, 0x08);
    // WDTT is spread over two bits. Slot "1" writes bit 2 = 0 and bit 0 = 0, and slot "2" writes
    // bit 2 = 1 and bit 0 = 0. Only the non-coded kinds preselect the second item on show.
    WDTT = choiceList("WDTT", wdtt, QStringLiteral("WDT溢出时间选择："), lock_slot(3),
                      {{"1", {bit(2, 2, 0), bit(2, 0, 0)}}, {"2", {bit(2, 2, 1), bit(2, 0, 0)}}}, coded ? -1 : 1, -1);
    complement(2);

    clear_bits(4, 0x40);
    pair(QStringLiteral("代码加密选择"), lock_slot(4), "ENCR_0", "ENCR_1", encr[0], encr[1], 4, 5);
    pair(coded ? QStringLiteral("LVR模式设置") : QStringLiteral("低功耗模式LVR控制"), lock_slot(5), "LVRSLP_0",
         "LVRSLP_1", lvrslp[0], lvrslp[1], 4, 4);
    // The 2.3V kind stores the list index 0..3 in bits 1..0. The others store 0100, 0110, 1000 or
    // 1100 in bits 3..0. For example, 2.8V is written as 8.
    VLVRS = choiceList("VLVRS", vlvrs, coded ? QStringLiteral("LVR复位电压选择：") : QStringLiteral("LVR电压选择："),
                       lock_slot(6), from_2v3 ? numbered(4, 1, 0, {0, 1, 2, 3}) : numbered(4, 3, 0, {4, 6, 8, 12}), -1,
                       -1);
    complement(4);

    MTP_MODE = targetList(coded ? QStringList{"FLASH", "EEPROM", "FLASH+EEPROM"}
                                : QStringList{"MTP", "EEPROM", "MTP+EEPROM"},
                          QStringLiteral("烧写模式选择："), lock_slot(7));
    // Only the Lvr2V0 kind has PDO. It is built as a list, hidden but kept, and linked to lock
    // slot 8, so the stored value passes through OK unchanged.
    if (kind == Kind::Lvr2V0) {
        // Not for the user to change; carried through from lock8.
        PDO = list(lists(), "PDO", {"YES", "NO"});
        hide_but_keep(PDO);
        add<PdoField>(lock_slot(8), PDO);
    }
    buttons("OK", "CANCLE");
    policy_.caption_name = CaptionName::ChipMessage;
    // The coded kind keeps its designed position. The other kinds are placed against the main
    // window.
    policy_.placement = coded ? Placement::Designed : Placement::MainWindow;
}

void Form0696::checks(Checks& c) {
    // The 2.3V kind has a single rule: HIRC/2 (index 0) with 2.3V (index 0) is rejected. The
    // return keeps the general rules below from applying to its different voltage list.
    if (kind_ == Kind::Lvr2V3) {
        if (shows(FCPUS, {0}) && shows(VLVRS, {0}))
            c.error("错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册");
        return;
    }
    // With HIRC/2, both 2.0V and 2.4V are rejected. With HIRC/4 or /8, only 2.0V is rejected.
    if (shows(FCPUS, {0}) && shows(VLVRS, {0, 1}))
        c.error("错误：当前配置下LVR最低为2.8V，请重新选择LVR或分频！详见用户手册");
    else if (shows(FCPUS, {1, 2}) && shows(VLVRS, {0}))
        c.error("错误：当前配置下LVR最低为2.4V，请重新选择LVR或分频！详见用户手册");
}

} // namespace optdlg

// QX63F0696 uses the LVR list that starts at 2.0V, including the hidden PDO field.
TFrmCfgQX63F0696::TFrmCfgQX63F0696()
    : Form0696("TFrmCfgQX63F0696", Model::QX63F0696, Kind::Lvr2V0) {}
