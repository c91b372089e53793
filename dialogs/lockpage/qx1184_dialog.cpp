/*
 * Form1184 builds the option form shared by QX1184 and QX1193, which differ only in the captions
 * for the LVR low-power bit. Each radio group and list reads a lock slot and writes a bit field in
 * bytes 0 to 5 through numbered or from_prefixes tables. The oscillator list writes two fields at
 * once. Engineering lists, radios and edits are hidden but still filled from lock slots, page
 * slots and WorkingState message fields. On OK, checks raises an error for a 2T divider on the
 * internal high-frequency clock and gives at most one LVR warning; fixed_ adds two masks to the
 * common set.
 */
#include "dialogs/lockpage/qx1184_dialog.h"

#include <QGroupBox>
#include <algorithm>

TfrmCfgQX1184* frmCfgQX1184 = nullptr;

namespace optdlg {

using namespace lockpage;

Form1184::Form1184(const char* class_name, Model model, const QString& lvrslp0, const QString& lvrslp1)
    : LockPageDialog(class_name, model) {
    // OTP is listed last, so the default last radio writes 5 into bits 2..0 of byte 0.
    radios(group(QStringLiteral("ROM烧录模式设置")), lock_slot(0), {"PAGE_011", "PAGE_010", "PAGE_101"},
           {QStringLiteral("MTP模式，第1次烧录"), QStringLiteral("MTP模式，第2次烧录"), QStringLiteral("OTP模式")},
           numbered(0, 2, 0, {3, 2, 5}));
    radios(group(QStringLiteral("WDT模式设置")), lock_slot(1), {"WDTM_00", "WDTM_01", "WDTM_11"},
           {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT低功耗模式下关闭"), QStringLiteral("WDT始终开启")},
           numbered(2, 1, 0, {0, 1, 3}));
    radios(group(QStringLiteral("RST外部复位设置")), lock_slot(2), {"RSTEN_0", "RSTEN_1"},
           {QStringLiteral("P07为输入/输出脚"), QStringLiteral("P07为外部复位脚")}, numbered(2, 2, 2, {0, 1}));
    // Value 0 shows lvrslp0 and value 1 shows lvrslp1, so each subclass decides which caption goes
    // with which bit value.
    radios(group(QStringLiteral("LVR低功耗模式设置")), lock_slot(3), {"LVRSLP_0", "LVRSLP_1"}, {lvrslp0, lvrslp1},
           numbered(2, 3, 3, {0, 1}));
    auto* lists = group(QString());
    const QStringList vlvrs{"001：4.2V", "010：2.0V", "011：2.2V", "100：2.7V", "101：3.0V", "110：3.6V", "111：1.7V"};
    // No fallback is given, so any slot text other than "1".."7" leaves the list empty; item 1
    // writes 1 because no 000 item exists.
    VLVRS = numberedList(lists, "VLVRS", vlvrs, QStringLiteral("LVR复位电压选择："), lock_slot(4),
                         from_prefixes(2, 6, 4, vlvrs));
    radios(group(QStringLiteral("系统复位后初始工作模式选择")), lock_slot(5), {"CLKSET_0", "CLKSET_1"},
           {QStringLiteral("系统复位后为低速模式"), QStringLiteral("系统复位后为高速模式")}, numbered(2, 7, 7, {0, 1}));
    // The prefixes skip 011 and 101, so item 4, "100：256ms", writes 4 into bits 2..0 of byte 3.
    const QStringList wdtt{"000：4096ms", "001：2048ms", "010：1024ms", "100：256ms", "110：64ms", "111：16ms"};
    WDTT = numberedList(lists, "WDTT", wdtt, QStringLiteral("WDT溢出时间选择："), lock_slot(6),
                        from_prefixes(3, 2, 0, wdtt));
    radios(group(QStringLiteral("代码加密选项")), lock_slot(8), {"ENCR_0", "ENCR_1"},
           {QStringLiteral("程序代码加密"), QStringLiteral("程序代码不加密")}, numbered(3, 5, 5, {0, 1}));
    const char* pins[] = {"P00", "P01", "P05", "P06"};
    for (int i = 0; i < 4; ++i) {
        const QString p = QString::fromLatin1(pins[i]);
        const std::string n0 = std::string(pins[i]) + "RDS_0", n1 = std::string(pins[i]) + "RDS_1";
        auto* box = group(p + QStringLiteral("下拉电阻复位初值选择"));
        // Pin i owns bit i of byte 4 and lock slot 9 + i; P05, the third pin, uses bit 2 and slot
        // 11.
        auto r = radios(box, lock_slot(9 + i), {n0.c_str(), n1.c_str()},
                        {p + QStringLiteral("下拉电阻复位后有效"), p + QStringLiteral("下拉电阻复位后无效")},
                        numbered(4, i, i, {0, 1}));
        (void)r;
    }
    const QStringList fcpus{"010：FCPU=FHOSC/64", "011：FCPU=FHOSC/32", "100：FCPU=FHOSC/16",
                            "101：FCPU=FHOSC/8",  "110：FCPU=FHOSC/4",  "111：FCPU=FHOSC/2"};
    FCPUS = numberedList(lists, "FCPUS", fcpus, QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(13),
                         from_prefixes(4, 6, 4, fcpus));
    // Each OSCM item writes two fields: osc5 into bits 5..0 of byte 5 and osc3 into bits 4..3 of
    // byte 3; item 3 writes 0x35 and 0.
    const int osc5[] = {0x00, 0x03, 0x35, 0x3F}, osc3[] = {1, 1, 0, 3};
    std::vector<Choice> oscm;
    for (int i = 0; i < 4; ++i) oscm.push_back({std::to_string(i + 1), {bits(5, 5, 0, osc5[i]), bits(3, 4, 3, osc3[i])}});
    OSCM = numberedList(lists, "OSCM",
                        {QStringLiteral("外部高频晶振（支持外部16MHz晶体/陶瓷振荡器）+内部LIRC"),
                         QStringLiteral("外部RC振荡器（支持外部0~5.6MHz RC振荡器）+内部LIRC"),
                         QStringLiteral("内部HIRC+外部32K晶振（支持外部32768Hz晶体/陶瓷振荡器）"),
                         QStringLiteral("内部HIRC+内部LIRC")},
                        QStringLiteral("系统高频时钟源选择："), lock_slot(14), oscm);

    // Engineering controls, hidden: filled from their slots, never read back.
    auto* eng = group(QString(), "engineering");
    // Hiding the group hides the lists and edits placed in it; hiddenRadios creates and hides its
    // own groups.
    hide_but_keep(eng);
    hiddenList(eng, "XTDRVS", 4, lock_slot(7));
    hiddenList(eng, "FILS", 7, lock_slot(15));
    hiddenRadios("VDSEL", "VDSEL_0", "VDSEL_1", page_slot(3));
    hiddenList(eng, "VOUTS", 6, page_slot(4));
    hiddenRadios("ADTCLKE", "ADTCLKE_0", "ADTCLKE_1", page_slot(15));
    // This slot and three of the edits below use WorkingState message fields instead of lock or
    // page slots.
    hiddenList(eng, "ADTCLKS", 8, slot(&WorkingState::freq_message));
    hiddenEdit(eng, "OSCCAL", page_slot(0));
    hiddenEdit(eng, "TADJ", page_slot(1));
    hiddenEdit(eng, "LVRCAL", page_slot(2));
    const char* trims[] = {"VREF16CAL", "ITRIM1", "VREF2CAL", "ITRIM2", "VREF24CAL",
                           "LDO16CAL",  "ITRIM3", "ITRIM4",   "LDO2CAL", "VBGTCAL"};
    // Trims fill from page slots 5..14 in array order, so VREF16CAL reads slot 5 and VBGTCAL reads
    // slot 14.
    for (int i = 0; i < 10; ++i) hiddenEdit(eng, trims[i], page_slot(5 + i));
    hiddenEdit(eng, "LDO24CAL", slot(&WorkingState::osc_message));
    hiddenEdit(eng, "ITRIM5", slot(&WorkingState::lvrs_message));
    hiddenEdit(eng, "VDCAL", slot(&WorkingState::ofreq_message));
    hiddenControls({"ERADDR0", "ERDAT0", "ERADDR1", "ERDAT1"});

    // common_fixed already masks byte 7 with 0x7F; the added 0xFB also clears bit 2, so byte 7
    // ends up ANDed with 0x7B.
    fixed_ = common_fixed();
    fixed_.push_back({7, 0xFB});
    fixed_.push_back({23, 0x7F});
    buttons("OK", "CANCLE");
}

void Form1184::checks(Checks& c) {
    // For osc, items 3 and 4 use the internal HIRC. For f, item 6 is FHOSC/2. For v, items 1..7
    // are 4.2, 2.0, 2.2, 2.7, 3.0, 3.6 and 1.7 V. Empty lists give 0 and match no rule.
    const int osc = item(OSCM), f = item(FCPUS), v = item(VLVRS);
    auto in = [](int x, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), x) != set.end(); };
    // The error is independent of the warnings below, so one check can raise both.
    if (in(osc, {3, 4}) && f == 6) c.error("该时钟下，分频禁止选择2T！");
    const char* warn = nullptr;
    // The else-if chain yields at most one warning; with osc 1, any level below 3.0 V (v 2, 3, 4
    // or 7) warns whatever the divider.
    if (osc == 1 && in(v, {2, 3, 4, 7})) warn = "该分频下，建议LVR最低选择为3.0V！";
    else if (osc == 2 && in(f, {4, 5, 6}) && v == 7) warn = "该分频下，建议LVR最低选择为2.0V！";
    else if (osc == 3 && in(f, {1, 2, 3, 4}) && v == 7) warn = "该分频下，建议LVR最低选择为2.0V！";
    else if (osc == 3 && f == 5 && in(v, {2, 3, 7})) warn = "该分频下，建议LVR最低选择为2.7V！";
    else if (osc == 4 && in(f, {2, 3, 4}) && v == 7) warn = "该分频下，建议LVR最低选择为2.0V！";
    else if (osc == 4 && f == 5 && in(v, {2, 3, 7})) warn = "该分频下，建议LVR最低选择为2.7V！";
    if (warn) c.warning(warn);
}

} // namespace optdlg

// QX1184 shows the low-power-off caption for LVRSLP value 0 and the always-on caption for value 1.
TfrmCfgQX1184::TfrmCfgQX1184()
    : Form1184("TfrmCfgQX1184", Model::QX1184, QStringLiteral("LVR低功耗模式下关闭"), QStringLiteral("LVR始终开启")) {}
