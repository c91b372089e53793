/*
 * Builds the QX65P7325B dialog as one group of lists, each taking its choices from the bit
 * prefixes of its items and writing them into one option byte. A hidden engineering group holds
 * the analogue output list and the calibration edits. The add_list helper gives the shown items
 * and their choices the same number of blank entries. The check runs only when OSCM is at item 3
 * or 4, and then refuses LVR items below what the selected HIRC post-divider item allows.
 */
#include "dialogs/lockpage/qx65p7325b_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P7325B* frmCfgQX65P7325B = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX65P7325B::TfrmCfgQX65P7325B() : LateLockDialog("TfrmCfgQX65P7325B", Model::QX65P7325B) {
    policy_.placement = Placement::ScreenOnShow;
    // Every list below goes into this one unnamed group, which add_list captures by reference.
    auto* box = group(QString());
    auto add_list = [&](const char* name, const QStringList& items, const QString& caption, SlotRef s, int byte,
                        int hi, int lo, int blanks = 0) {
        // Pads the shown items with empty strings and hands the same count to with_blanks for the
        // prefix-derived choices. For example, OSCM's four items with blanks = 2 give six entries.
        QStringList shown = items;
        for (int i = 0; i < blanks; ++i) shown << QString();
        return firstItemList(box, name, shown, caption, std::move(s), with_blanks(from_prefixes(byte, hi, lo, items), blanks));
    };
    // The prefixes 101, 011 and 010 go into bits 2..0 of byte 0 through lock slot 0.
    add_list("Page",
             {QStringLiteral("101：1K容量OTP模式"), QStringLiteral("011：0.5K容量MTP模式，第1次烧录"),
              QStringLiteral("010：0.5K容量MTP模式，第2次烧录")},
             QStringLiteral("ROM烧录模式设置"), lock_slot(0), 0, 2, 0);
    // LVRVS shares byte 6 with SMTVS, WDTM, IOHS and ENCR. LVRVS takes bits 2..0, and the others
    // take single bits 4, 5, 6 and 7 in that order.
    LVRVS = add_list("LVRVS",
                     {QStringLiteral("000：LVR关闭"), QStringLiteral("011：2.7V"), QStringLiteral("100：2.3V"),
                      QStringLiteral("101：2.0V"), QStringLiteral("110：1.8V")},
                     QStringLiteral("LVR复位电压选择"), lock_slot(5), 6, 2, 0);
    add_list("SMTVS", {QStringLiteral("0：2.0V/0.8V  "), QStringLiteral("1：0.8VDD/0.2VDD")},
             QStringLiteral("端口施密特阈值选择"), lock_slot(6), 6, 4, 4);
    add_list("WDTM", {QStringLiteral("0：WDT始终关闭"), QStringLiteral("1：WDT始终开启")}, QStringLiteral("WDT模式设置"),
             lock_slot(7), 6, 5, 5);
    add_list("IOHS", {QStringLiteral("0：限流驱动 "), QStringLiteral("1：正常驱动")},
             QStringLiteral("端口驱动拉电流选择"), lock_slot(8), 6, 6, 6);
    add_list("ENCR", {QStringLiteral("0：程序代码加密"), QStringLiteral("1：程序代码不加密")},
             QStringLiteral("代码加密设置"), lock_slot(9), 6, 7, 7);
    // HIRCDS and the four lists after it fill byte 8: bits 2..0, then bit 3, bits 5..4, bit 6 and
    // bit 7.
    HIRCDS = add_list("HIRCDS",
                      {QStringLiteral("010：FHIRC/32"), QStringLiteral("011：FHIRC/16"), QStringLiteral("100：FHIRC/8"),
                       QStringLiteral("101：FHIRC/4"), QStringLiteral("110：FHIRC/2"), QStringLiteral("111：FHIRC/1")},
                      QStringLiteral("HIRC后分频输出选择"), lock_slot(10), 8, 2, 0);
    add_list("MCUSEL", {QStringLiteral("0：C编译模式"), QStringLiteral("1：汇编模式")}, QStringLiteral("芯片模式选择"),
             lock_slot(11), 8, 3, 3);
    add_list("WDTT",
             {QStringLiteral("00：TWDT=72ms"), QStringLiteral("01：TWDT=288ms"), QStringLiteral("10：TWDT=4.5ms"),
              QStringLiteral("11：TWDT=18ms")},
             QStringLiteral("WDT时间选择"), lock_slot(12), 8, 5, 4);
    add_list("SMTEN", {QStringLiteral("0：输入SMT功能关闭"), QStringLiteral("1：输入SMT功能开启")},
             QStringLiteral("端口输入施密特功能设置"), lock_slot(13), 8, 6, 6);
    add_list("LIRCS", {QStringLiteral("0：32K"), QStringLiteral("1：64K")},
             QStringLiteral("OSCM选FLIRC时LIRC频率选择"), lock_slot(14), 8, 7, 7);
    // The last three lists use the page slots and byte 10. OSCM takes bits 1..0 and two blank
    // entries; LXTDRV and LXTCAP take one blank each.
    OSCM = add_list("OSCM",
                    {QStringLiteral("00：内部低频RC振荡器（LIRC）"), QStringLiteral("01：外部晶体振荡器（32768Hz）"),
                     QStringLiteral("10：内部HIRC+RTC（外部32768Hz晶体）"),
                     QStringLiteral("11：内部HIRC+RTC（内部LIRC）")},
                    QStringLiteral("振荡器模式设置"), page_slot(0), 10, 1, 0, 2);
    add_list("LXTDRV", {QStringLiteral("0:不增强"), QStringLiteral("1:增强")}, QStringLiteral("LXT振荡器驱动能力选择"),
             page_slot(1), 10, 2, 2, 1);
    add_list("LXTCAP", {QStringLiteral("0：内置电容无效"), QStringLiteral("1：内置电容有效")},
             QStringLiteral("LXT振荡器内置电容选择"), page_slot(2), 10, 3, 3, 1);

    // Beyond the form's edge: the analogue output list is never set by show, so OK
    // takes its first item; the trims and bad-point edits are neither filled nor read.
    auto* eng = group(QString(), "engineering");
    hide_but_keep(eng);
    const QStringList vouts{QStringLiteral("00:不输出"), QStringLiteral("01: VBG"), QStringLiteral("10:不输出"),
                            QStringLiteral("11:不输出")};
    choiceList(eng, "VOUTS", vouts, QStringLiteral("模拟电压输出选择"), lock_slot(4), from_prefixes(4, 5, 4, vouts), -1, 0,
               [](const std::string&) { return -1; });
    hiddenControls({"LVRCAL", "HIRCCAL", "BGVCAL", "BADDOTADDR", "BADDOTDATA"});
    // Assigns the whole list: six pairs on the odd bytes 1 to 11, alternating 0x25 and 0x1A.
    fixed_ = {{1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}, {9, 0x25}, {11, 0x1A}};
    buttons("OK", "btncancle");
}

// The else-if chain reports at most one error per check; the first matching row wins.
void TfrmCfgQX65P7325B::checks(Checks& c) {
    const int o = item(OSCM), d = item(HIRCDS), v = item(LVRVS);
    // Nothing is checked unless OSCM is at item 3 or 4.
    if (!in(o, {3, 4})) return;
    auto lvr = [](const char* volts) {
        return std::string("错误：选择的频率配置，LVR最低为") + volts + "V，请重新选择LVR！详见用户手册";
    };
    // Rows go by divider item: 1–4, then 5, then 6, and each row refuses more LVR items. For
    // example, d == 5 with v == 5 reports the 2.0 V minimum, and d == 6 with v == 3 reports 2.7 V.
    if (in(d, {1, 2, 3, 4}) && v == 1)
        c.error(lvr("1.8"));
    else if (d == 5 && in(v, {1, 5}))
        c.error(lvr("2.0"));
    else if (d == 6 && in(v, {1, 3, 4, 5}))
        c.error(lvr("2.7"));
}
