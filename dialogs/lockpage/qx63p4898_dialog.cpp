/*
 * Builds the option page shared through Form4898: WDT, reset and LVR sleep radios; LVR, WDT period
 * and divider lists; code protection; P16/P17 reset pull options; and the Schmitt threshold. Each
 * control is bound to a lock slot and an option-byte field. Derived classes only pass their class
 * name and model, and checks() refuses low LVR items at the faster dividers.
 */
#include "dialogs/lockpage/qx63p4898_dialog.h"

#include <QGroupBox>

TfrmCfgQX63P4898* frmCfgQX63P4898 = nullptr;

namespace optdlg {

using namespace lockpage;

Form4898::Form4898(const char* class_name, Model model) : LockPageDialog(class_name, model) {
    radios(group(QStringLiteral("WDT模式设置")), lock_slot(1), {"WDTM_00", "WDTM_01", "WDTM_11"},
           {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT低功耗模式下关闭"), QStringLiteral("WDT始终开启")},
           numbered(2, 1, 0, {0, 1, 3}));
    radios(group(QStringLiteral("RST外部复位设置")), lock_slot(2), {"RSTEN_0", "RSTEN_1"},
           {QStringLiteral("P04为输入/输出脚"), QStringLiteral("P04为外部复位脚")}, numbered(2, 2, 2, {0, 1}));
    radios(group(QStringLiteral("LVR低功耗模式设置")), lock_slot(3), {"LVRSLP_0", "LVRSLP_1"},
           {QStringLiteral("LVR低功耗模式下关闭"), QStringLiteral("LVR低功耗模式下使能")}, numbered(2, 3, 3, {0, 1}));
    auto* lists = group(QString());
    const QStringList vlvrs{"001：3.2V", "011：2.7V", "100：2.4V", "110：2.0V", "111：1.8V"};
    // Codes come from the prefixes, so item 1 is 3.2 V (001) and item 5 is 1.8 V (111).
    VLVRS = numberedList(lists, "VLVRS", vlvrs, QStringLiteral("LVR复位电压选择："), lock_slot(4),
                         from_prefixes(2, 6, 4, vlvrs));
    const QStringList wdtt{"010：1024ms", "100：256ms", "110：64ms", "111：16ms"};
    WDTT = numberedList(lists, "WDTT", wdtt, QStringLiteral("WDT溢出时间选择："), lock_slot(6),
                        from_prefixes(3, 2, 0, wdtt));
    radios(group(QStringLiteral("代码加密选项")), lock_slot(8), {"ENCR_0", "ENCR_1"},
           {QStringLiteral("程序代码加密"), QStringLiteral("程序代码不加密")}, numbered(3, 5, 5, {0, 1}));
    radios(group(QStringLiteral("P16下拉电阻复位初值选择")), lock_slot(9), {"P16DRS_0", "P16DRS_1"},
           {QStringLiteral("P16下拉电阻复位后有效"), QStringLiteral("P16下拉电阻复位后无效")}, numbered(4, 0, 0, {0, 1}));
    radios(group(QStringLiteral("P17上拉电阻复位初值选择")), lock_slot(10), {"P17URS_0", "P17URS_1"},
           {QStringLiteral("P17上拉电阻复位后有效"), QStringLiteral("P17上拉电阻复位后无效")}, numbered(4, 1, 1, {0, 1}));
    radios(group(QStringLiteral("施密特阈值选择")), lock_slot(11), {"SMTVS_0", "SMTVS_1"},
           {QStringLiteral("2.0V/0.8V"), QStringLiteral("0.8VDD/0.2VDD")}, numbered(4, 2, 2, {0, 1}));
    const QStringList fcpus{"010：FCPU=FHOSC/64", "011：FCPU=FHOSC/32", "100：FCPU=FHOSC/16", "101：FCPU=FHOSC/8",
                            "110：FCPU=FHOSC/4"};
    // Items 1 to 5 are /64, /32, /16, /8 and /4, written from their prefixes 010 to 110.
    FCPUS = numberedList(lists, "FCPUS", fcpus, QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(13),
                         from_prefixes(4, 6, 4, fcpus));
    hiddenControls({"OSCCAL0H", "OSCCAL0L", "LVRCAL", "VREF20CAL", "ITRIM1", "VREF30CAL", "ITRIM2", "VREF40CAL", "VDCAL",
                    "ITRIM3", "ITRIM4", "VBGTCAL", "OSCCAL1H", "TADJ", "TKRCCAL", "OSCCAL1L", "ERADDR0", "ERDAT0",
                    "ERADDR1", "ERDAT1"},
                   {"VOUTS", "ADTCLKS"}, {"VDSEL_0", "VDSEL_1", "ADTCLKE_0", "ADTCLKE_1", "CLKSET_0", "CLKSET_1"});
    // The shared fixed bytes come first, and the ROM mode byte is appended after them.
    fixed_ = common_fixed();
    fixed_.push_back({0, 0xFD});  // ROM mode 101
    buttons("OK", "CANCLE");
}

// Example: 1.8 V (item 5) with /16 (item 3) matches the first row, giving a 2.0 V minimum. /64
// allows every LVR item. /4 refuses 2.4 V, 2.0 V and 1.8 V with a 2.7 V minimum; 1.8 V at /4
// reaches the second row because the first needs divider items 2 to 4.
void Form4898::checks(Checks& c) {
    const int v = item(VLVRS), f = item(FCPUS);
    if (v == 5 && (f == 2 || f == 3 || f == 4))
        c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
    else if (f == 5 && (v == 3 || v == 4 || v == 5))
        c.error("错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册");
}

} // namespace optdlg

// Adds nothing to Form4898 beyond its class name and model.
TfrmCfgQX63P4898::TfrmCfgQX63P4898() : Form4898("TfrmCfgQX63P4898", Model::QX63P4898) {}
